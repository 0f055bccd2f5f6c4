"""Joins the CSV files, one for each feature, into the game's one text table."""
import csv
import io

from cache import BakeError

HEADER = ["KEY", "English", "Japanese", "Korean"]


def bake(files):
    rows = {}
    for file in files:
        header, *body = csv.reader(io.StringIO(file.read_text(encoding="utf-8")))
        if header != HEADER:
            raise BakeError(f"{file}: the first line must be {','.join(HEADER)}")
        for row in filter(None, body):
            if len(row) != len(HEADER) or not all(row):
                raise BakeError(f"{file}: {row[0]} needs one text for each language")
            if row[0] in rows:
                raise BakeError(f"{file}: {row[0]} is already in the table")
            rows[row[0]] = row
    table = io.StringIO()
    csv.writer(table, lineterminator="\n").writerows([HEADER, *rows.values()])
    return {"resources/Localization.txt": table.getvalue().encode()}
