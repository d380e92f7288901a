#!/usr/bin/env python3
"""Writes data/locale/8859-N.TXT, the byte -> Unicode tables the font engine reads,
in the layout of the Unicode Consortium's mapping files, from Python's own codecs.

Usage: assets-src/locale/make_charset_tables.py [output folder]
"""
import sys
import unicodedata
from pathlib import Path

PARTS = (1, 2, 5)


def table_lines(part):
    codec = f"iso8859-{part}"
    yield f"#\tName:             ISO/IEC 8859-{part} to Unicode"
    yield f"#\tGenerated from Python's '{codec}' codec for Gearhold."
    yield "#"
    yield "#\tFormat: three tab-separated columns"
    yield "#\t\tColumn #1 is the ISO/IEC 8859 code (in hex as 0xXX)"
    yield "#\t\tColumn #2 is the Unicode (in hex as 0xXXXX)"
    yield "#\t\tColumn #3 the Unicode name (follows a comment sign, '#')"
    yield "#"
    yield "#\tBytes without a character are not listed."
    yield "#"
    for byte in range(256):
        try:
            char = bytes([byte]).decode(codec)
        except UnicodeDecodeError:
            continue
        name = unicodedata.name(char, "<control>")
        yield f"0x{byte:02X}\t0x{ord(char):04X}\t#\t{name}"


def main():
    out = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parents[2] / "data" / "locale"
    out.mkdir(parents=True, exist_ok=True)
    for part in PARTS:
        path = out / f"8859-{part}.TXT"
        path.write_text("\n".join(table_lines(part)) + "\n", encoding="ascii")
        print(f"wrote {path}")


if __name__ == "__main__":
    main()
