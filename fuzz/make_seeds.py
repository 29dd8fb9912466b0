#!/usr/bin/env python3
"""Writes the seed corpora (fuzz/corpus/<target>/seed-*) from the cases the band
arithmetic's tables hold. Inputs found by fuzzing live beside them as finding-*;
this script leaves those alone. Run it again after changing the cases below."""
import hashlib
import pathlib
import struct

CORPUS = pathlib.Path(__file__).resolve().parent / "corpus"


def write(target, inputs):
    folder = CORPUS / target
    folder.mkdir(parents=True, exist_ok=True)
    for old in folder.glob("seed-*"):
        old.unlink()
    for data in inputs:
        name = "seed-" + hashlib.sha1(data).hexdigest()[:16]
        (folder / name).write_bytes(data)


def double(x, mode=None):
    data = struct.pack("<d", x)
    return data if mode is None else data + bytes([mode])


texts = [
    "47", "4.7k", "07", "", "1e3", "12abc", "-5", "-", ".", "a", " 4.7", "+4.7", "\t-0.5E-3x",
    "1e400", "-1e400", "1e-400", "1e-310", "4.7e", "1e+", "1e-", "Infinity", "NaN", "0x1p3",
    "4.7E+11", "1.234568E+11", "9" * 400, "0." + "0" * 330 + "1", "1e99999999999999999999",
]
write("leading_number", [t.encode() for t in texts])

specials = [4.7, 47, 0.1 + 0.2, struct.unpack("<f", struct.pack("<f", 4.7))[0], 1e15,
            1000000000000005, 0.125, 1.5e20, 1e-5, 0.0001, 123456789012, 5e-324,
            1.7976931348623157e308, -4.7, -0.0, 0.0, float("inf"), float("-inf"), float("nan")]
write("general_text", [double(x, mode) for x in specials for mode in (0, 1, 3)])

pattern_cases = [(4700, 0), (0.47, 0), (0, 0), (999e9, 0), (47 * 0.1, 0), (1000, 1), (0.047, 1),
                 (470, 1), (0.005, 1), (4.7, 2), (999.96, 2), (0.05, 2), (1e308, 0),
                 (float("inf"), 0), (float("nan"), 1)]
write("pattern_text",
      [double(x, mode) for x, mode in pattern_cases] +
      [double(1234.5678, 3) + p.encode() for p in ("#,##0.00", "0", "", ".###", "0.0.0")])

# Value to colours: a byte for the previous multiplier bands (blue, violet), the entry.
previous = bytes([6 + 13 * 7])
entries = [
    "470", "4700", "5", "0", "47", "475", "999", "1500", "22000000", "3300000000",
    "12345678901", "99000000000", "123456789012", "000000000047", "000000000000",
    "4.7", "0.47", "4k7", "4K7", "4.7k", "047", "4700abc", "2M2", "R47", "r47", "4R7", "470R",
    "1G", "1g5", "k47", "4m7", "4 k", "4kk", "4.7k5", "1e3", "1e3k", "47e-2", " 4.7", "+4.7",
    "0.469999999", "0.001", "0.05", "1e-400", "-4.7", "-R47", "abc", "-", ".", "k", "", "00",
    "1e11", "9.99e11", "-47e10", "100G", "1e39", "1e400", "47\u03a9\u03a9\u03a9",
    "\U0001f525" * 11, "\U0001f525" * 12,
    "4.7 k\u03a9", "4.7 k", "1 M\u03a9", "47,000", "47,000.0", "0,47", "470 m\u03a9",
    "2.2meg", "2.2 MEG", "100 ohms", "4,7k", "12,5", "4,700", "1,000,000", "1,000,000,000",
    "1,5", "1,2345", "0,470", "1,000,5", "1,5.3", "2meg2", "100 \u2126",
]
write("value_to_colours", [previous + e.encode() for e in entries] +
      [previous + b"\xff" * 11, previous + b"\xe2\x82" * 6, bytes([12 + 13 * 12]) + b"4k7"])

# Colours to value: 5-band switch, three digits, multiplier (12: none).
picks = [(0, 0, 0, 0, 12), (0, 1, 0, 0, 2), (0, 4, 7, 0, 3), (0, 4, 7, 0, 10), (0, 1, 0, 0, 11),
         (0, 9, 9, 0, 9), (1, 9, 9, 9, 9), (1, 1, 0, 0, 1), (1, 4, 7, 5, 3), (1, 0, 0, 5, 11),
         (0, 0, 7, 0, 0)]
write("colours_to_value", [bytes(p) for p in picks])
