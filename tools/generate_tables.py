#!/usr/bin/env python3
"""Turns the sources in assets/tables into the tables that the game loads, their manifest and their backup.

A source is a Python module with a dictionary TABLES: table name to rows, each row a dictionary of column to value.
Tables load in the order of the sources' file names, then in the order in which a source lists them.
"""

import argparse
import importlib
import json
import sys
import zlib
from pathlib import Path

SOURCES = Path(__file__).resolve().parent.parent / "assets" / "tables"
VERSION = 1
INT_LIMIT = 2**31
RAW_DEFLATE = -zlib.MAX_WBITS
TYPE_NAMES = {bool: "bool", int: "int", float: "float", str: "string"}  # bool first: a bool is also an int


def read_sources():
    sys.dont_write_bytecode = True
    sys.path.insert(0, str(SOURCES.parent))
    tables = {}
    for source in sorted(SOURCES.glob("*.py")):
        module = importlib.import_module(f"{SOURCES.name}.{source.stem}")
        for name, rows in getattr(module, "TABLES", {}).items():
            if name in tables:
                sys.exit(f"{source}: table {name} is defined twice")
            tables[name] = list(rows)
    return tables


def type_name(table, column, value):
    if isinstance(value, int) and abs(value) >= INT_LIMIT:
        sys.exit(f"{table}.{column}: {value} does not fit 32 bits")
    for kind, name in TYPE_NAMES.items():
        if isinstance(value, kind):
            return name
    sys.exit(f"{table}.{column}: {value!r} is no number, text or truth value")


def header(table, rows):
    columns = {}
    for row in rows:
        for column, value in row.items():
            name = type_name(table, column, value)
            if column not in columns or name == "float":
                columns[column] = name
    return columns


def compact(row):
    """A missing cell reads as 0, false or empty, so those are left out: it shortens every start of the game."""
    return {column: round(value, 4) if isinstance(value, float) else value for column, value in row.items() if value}


def table_text(name, rows):
    if not rows:
        sys.exit(f"table {name} has no rows")
    elements = [header(name, rows), *map(compact, rows)]
    return "[" + ",\n".join(json.dumps(e, ensure_ascii=False, separators=(",", ":")) for e in elements) + "]\n"


def backup(texts):
    packer = zlib.compressobj(9, wbits=RAW_DEFLATE)
    return packer.compress("\0".join(texts).encode()) + packer.flush()


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("output", type=Path, help="the folder to fill, normally <build>/assets/text/statics")
    output = parser.parse_args().output

    texts = {name: table_text(name, rows) for name, rows in read_sources().items()}
    files = {f"{name}_{VERSION}.json": text.encode() for name, text in texts.items()}
    files["backup.deflate"] = backup(texts.values())
    files["backup.keys"] = "\n".join(texts).encode()
    files["versions.json"] = json.dumps(dict.fromkeys(texts, VERSION), indent=1).encode()

    output.mkdir(parents=True, exist_ok=True)
    for name, data in files.items():
        (output / name).write_bytes(data)


if __name__ == "__main__":
    main()
