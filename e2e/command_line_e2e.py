#!/usr/bin/env python3
"""End-to-end: the real program on the command line with no display at all (no DISPLAY,
no WAYLAND_DISPLAY, no platform chosen). Each command's JSON parses and holds what a
script reads; plain text, errors and exit statuses are as documented; and the program
never loads a graphical library to answer.

    command_line_e2e.py PROGRAM
"""
import json
import os
import subprocess
import sys

PROGRAM = sys.argv[1]
# No display of any kind, English texts.
ENV = {k: v for k, v in os.environ.items()
       if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE")}
ENV["LANGUAGE"] = "C"
failures = []


def run(*arguments, env=None):
    return subprocess.run([PROGRAM, *arguments], env=env or ENV, capture_output=True,
                          timeout=30, check=False)


def check(ok, what):
    if not ok:
        failures.append(what)
        print("FAILED:", what)


def answer(*arguments):
    """The JSON object a command prints, after checking it is one line alone."""
    result = run(*arguments, "--json")
    line = " ".join(arguments)
    check(result.returncode == 0, f"{line}: exit status {result.returncode}")
    check(result.stderr == b"", f"{line}: says {result.stderr!r} on standard error")
    out = result.stdout.decode()
    check(out.count("\n") == 1 and out.endswith("\n"), f"{line}: not one line: {out!r}")
    try:
        return json.loads(out)
    except json.JSONDecodeError as error:
        check(False, f"{line}: the JSON does not parse ({error}): {out!r}")
        return {}


check(answer("bands", "4k7") == {
    "value_ohms": "4700", "four_band": ["yellow", "violet", "red", "gold"],
    "five_band": ["yellow", "violet", "black", "brown", "gold"]}, "bands 4k7")
check(answer("value", "yellow", "violet", "red", "gold") == {
    "value_ohms": "4700", "tolerance_percent": "5", "tempco_ppm": None, "reversed": None},
    "value yellow violet red gold")
check(answer("series", "4800") == {
    "value_ohms": "4800", "series": "E24", "in_series": False, "also_in": [],
    "below": {"value_ohms": "4700", "percent": "-2.1"},
    "above": {"value_ohms": "5100", "percent": "6.3"},
    "range": {"low_ohms": "4560", "high_ohms": "5040"},
    "smd": {"three_digit": "482", "four_digit": "4801", "eia96": None}}, "series 4800")
check(answer("smd", "01C") == {"value_ohms": "10000", "code": "eia96"}, "smd 01C")

# The plain text, in the user's language.
plain = run("bands", "4k7")
check(plain.returncode == 0 and plain.stdout.decode().startswith("4.7 kΩ\n"),
      f"bands 4k7 prints {plain.stdout!r}")
german = run("bands", "4k7", env={**ENV, "LANGUAGE": "de"})
check("gelb, violett, rot, gold" in german.stdout.decode(),
      f"bands 4k7 in German prints {german.stdout!r}")

# Refusals: 1 for input that cannot be read, 2 for a usage error; a message, no answer.
for arguments, status in [(("bands", "abc"), 1), (("smd", "xyz"), 1),
                          (("value", "red", "purple", "red"), 1), (("frobnicate",), 2),
                          (("bands",), 2), (("bands", "4k7", "--no-such-option"), 2),
                          (("bands", "\udcff\udcfe"), 1),
                          # The window, asked for where there is no display to show it on.
                          ((), 1), (("open", "4k7"), 1), (("open", "--combinations", "1k234"), 1)]:
    encoded = [os.fsencode(a) for a in arguments]
    result = subprocess.run([PROGRAM, *encoded], env=ENV, capture_output=True, timeout=30,
                            check=False)
    check(result.returncode == status and result.stdout == b"" and
          result.stderr.startswith(b"chromohm: "),
          f"{arguments}: status {result.returncode}, out {result.stdout!r}, "
          f"err {result.stderr!r}")

# The command line needs QtCore alone: the dynamic loader never opens QtGui, QtWidgets,
# a platform plugin or the window module.
traced = run("bands", "4k7", env={**ENV, "LD_DEBUG": "files"})
loaded = [line for line in traced.stderr.decode(errors="replace").splitlines()
          if "calling init:" in line]
check(loaded != [], "LD_DEBUG=files listed no library")
for library in ("libQt6Gui", "libQt6Widgets", "platforms/", "chromohm_window"):
    check(not any(library in line for line in loaded),
          f"bands 4k7 loads {library}: " + "; ".join(l for l in loaded if library in l))

if failures:
    sys.exit(1)
print("the command line answers without a display")
