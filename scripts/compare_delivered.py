#!/usr/bin/env python3
"""Compares two delivered data.dat files table by table, row by row, through the sqlcipher shell.

Usage: scripts/compare_delivered.py OLD NEW [TABLE.COLUMN ...]

Prints, for each table, whether its rows are the same byte for byte; the columns named on the command line
(such as slovnik.vysvetleni) are compared on their own and their changed rows counted, and a table named
alone (such as anglSLova) is reported with the rows it lost and gained, or with its rows when only one of
the files has it (such as a table a new schema adds). Exits 1 when anything else differs.
"""
import subprocess
import sys

KEY = "PRAGMA key='kqwb4tnz';\nPRAGMA cipher_page_size=4096;\nPRAGMA kdf_iter=4000;\n"
SEP = "\x1f"
SETUP = f".mode list\n.separator {SEP}\n.nullvalue <NULL>\n"


def query(path, sql):
    out = subprocess.run(["sqlcipher", path], input=KEY + SETUP + sql + "\n", capture_output=True,
                         text=True, check=True).stdout
    return [line for line in out.split("\n") if line and line != "ok"]


def tables(path):
    return [t for t in query(path, "SELECT name FROM sqlite_master WHERE type = 'table' "
                                              "AND name NOT LIKE 'sqlite_%' ORDER BY name;")]


def columns(path, table):
    return [row.split(SEP)[1] for row in query(path, f"PRAGMA table_info('{table}');")]


def rows(path, table, cols):
    listed = ", ".join(f'"{c}"' for c in cols)
    # Sorted here: the text columns order by the program's own Czech collation, which the shell lacks.
    return sorted(query(path, f'SELECT {listed} FROM "{table}";'))


def main():
    old, new, allowed = sys.argv[1], sys.argv[2], sys.argv[3:]
    whole = {a for a in allowed if "." not in a}
    changed_columns = {tuple(a.split(".", 1)) for a in allowed if "." in a}
    faults = 0
    old_tables, new_tables = tables(old), tables(new)
    # A table that only one of the files has is a fault unless it is named alone.
    for table in sorted(set(old_tables) ^ set(new_tables)):
        side, path = ("new", new) if table in new_tables else ("old", old)
        if table not in whole:
            print(f"{table}: only in the {side} file")
            faults += 1
            continue
        print(f"{table}: only in the {side} file, {len(rows(path, table, columns(path, table)))} rows")
    for table in (t for t in old_tables if t in new_tables):
        cols = columns(old, table)
        if cols != columns(new, table):
            print(f"{table}: the columns differ")
            faults += 1
            continue
        if table in whole:
            before, after = set(rows(old, table, cols)), set(rows(new, table, cols))
            print(f"{table}: {len(before)} -> {len(after)} rows, {len(before - after)} removed, "
                  f"{len(after - before)} added; removed e.g. {sorted(before - after)[:20]}")
            continue
        own = [c for c in cols if (table, c) not in changed_columns]
        same = rows(old, table, own) == rows(new, table, own)
        print(f"{table}: {len(rows(old, table, own))} rows, {'the same' if same else 'DIFFERENT'}"
              + (f" (without {', '.join(c for c in cols if c not in own)})" if own != cols else ""))
        faults += not same
        for column in (c for c in cols if c not in own):
            key = own[0]
            before = dict(r.split(SEP, 1) for r in rows(old, table, [key, column]))
            after = dict(r.split(SEP, 1) for r in rows(new, table, [key, column]))
            print(f"  {column}: {sum(1 for k in before if before[k] != after.get(k))} of {len(before)} rows changed")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
