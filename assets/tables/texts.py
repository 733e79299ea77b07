"""The Locale table, made from one file for each language in assets/locale."""

import re
import sys
from pathlib import Path

FOLDER = Path(__file__).resolve().parent.parent / "locale"
LANGUAGES = ("en", "zh_simp", "zh_trad", "ja", "ko", "de", "fr", "es", "po", "ar", "it", "tu", "th", "id_", "ru")
ENTRY = re.compile(r"(\w+) *= *(.+)")


def read(language):
    """Merging can leave a key in a file twice; its later line holds."""
    file = FOLDER / f"{language}.txt"
    lines = file.read_text(encoding="utf-8").splitlines() if file.exists() else []
    texts = {}
    for number, line in enumerate(map(str.strip, lines), start=1):
        if entry := ENTRY.fullmatch(line):
            texts[entry[1]] = entry[2]
        elif line and not line.startswith("#"):
            sys.exit(f'{file}:{number}: expected "KEY = text"')
    return texts


# What a translation must carry over unchanged: arguments with their number forms ({0}, {0:.##}), markup tags
# (<color=#2A86D6>, </link>, <b>) and line breaks.
FIXED = re.compile(r"\{[^{}]*\}|</?\w+(?:=[^>]*)?>|\\n")


# The support mails' bodies are written into a mail, not laid out in a box: each language ends its lines where its
# letters would, and only the blank lines between paragraphs must match.
MAIL_BODY = re.compile(r"CS_BODY_\w+")
LONE_LINE_BREAK = re.compile(r"(?<!\\n)\\n(?!\\n)")


def fixed_parts(text, key=""):
    if MAIL_BODY.fullmatch(key):
        text = LONE_LINE_BREAK.sub("", text)
    return sorted(FIXED.findall(text))


def translation(language, english):
    texts = read(language)
    for key, text in texts.items():
        if key not in english:
            sys.exit(f"{language}.txt: {key} is not in en.txt")
        if (parts := fixed_parts(text, key)) != (source := fixed_parts(english[key], key)):
            sys.exit(f"{language}.txt: {key} has {' '.join(parts) or 'nothing'} where en.txt has {' '.join(source) or 'nothing'}")
    return english | texts


def rows():
    english = read("en")
    columns = {language: translation(language, english) for language in LANGUAGES}
    return [{"key": key} | {language: texts[key] for language, texts in columns.items()} for key in english]


TABLES = {"Locale": rows()}


def untranslated():
    """Each language's keys that English has and it lacks."""
    english = read("en")
    return {language: [key for key in english if key not in read(language)] for language in LANGUAGES}


if __name__ == "__main__":
    # Every text is written in every language: a key of English that a language lacks fails this check.
    gaps = {language: keys for language, keys in untranslated().items() if keys}
    for language, keys in gaps.items():
        print(f"{language}.txt lacks {len(keys)}: {' '.join(keys)}")
    sys.exit(1 if gaps else 0)
