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


def look_up(where, table, id_text, text, what="word id", source="words_core.tsv", field="word"):
    """The row that a line refers to by id, checking the text the line repeats for review; (id, row),
    or (None, None) when the id is unknown."""
    key = int(id_text) if id_text.isdigit() else None
    row = table.get(key)
    if row is None:
        fault(where, f"{what} {id_text} is not in {source}")
        return None, None
    if row[field] != text:
        fault(where, f"{what} {key} is {row[field]!r}, not {text!r}")
    return key, row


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
        if look_up(where, words, r["word_id"], r["word"])[1] is None:
            continue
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
        if lesson_id not in titles:
            fault(where, f"lesson {r['lesson_id']} is not in lessons.tsv")
            continue
        word_id, word = look_up(where, words, r["word_id"], r["word"])
        if word is None:
            continue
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
    info = {lesson_id: {"title": title, "words": content[lesson_id]} for lesson_id, title in titles.items()}
    return info, letter_lessons, len(members)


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
        word_id, row = look_up(where, words, r["word_id"], r["word"])
        if row is None:
            continue
        word = row["word"]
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


TEST_TYPE_SETTINGS = [
    # (column, lowest, highest); a Boolean column holds -1 (true) or 0 (false)
    ("ocekavanaanglicky", None, None), ("ZpusobZkouseni", 0, 2), ("sebehodnoceni", None, None),
    ("Preklepy", None, None), ("HadatZnovu", None, None), ("vysvetleninazacatku", None, None),
    ("obrazeknazacatku", None, None), ("obrazeknakonci", None, None), ("zvuknazacatku", None, None),
    ("zvuknakonci", None, None), ("zobrazprvni", None, None), ("timeword", 0, 180), ("timeletter", 0, 180),
    ("NepravZakladni", None, None), ("NepravMin", None, None), ("NepravPricesti", None, None),
    ("NepravMnozne", None, None), ("nahoda", 0, 100), ("stm", 0, 100), ("mtm", 0, 100), ("ltm", 0, 100),
    ("opakovani", 0, 10), ("StartZvyhodneni", 0, 3), ("FiltrObrazek", None, None), ("FiltrZvuk", None, None),
    ("FiltrVysvetleni", None, None), ("FiltrNepravidelne", None, None), ("filtrcesky", None, None),
    ("filtrjenjednou", None, None), ("NapovedaZdarma", None, None), ("NapovedaAutomaticky", None, None),
]
# The settings dialog recognises a thoroughness level by these three increments together.
THOROUGHNESS = {(40, 60, 96), (20, 30, 48), (10, 15, 24)}
EVERYDAY_INDEX = 3  # the test type a new user starts with: index 3 of the list sorted by name
CZECH_LETTERS = "a b c č d e f g h ch i j k l m n o p q r ř s š t u v w x y z ž".split()
CZECH_SECONDARY = str.maketrans("áďéěíňóťúůý", "adeeintouuy")


def czech_key(text):
    """Sort key of the Czech collation: č ř š ž and ch are letters of their own, other accents count
    only when the plain letters are equal, and letter case counts last."""
    def primary(word):
        weights, i = [], 0
        while i < len(word):
            pair = word[i:i + 2]
            if pair == "ch":
                weights.append(CZECH_LETTERS.index("ch"))
                i += 2
                continue
            c = word[i]
            weights.append(CZECH_LETTERS.index(c) if c in CZECH_LETTERS else 100 + ord(c))
            i += 1
        return weights
    lower = text.lower()
    return primary(lower.translate(CZECH_SECONDARY)), primary(lower), text.swapcase()


def check_test_types():
    columns = ["nazev", "popis"] + [name for name, _, _ in TEST_TYPE_SETTINGS]
    rows = read_tsv("test_types.tsv", columns)
    types = []
    for number, r in rows:
        where = f"test_types.tsv:{number}"
        if not r["nazev"] or not r["popis"]:
            fault(where, "a test type needs a name and a description")
        values = {}
        for name, low, high in TEST_TYPE_SETTINGS:
            if not re.fullmatch(r"-?\d+", r[name]):
                fault(where, f"{name} {r[name]!r} is not a whole number")
                continue
            value = int(r[name])
            if low is None and value not in (-1, 0):
                fault(where, f"{name} is {value}, not -1 or 0")
            elif low is not None and not low <= value <= high:
                fault(where, f"{name} {value} is outside {low} to {high}")
            values[name] = value
        if len(values) < len(TEST_TYPE_SETTINGS):
            continue
        if (values["stm"], values["mtm"], values["ltm"]) not in THOROUGHNESS:
            fault(where, "stm, mtm and ltm are not one of the three thoroughness levels")
        if values["sebehodnoceni"] and values["HadatZnovu"]:
            fault(where, "self-assessment and guessing again exclude each other in the settings dialog")
        types.append((r["nazev"], values))
    names = [name for name, _ in types]
    if len(set(names)) != len(names):
        fault("test_types.tsv", "two test types share a name")
    if not 6 <= len(types) <= 31:
        fault("test_types.tsv", f"{len(types)} test types, not 6 to 31")
        return len(types), ""
    coverage = {
        "typed answers in English": lambda v: v["ZpusobZkouseni"] == 0 and v["ocekavanaanglicky"],
        "typed answers in Czech": lambda v: v["ZpusobZkouseni"] == 0 and not v["ocekavanaanglicky"],
        "recall with self-assessment": lambda v: v["ZpusobZkouseni"] == 1,
        "the picture choice": lambda v: v["ZpusobZkouseni"] == 2 and v["FiltrObrazek"],
        "listening and spelling": lambda v: v["FiltrZvuk"] and v["zvuknazacatku"] and not v["zobrazprvni"],
        "irregular forms": lambda v: v["FiltrNepravidelne"] and (
            v["NepravMin"] or v["NepravPricesti"] or v["NepravMnozne"]),
        "a time limit": lambda v: v["timeword"] > 0 or v["timeletter"] > 0,
    }
    for label, test in coverage.items():
        if not any(test(values) for _, values in types):
            fault("test_types.tsv", f"no test type with {label}")
    by_czech = sorted(types, key=lambda t: czech_key(t[0]))
    if [n for n, _ in by_czech] != sorted(names):
        fault("test_types.tsv", "the names sort differently in Czech and in code-point order")
    everyday_name, everyday = by_czech[EVERYDAY_INDEX]
    filters = ("FiltrObrazek", "FiltrZvuk", "FiltrVysvetleni", "FiltrNepravidelne", "filtrjenjednou")
    if everyday["ZpusobZkouseni"] != 0 or any(everyday[f] for f in filters) or everyday["timeword"] \
            or everyday["timeletter"]:
        fault("test_types.tsv", f"{everyday_name!r}, index {EVERYDAY_INDEX} by name, is not a plain everyday test")
    return len(types), everyday_name


def check_blocklist(words, in_lessons):
    rows = read_tsv("blocklist.tsv", ["word", "reason"])
    blocked = []
    for number, r in rows:
        where = f"blocklist.tsv:{number}"
        if not re.fullmatch(r"[a-z]+", r["word"]):
            fault(where, f"{r['word']!r} is not a lower-case word of letters")
        if not r["reason"]:
            fault(where, "no reason given")
        blocked.append(r["word"])
    if blocked != sorted(set(blocked)):
        fault("blocklist.tsv", "words must be sorted and unique")
    for word in words.values():
        if word["word"].lower() in blocked and word["forma"] != "5":
            fault("blocklist.tsv", f"{word['word']!r} is blocked but not marked vulgar (forma 5) in words_core.tsv")
    for word_id in in_lessons:
        if words[word_id]["word"].lower() in blocked:
            fault("blocklist.tsv", f"{words[word_id]['word']!r} is blocked but stands in a lesson")
    return set(blocked)


def check_game_groups(words, lesson_words, blocked):
    rows = read_tsv("game_groups.tsv", ["group", "word_id", "word"])
    groups = {}
    previous = None
    for number, r in rows:
        where = f"game_groups.tsv:{number}"
        name = r["group"]
        if name != previous:
            if name in groups:
                fault(where, f"the rows of group {name!r} are not together")
            groups.setdefault(name, [])
            previous = name
            if not name or "@" in name:
                fault(where, f"group name {name!r} is empty or holds '@'")
            try:
                name.encode("cp1250")
            except UnicodeEncodeError:
                fault(where, f"group name {name!r} cannot be written in Windows-1250")
        word_id, word = look_up(where, words, r["word_id"], r["word"])
        if word is None:
            continue
        if word_id not in lesson_words:
            fault(where, f"{r['word']!r} is in no lesson")
        if FORBIDDEN_IN_GAMES & set(word["word"]) or word["forma"] == "5" or word["word"].lower() in blocked:
            fault(where, f"{r['word']!r} cannot be played in hangman")
        if word_id in groups[name]:
            fault(where, f"{r['word']!r} twice in group {name!r}")
        groups[name].append(word_id)
    for name, members in groups.items():
        if len(members) < 16:
            fault("game_groups.tsv", f"group {name!r} has {len(members)} words, fewer than 16")
    if not 10 <= len(groups) <= 101:
        fault("game_groups.tsv", f"{len(groups)} groups, not 10 to 101")
    return len(groups)


def differing_letters(a, b):
    return sum(x != y for x, y in zip(a, b))


def check_game_records(blocked):
    rows = read_tsv("game_records.tsv", ["table", "word", "target", "record", "holder"])
    tables = [r["table"] for _, r in rows]
    if tables != ["rekordyPromeny"] * 10 + ["rekordyKrabice"] * 10:
        fault("game_records.tsv", "the file must hold 10 rekordyPromeny rows, then 10 rekordyKrabice rows")
    for number, r in rows:
        where = f"game_records.tsv:{number}"
        if not re.fullmatch(r"[A-Z]+", r["word"]) or r["word"].lower() in blocked:
            fault(where, f"{r['word']!r} is not an allowed upper-case word")
        if not r["record"].isdigit() or not 0 < int(r["record"]) <= 32767:
            fault(where, f"record {r['record']!r} is not a whole number from 1 to 32767")
            continue
        if not r["holder"]:
            fault(where, "no record holder")
        if r["table"] == "rekordyPromeny":
            target = r["target"]
            if not re.fullmatch(r"[A-Z]+", target) or len(target) != len(r["word"]) or target.lower() in blocked:
                fault(where, f"target {target!r} is not an allowed word as long as {r['word']!r}")
            elif int(r["record"]) < differing_letters(r["word"], target) - 1:
                fault(where, "the record is below the fewest possible steps")
        elif r["target"]:
            fault(where, "a rekordyKrabice row has no target")
    return len(rows)


def emoji_names():
    """English emoji names from CLDR, when the package is installed; None otherwise."""
    import xml.etree.ElementTree as ElementTree
    names = {}
    for part in ("annotations", "annotationsDerived"):
        path = Path("/usr/share/unicode/cldr/common") / part / "en.xml"
        if not path.exists():
            return None
        for note in ElementTree.parse(path).getroot().iter("annotation"):
            if note.get("type") == "tts":
                names[note.get("cp")] = note.text
    return names


def check_pictures(words, lessons):
    rows = read_tsv("pictures.tsv", ["word_id", "word", "emoji"])
    names = emoji_names()
    pictured, emoji_seen = set(), {}
    last_id = 0
    for number, r in rows:
        where = f"pictures.tsv:{number}"
        word_id, word = look_up(where, words, r["word_id"], r["word"])
        if word is None:
            continue
        if word_id <= last_id:
            fault(where, "rows must be sorted by word id, each word once")
        last_id = word_id
        if not re.fullmatch(r"[0-9A-F]{2,6}( [0-9A-F]{2,6})*", r["emoji"]):
            fault(where, f"emoji {r['emoji']!r} is not upper-case hex code points separated by spaces")
            continue
        sequence = "".join(chr(int(cp, 16)) for cp in r["emoji"].split())
        if "\ufe0f" in sequence:
            fault(where, "leave out the variation selector FE0F")
        if names is not None and sequence not in names:
            fault(where, f"{r['emoji']} is not an emoji that CLDR names")
        if sequence in emoji_seen:
            fault(where, f"the same picture as {emoji_seen[sequence]!r}")
        emoji_seen[sequence] = r["word"]
        pictured.add(word_id)
    if len(pictured) < 400:
        fault("pictures.tsv", f"{len(pictured)} words with a picture, fewer than 400")
    picture_lessons = read_tsv("picture_lessons.tsv", ["lesson_id", "title"])
    for number, r in picture_lessons:
        where = f"picture_lessons.tsv:{number}"
        _, lesson = look_up(where, lessons, r["lesson_id"], r["title"], "lesson", "lessons.tsv", "title")
        if lesson is None:
            continue
        with_picture = sum(w in pictured for w in lesson["words"])
        if with_picture < 12:
            fault(where, f"lesson {r['title']!r} has {with_picture} words with a picture, fewer than 12")
    if names is None:
        print("note: unicode-cldr-core is not installed, so emoji are not checked against their names")
    return len(pictured), len(picture_lessons)


def check_lesson_emblems(lessons):
    """The emblem of each lesson none of whose words has a picture, and of no other; the count of lines."""
    name = "lesson_emblems.tsv"
    pictured = {int(r["word_id"]) for _, r in read_tsv("pictures.tsv", ["word_id", "word", "emoji"])
                if r["word_id"].isdigit()}
    seen = set()
    for number, r in read_tsv(name, ["lesson_id", "title", "emoji"]):
        where = f"{name}:{number}"
        key, lesson = look_up(where, lessons, r["lesson_id"], r["title"], what="lesson id", source="lessons.tsv",
                              field="title")
        if lesson is None:
            continue
        if key in seen:
            fault(where, f"lesson {key} has a second emblem")
        seen.add(key)
        if not re.fullmatch(r"[0-9A-F]{4,6}( [0-9A-F]{4,6})*", r["emoji"]):
            fault(where, f"emoji {r['emoji']!r} is not upper-case hexadecimal code points")
        if pictured & set(lesson["words"]):
            fault(where, f"lesson {key} has pictured words, which its title page shows")
    for key, lesson in lessons.items():
        if key not in seen and not pictured & set(lesson["words"]):
            fault(name, f"lesson {key} {lesson['title']!r} has neither a pictured word nor an emblem")
    return len(seen)


def read_registry():
    """The registered generated words of extra_words.tsv by id."""
    return {int(r["id"]): r for _, r in read_tsv("extra_words.tsv", ["id", "word"]) if r["id"].isdigit()}


def check_generated_table(name, meaning_column):
    """A table of hand-written Czech meanings of registered generated words, sorted by id, one line a
    word; the count of its lines."""
    registry = read_registry()
    rows = read_tsv(name, ["word_id", "word", meaning_column])
    ids = []
    for number, r in rows:
        where = f"{name}:{number}"
        key, _ = look_up(where, registry, r["word_id"], r["word"], source="extra_words.tsv")
        ids.append(key)
        check_meanings(where, r[meaning_column])
        meanings = [m.lower() for m in r[meaning_column].split(", ")]
        if r["word"].lower() in meanings[:-1]:
            fault(where, f"{r['word']!r} has its own spelling as a Czech meaning before others")
    if ids != sorted(set(i for i in ids if i is not None)):
        fault(name, "rows must be sorted by word_id, each word once")
    return len(rows)


def check_reviewed_senses(words):
    """The explanations reviewed by hand: a word of words_core.tsv or extra_words.tsv, once, sorted; the count
    of lines. The builder checks that each is a definition of one of the word's WordNet senses."""
    name = "explanation_senses.tsv"
    registry = read_registry()
    ids = []
    for number, r in read_tsv(name, ["word_id", "word", "sense"]):
        key = int(r["word_id"]) if r["word_id"].isdigit() else None
        if key in words:
            key, _ = look_up(f"{name}:{number}", words, r["word_id"], r["word"])
        else:
            key, _ = look_up(f"{name}:{number}", registry, r["word_id"], r["word"], source="extra_words.tsv")
        ids.append(key)
    if ids != sorted(set(i for i in ids if i is not None)):
        fault(name, "rows must be sorted by word_id, each word once")
    return len(ids)


def check_explanation_table(words):
    """The hand-written table of the WordNet senses that explanations must describe: each line names a
    word of words_core.tsv or a reviewed generated word, its first Czech meaning as delivered, and the
    accepted definitions separated by " | "; the count of its lines and of its words of levels 1 to 3."""
    name = "explanation_check.tsv"
    registry = read_registry()
    reviewed = {int(r["word_id"]): r for _, r in read_tsv("reviewed_meanings.tsv", ["word_id", "word", "cesky"])
                if r["word_id"].isdigit()}
    rows = read_tsv(name, ["word_id", "word", "meaning", "senses"])
    ids = []
    core = 0
    for number, r in rows:
        where = f"{name}:{number}"
        key = int(r["word_id"]) if r["word_id"].isdigit() else None
        if key in words:
            _, row = look_up(where, words, r["word_id"], r["word"])
            meanings = row["cesky"]
            core += int(row["level"]) <= 3
        else:
            _, row = look_up(where, registry, r["word_id"], r["word"], source="extra_words.tsv")
            meanings = reviewed.get(key, {}).get("cesky", "")
            if row is not None and not meanings:
                fault(where, f"{r['word']!r} has no meanings reviewed by hand")
        ids.append(key)
        if meanings and meanings.split(", ")[0] != r["meaning"]:
            fault(where, f"the first meaning of {r['word']!r} is {meanings.split(', ')[0]!r}, not {r['meaning']!r}")
        senses = r["senses"].split(" | ")
        if any(not s for s in senses) or len(set(senses)) != len(senses):
            fault(where, "an empty or repeated sense")
    if ids != sorted(set(i for i in ids if i is not None)):
        fault(name, "rows must be sorted by word_id, each word once")
    if len(rows) < 200 or core < 100 or len(rows) - core < 100:
        fault(name, "fewer than 100 words of levels 1 to 3 and 100 of levels 4 to 6")
    return len(rows), core


def main():
    words = check_words()
    verb_types, verb_rows = check_forms("irregular_verbs.tsv", words, {PAST_TYPE, PARTICIPLE_TYPE},
                                        {PAST_TYPE, PARTICIPLE_TYPE})
    plural_types, plural_rows = check_forms("irregular_plurals.tsv", words, {PLURAL_TYPE}, {PLURAL_TYPE})
    irregular = defaultdict(set)
    for _, r in verb_rows + plural_rows:
        if r["word_id"].isdigit():
            irregular[int(r["word_id"])].add(r["form"].lower())
    lesson_info, letter_lessons, memberships = check_lessons(words)
    lessons = len(lesson_info)
    sentences, translated = check_sentences(words, irregular)
    test_types, everyday = check_test_types()
    in_lessons = {w for lesson in lesson_info.values() for w in lesson["words"]}
    blocked = check_blocklist(words, in_lessons)
    game_groups = check_game_groups(words, in_lessons, blocked)
    records = check_game_records(blocked)
    pictured, picture_lessons = check_pictures(words, lesson_info)
    emblems = check_lesson_emblems(lesson_info)
    checked = check_generated_table("meaning_check.tsv", "accepted")
    reviewed = check_generated_table("reviewed_meanings.tsv", "cesky")
    explained, explained_core = check_explanation_table(words)
    reviewed_senses = check_reviewed_senses(words)

    levels = Counter(int(w["level"]) for w in words.values())
    core = sum(levels[level] for level in (1, 2, 3))
    print(f"words: {len(words)} (levels 1-3: {core}; by level {dict(sorted(levels.items()))})")
    print(f"irregular verbs: {len(verb_types)} ({len(verb_rows)} forms); irregular plurals: {len(plural_types)}")
    print(f"lessons: {lessons} ({letter_lessons} usable in letter games, {memberships} memberships)")
    print(f"sentences: {sentences} ({translated} translated)")
    print(f"test types: {test_types} (index {EVERYDAY_INDEX} by name: {everyday!r})")
    print(f"hangman groups: {game_groups}; game records: {records}; blocked words: {len(blocked)}")
    print(f"words with a picture: {pictured}; lessons for the picture test: {picture_lessons}; lessons with an "
          f"emblem: {emblems}")
    print(f"generated words with meanings reviewed by hand: {reviewed}; with accepted first meanings to check: "
          f"{checked}")
    print(f"words with the sense of their explanation to check: {explained} ({explained_core} of levels 1 to 3); "
          f"explanations reviewed by hand: {reviewed_senses}")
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
