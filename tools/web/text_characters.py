#!/usr/bin/env python3
"""Prints every character the game's texts use (the localisation table and the data tables), plus printable
ASCII, for cutting fonts down to what the game shows."""
import pathlib
import sys

root = pathlib.Path(sys.argv[1])
chars = {chr(c) for c in range(0x20, 0x7F)}
for table in [root / "localization.csv", *sorted((root / "data").glob("*.csv"))]:
    chars.update(table.read_text(encoding="utf-8"))
chars.discard("\n")
chars.discard("\r")
sys.stdout.write("".join(sorted(chars)))
