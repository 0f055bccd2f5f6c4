"""Joins the CSV files, one for each feature, into the game's one text table.

`languages.csv` names the languages that the game speaks, in the order of the settings' buttons; the first is the one
that stands in for a missing text, and its one row, s_LanguageName, gives each language's own name. Every other file
has a column for the first language and for any of the others: a text that a file leaves empty or has no column for
falls back to the first language, with a warning. The table has a column for each language, in that order.
"""
import csv
import io
import sys

from cache import BakeError

LANGUAGES = "languages.csv"


def warn(line):
    print(f"bake: warning: {line}", file=sys.stderr)


def read(file):
    header, *body = csv.reader(io.StringIO(file.read_text(encoding="utf-8")))
    if not header or header[0] != "KEY":
        raise BakeError(f"{file}: the first line must be KEY and the names of languages")
    return header[1:], [row for row in body if row]


def bake(files, warn=warn):
    listing = [file for file in files if file.name == LANGUAGES]
    if len(listing) != 1:
        raise BakeError(f"the texts need one {LANGUAGES}, which names the languages")
    languages, _ = read(listing[0])
    if not languages or len(set(languages)) != len(languages):
        raise BakeError(f"{listing[0]}: name each language once")
    first = languages[0]

    rows = {}
    for file in files:
        columns, body = read(file)
        for name in columns:
            if name not in languages:
                raise BakeError(f"{file}: {name} is not one of the languages of {LANGUAGES}")
            if columns.count(name) > 1:
                raise BakeError(f"{file}: {name} has two columns")
        if first not in columns:
            raise BakeError(f"{file}: needs a column for {first}, which stands in for missing texts")
        for name in languages:
            if name not in columns and body:
                warn(f"{file}: no column for {name}; its texts are shown in {first}")
        for row in body:
            key = row[0]
            if len(row) != len(columns) + 1:
                raise BakeError(f"{file}: {key} needs one cell for each of {', '.join(columns)}")
            if key in rows:
                raise BakeError(f"{file}: {key} is already in the table")
            cells = dict(zip(columns, row[1:]))
            if not cells[first]:
                raise BakeError(f"{file}: {key} needs a text in {first}")
            for name in columns:
                if not cells[name]:
                    warn(f"{file}: {key} has no text in {name}; the {first} one is shown")
            rows[key] = [key, *(cells.get(name, "") for name in languages)]
    table = io.StringIO()
    csv.writer(table, lineterminator="\n").writerows([["KEY", *languages], *rows.values()])
    return {"resources/Localization.txt": table.getvalue().encode()}
