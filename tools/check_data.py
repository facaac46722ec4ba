#!/usr/bin/env python3
"""Checks the hand-written content sources in data/ before the content builder reads them.

Run from the repository root: python3 tools/check_data.py [data-folder]
Prints every fault found and a summary of counts; exits 1 when there is a fault.
"""
import re
import sys
from collections import Counter, defaultdict
from pathlib import Path

DATA = Path(sys.argv[1] if len(sys.argv) > 1 else "data")

# Lesson names that begin with one of these select a textbook title-page layout; ours must not.
TITLE_PAGE_KEYS = [
    "ABC English", "Reward STA", "Reward ELE", "Reward PRE", "Reward INT", "Reward UPP",
    "Shine 1", "Shine 2", "Shine 3", "Matrix FND", "Matrix PRE", "Matrix INT", "Matrix UPP",
    "jš 1", "jš 2", "jš 3", "jš 4", "Headway BEG", "Headway ELE", "Headway PRE", "Headway INT",
    "Headway UPP", "Headway ADV", "Project 1", "Project 2", "Project 3", "Project 4",
    "Project Plus", "KWR", "The O. C.", "Futurama", "none",
]
FORBIDDEN_IN_GAMES = set(" -,'.")
PLURAL_TYPE, PAST_TYPE, PARTICIPLE_TYPE = 3, 1, 2

faults = []


def fault(where, text):
    faults.append(f"{where}: {text}")


def read_tsv(name, columns):
    path = DATA / name
    if not path.exists():
        fault(name, "missing")
        return []
    lines = path.read_text(encoding="utf-8").split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    if not lines or lines[0].split("\t") != columns:
        fault(name, f"header must be {'<TAB>'.join(columns)}")
        return []
    rows = []
    for number, line in enumerate(lines[1:], start=2):
        cells = line.split("\t")
        if len(cells) != len(columns):
            fault(f"{name}:{number}", f"{len(cells)} columns instead of {len(columns)}")
            continue
        if any(c != c.strip() or "  " in c for c in cells):
            fault(f"{name}:{number}", "a cell with leading, trailing or double spaces")
        rows.append((number, dict(zip(columns, cells))))
    return rows


def check_meanings(where, text):
    if not text:
        fault(where, "no Czech meaning")
        return
    for meaning in text.split(", "):
        if not meaning or "," in meaning:
            fault(where, f"meaning list {text!r} is not separated by ', ' cleanly")
        elif meaning.split("(")[0].strip() == "":
            fault(where, f"meaning {meaning!r} is only a note in brackets")
    if Counter(text.split(", ")).most_common(1)[0][1] > 1:
        fault(where, f"a meaning repeats in {text!r}")


def check_words():
    rows = read_tsv("words_core.tsv", ["id", "word", "pos", "level", "forma", "variety", "cesky"])
    words = {}
    last_id = 0
    seen = set()
    for number, r in rows:
        where = f"words_core.tsv:{number}"
        if not r["id"].isdigit() or int(r["id"]) <= last_id:
            fault(where, "ids must be whole numbers rising line by line")
            continue
        last_id = int(r["id"])
        if not r["word"]:
            fault(where, "empty English word")
        for column, low, high in (("pos", 1, 10), ("level", 1, 6), ("forma", 0, 5), ("variety", 0, 2)):
            if not r[column].isdigit() or not low <= int(r[column]) <= high:
                fault(where, f"{column} {r[column]!r} is outside {low} to {high}")
        check_meanings(where, r["cesky"])
        key = (r["word"], r["pos"], r["cesky"])
        if key in seen:
            fault(where, f"{r['word']!r} repeats with the same part of speech and meanings")
        seen.add(key)
        words[int(r["id"])] = r
    return words


def check_forms(name, words, allowed_types, required_types):
    columns = ["word_id", "word", "typ", "form"]
    rows = read_tsv(name, columns)
    types_of = defaultdict(set)
    for number, r in rows:
        where = f"{name}:{number}"
        word = words.get(int(r["word_id"])) if r["word_id"].isdigit() else None
        if word is None:
            fault(where, f"word id {r['word_id']} is not in words_core.tsv")
            continue
        if word["word"] != r["word"]:
            fault(where, f"word id {r['word_id']} is {word['word']!r}, not {r['word']!r}")
        if not r["typ"].isdigit() or int(r["typ"]) not in allowed_types:
            fault(where, f"form type {r['typ']!r} is not one of {sorted(allowed_types)}")
            continue
        if not re.fullmatch(r"[A-Za-z][a-z]*", r["form"]):
            fault(where, f"form {r['form']!r} is not a single word of letters")
        types_of[int(r["word_id"])].add(int(r["typ"]))
    for word_id, types in types_of.items():
        if not required_types <= types:
            fault(name, f"{words[word_id]['word']!r} lacks a form of type {sorted(required_types - types)}")
    return types_of, rows


def check_lessons(words):
    lessons = read_tsv("lessons.tsv", ["id", "title", "description"])
    members = read_tsv("lesson_words.tsv", ["lesson_id", "word_id", "word"])
    titles = {}
    for number, r in lessons:
        where = f"lessons.tsv:{number}"
        if not r["id"].isdigit() or not 0 < int(r["id"]) < 2050000000 or int(r["id"]) in titles:
            fault(where, f"lesson id {r['id']!r} is not a new whole number below 2050000000")
            continue
        if not r["title"] or not r["description"]:
            fault(where, "a lesson needs a title and a description")
        if any(r["title"].startswith(key) for key in TITLE_PAGE_KEYS):
            fault(where, f"title {r['title']!r} begins with a title-page key")
        titles[int(r["id"])] = r["title"]
    content = defaultdict(list)
    for number, r in members:
        where = f"lesson_words.tsv:{number}"
        lesson_id = int(r["lesson_id"]) if r["lesson_id"].isdigit() else None
        word_id = int(r["word_id"]) if r["word_id"].isdigit() else None
        if lesson_id not in titles:
            fault(where, f"lesson {r['lesson_id']} is not in lessons.tsv")
            continue
        if word_id not in words:
            fault(where, f"word id {r['word_id']} is not in words_core.tsv")
            continue
        if words[word_id]["word"] != r["word"]:
            fault(where, f"word id {word_id} is {words[word_id]['word']!r}, not {r['word']!r}")
        if word_id in content[lesson_id]:
            fault(where, f"word {r['word']!r} twice in lesson {lesson_id}")
        content[lesson_id].append(word_id)
    letter_lessons = 0
    for lesson_id, title in titles.items():
        count = len(content[lesson_id])
        if not 16 <= count <= 40:
            fault("lesson_words.tsv", f"lesson {lesson_id} {title!r} has {count} words, not 16 to 40")
        if all(not FORBIDDEN_IN_GAMES & set(words[w]["word"]) for w in content[lesson_id]):
            letter_lessons += 1
    return len(titles), letter_lessons, len(members)


PRESENT_FORMS = {"be": {"am", "is", "are", "'m", "'s", "'re", "being"}, "have": {"has", "'ve", "'d"},
                 "can": {"can't", "cannot"}, "will": {"'ll", "won't"}, "would": {"'d"}}


def regular_forms(word):
    """The inflected spellings a sentence may use instead of the dictionary form."""
    w = word.lower()
    endings = ("", "s", "es", "ed", "d", "ing", "er", "est", "'s", "ly")
    forms = PRESENT_FORMS.get(w, set()) | {w + ending for ending in endings}
    if w.endswith("e"):
        forms |= {w[:-1] + "ing", w[:-1] + "er", w[:-1] + "est", w[:-1] + "ed"}
    if w.endswith("y"):
        forms |= {w[:-1] + "ies", w[:-1] + "ied", w[:-1] + "ier", w[:-1] + "iest", w[:-1] + "ily"}
    if w.endswith("ie"):
        forms.add(w[:-2] + "ying")
    if w.endswith("f"):
        forms.add(w[:-1] + "ves")
    if w.endswith("fe"):
        forms.add(w[:-2] + "ves")
    if re.search(r"[^aeiou][aeiou][bdgklmnprt]$", w):
        forms |= {w + w[-1] + "ed", w + w[-1] + "ing", w + w[-1] + "er", w + w[-1] + "est"}
    return forms


def word_pattern(form):
    """A whole-word match; a contraction such as "'m" is matched where it is glued to the word before."""
    if form.startswith("'"):
        return re.escape(form) + r"\b"
    return r"(?<![\w'])" + re.escape(form) + r"(?!\w)"


def check_sentences(words, irregular):
    rows = read_tsv("sentences.tsv", ["word_id", "word", "sentence", "translation"])
    per_word = Counter()
    translated = 0
    for number, r in rows:
        where = f"sentences.tsv:{number}"
        word_id = int(r["word_id"]) if r["word_id"].isdigit() else None
        if word_id not in words:
            fault(where, f"word id {r['word_id']} is not in words_core.tsv")
            continue
        word = words[word_id]["word"]
        if word != r["word"]:
            fault(where, f"word id {word_id} is {word!r}, not {r['word']!r}")
        per_word[word_id] += 1
        if r["translation"]:
            translated += 1
        text = r["sentence"].lower()
        forms = regular_forms(word) | irregular.get(word_id, set())
        parts = word.lower().split()
        if len(parts) > 1:
            # a phrase counts when each of its words, in some form, appears in order
            pattern = r"\b" + r"\s+(?:\w+\s+)?".join(
                "(?:" + "|".join(re.escape(f) for f in regular_forms(p) | irregular.get(word_id, set())) + ")"
                for p in parts) + r"\b"
            found = re.search(pattern, text) is not None
        else:
            found = any(re.search(word_pattern(f), text) for f in forms)
        if not found:
            fault(where, f"sentence does not contain {word!r}: {r['sentence']!r}")
        if not r["sentence"] or r["sentence"][-1] not in ".?!":
            fault(where, "sentence must end with . ? or !")
    for word_id, count in per_word.items():
        if count > 11:
            fault("sentences.tsv", f"{words[word_id]['word']!r} has {count} sentences, more than 11")
    return len(rows), translated


def main():
    words = check_words()
    verb_types, verb_rows = check_forms("irregular_verbs.tsv", words, {PAST_TYPE, PARTICIPLE_TYPE},
                                        {PAST_TYPE, PARTICIPLE_TYPE})
    plural_types, plural_rows = check_forms("irregular_plurals.tsv", words, {PLURAL_TYPE}, {PLURAL_TYPE})
    irregular = defaultdict(set)
    for _, r in verb_rows + plural_rows:
        if r["word_id"].isdigit():
            irregular[int(r["word_id"])].add(r["form"].lower())
    lessons, letter_lessons, memberships = check_lessons(words)
    sentences, translated = check_sentences(words, irregular)

    levels = Counter(int(w["level"]) for w in words.values())
    core = sum(levels[level] for level in (1, 2, 3))
    print(f"words: {len(words)} (levels 1-3: {core}; by level {dict(sorted(levels.items()))})")
    print(f"irregular verbs: {len(verb_types)} ({len(verb_rows)} forms); irregular plurals: {len(plural_types)}")
    print(f"lessons: {lessons} ({letter_lessons} usable in letter games, {memberships} memberships)")
    print(f"sentences: {sentences} ({translated} translated)")
    for rule, ok in (("2000 words of levels 1 to 3", core >= 2000), ("150 irregular verbs", len(verb_types) >= 150),
                     ("40 irregular plurals", len(plural_types) >= 40), ("40 lessons", lessons >= 40),
                     ("16 letter-game lessons", letter_lessons >= 16), ("500 sentences", translated >= 500)):
        if not ok:
            fault("totals", f"fewer than {rule}")
    for line in faults:
        print(line)
    print(f"{len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
