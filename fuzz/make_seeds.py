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

# SMD markings: each code's forms, the edges of its reach, and hostile texts.
markings = [
    "472", "4R7", "R47", "R05", "100", "109", "000", "0", "0000", "1002", "4701", "10R0", "R047",
    "01C", "67B", "68X", "68S", "01Y", "01R", "10R", "96F", "01Z", "4r7", "01c", " 472\t", "",
    " ", "R", "RR", "1R2R", "99Z", "97A", "00A", "047", "04R7", "R00", "4 7 2", "47200",
    "\uff11\uff12\uff13", "4.7k", "4k7", "0.047", "97.6M", "999G", "1e12", "-4.7", "4" * 300,
]
write("smd_marking", [m.encode() for m in markings] + [b"\xff\xfe\xfd", b"47\x002"])

# The Standard Values page: series, tolerance and temperature-coefficient items,
# picked bands (0: none; odd: 2 digits, even: 3, then five band bytes), the value
# entry, NUL, the SMD marking.
def page(value, marking="", series=3, tolerance=2, tc=1, picked=None):
    head = bytes([series & 0xFF, tolerance & 0xFF, tc & 0xFF])
    head += bytes([0]) if picked is None else bytes([picked[0]]) + bytes(picked[1:])
    return head + value.encode() + b"\0" + marking.encode()

page_inputs = [
    page("4.8k", "472"), page("4.7k"), page("4700", series=5), page("4.87k", "67B"),
    page("3k3", series=2, tolerance=10), page("9.2", series=6, tolerance=4),
    page("49.9", "68X", series=5, tolerance=5), page("0.47", "R47", tolerance=0),
    page("2.2M", series=1, tolerance=1), page("1G"), page("0", "000"), page("0.001"),
    page("1e400"), page("-4.7k"), page("-0"), page("", "1002"), page("abc", "01C"),
    page("10k", tolerance=4), page("10k", picked=(2, 1, 0, 0, 2, 1)),
    page("10k", picked=(1, 1, 0, 3, 13, 13)), page("9.76", series=5), page("9.1"),
    page("1.0"), page("4.70001k"), page("9" * 60, series=6), page("4k7", series=-1, tolerance=99, tc=-128),
    page("1e-400", "R"), page("100G"), page("\U0001f525", "\U0001f525"),
]
write("standard_values", page_inputs)

# Codes of any bands: the count of bands, each colour plus 2 (1: -1, 14: no band, 15:
# pink, 16: one past), then a value as the entry reads it.
def code(colours, value=""):
    return bytes([len(colours)] + [c + 2 for c in colours]) + value.encode()

code_inputs = [
    code([1, 0, 0, 2, 1]), code([1, 2, 0, 0, 1]), code([4, 7, 2, 10]), code([1, 0, 2]),
    code([4, 7, 11]), code([4, 7, 13, 10]), code([1, 0, 0, 13, 1]), code([1, 0, 0, 2, 1, 2]),
    code([1, 0, 2, 9]), code([1, 0, 1, 1]), code([7, 8, 0, 8]), code([2, 2, 2, 2]), code([0]),
    code([2]), code([10, 2, 2, 10]), code([1, 0]), code([1, 0, 12, -1]), code([], "0.047"),
    code([], "4.7k"), code([], "99G"), code([], "100G"), code([], "0.0047"), code([], "475"),
    code([0], "0"), code([4, 7, 12, 10], "1e-400"), code([9, 9, 9, 9, 8, 8, 14], "1e400"),
]
write("code_reading", code_inputs)

# Command lines: the arguments after the program's name, each ended by a NUL byte.
def command_line(*arguments):
    return b"\0".join(a.encode() for a in arguments)

write("command_line", [
    command_line("bands", "4k7", "--json"), command_line("bands", "4.75k", "--tolerance", "1%", "--json"),
    command_line("value", "yellow", "violet", "red", "gold", "--json"),
    command_line("value", "brown, black, black, red, brown", "--json"),
    command_line("value", "ORANGE orange Black brown Grey red"), command_line("series", "4800", "--json"),
    command_line("series", "4k7", "--series=E96", "--tolerance", "0.25%", "--json"),
    command_line("smd", "01C", "--json"), command_line("smd", "4R7"), command_line("open", "4k7"),
    command_line("open", "yellow", "violet", "red", "gold"), command_line("--help"),
    command_line("bands", "--help"), command_line("--version"), command_line("bands", "--", "-4k7"),
    command_line("bands", "1e41", "--json"), command_line("value", "gelb", "violett", "rot", "gold"),
    command_line("bands", "\u00b14,7 k\u03a9", "--tolerance", "\u00b120 %"),
    command_line("series", "0", "--json"), command_line("bands", "4k7", "--series", "E12"),
    command_line("smd", "\xff\xfe"), command_line(""), command_line("frobnicate", "-x"),
])

# Combinations: a byte of flags (most parts - 1 in the low two bits, 4: CSV, 8: dividers
# too), then the target, the divider's Vin and the list of parts, a line each.
def combination(flags, target, vin, parts):
    return bytes([flags]) + "\n".join([target, vin] + parts).encode()

e12 = ["10", "12", "15", "18", "22", "27", "33", "39", "47", "56", "68", "82"]
decades = [v + s for s in ("", "0", "k", "0k") for v in e12]
combination_inputs = [
    combination(3, "1k234", "", decades), combination(11, "3.3", "12", decades),
    combination(3, "0", "0", decades), combination(3, "-5", "-12", ["-1", "0", "abc", "1k"]),
    combination(3, "1e12", "1e13", ["1e12", "1", "1e15", "1e16"]), combination(3, "", "", []),
    combination(15, "4,7k", "10", ["value;count", "4,7k;3", "\"1,000\";2", "x"]),
    combination(1, "12345.6789", "", [str(i) for i in range(1, 10001)]),
    combination(11, "777", "1000", [str(i * 7 % 9973 + 1) + "R5" for i in range(10000)]),
    combination(3, "100", "", ["100"] * 10000),
    combination(11, "1.5", "3", ["1", "2", "1", "1e-7", "1e-6"]),
]
write("combinations", combination_inputs)

# Desktop-search queries: values, colours, requests for parts and dividers, in English and
# German, and queries meant for other searches.
write("search_query", [q.encode() for q in [
    "4k7", "4.7 kΩ", "4700", "47", "yellow violet red gold", "gelb, violett, rot, gold",
    "brown black black red brown", "combine 1k234", "make 1.234 kΩ", "1k234 from E96",
    "1k234 e12", "divider 12 3.3", "divider 12V 3.3V from E12", "12V to 3.3V",
    "kombiniere 1k234 aus E12", "Teiler 12 V nach 3.3 V", "combine -5", "combine 0",
    "divider 3.3 12", "12V to 0V", "combine 1e12 from E192", "2023 tax return",
    "yellow submarine",
]])
