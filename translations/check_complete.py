#!/usr/bin/env python3
"""Checks that every .ts file is complete for the sources as they are now.

Runs lupdate, as `update_translations` does, on a copy of each .ts file, then
fails when a message of the copy is unfinished (new in the sources, or changed
there since it was translated), obsolete or vanished (no longer in the sources),
or has an empty translation. The .ts files themselves are left as they are.
"""
import argparse
import shlex
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

PROBLEMS = {
    "unfinished": "not translated, or the English changed since",
    "obsolete": "no longer in the sources",
    "vanished": "no longer in the sources",
}


def problems_in(ts: Path):
    """(context, source, what is wrong) for each message that is not ready."""
    found = []
    for context in ET.parse(ts).getroot().iter("context"):
        name = context.findtext("name", "")
        for message in context.iter("message"):
            source = message.findtext("source", "")
            translation = message.find("translation")
            if translation is None:
                found.append((name, source, "no translation element"))
                continue
            kind = translation.get("type")
            if kind in PROBLEMS:
                found.append((name, source, f'type="{kind}": {PROBLEMS[kind]}'))
            elif message.get("numerus") == "yes":
                forms = translation.findall("numerusform")
                if not forms or any(not (f.text or "").strip() for f in forms):
                    found.append((name, source, "a plural form is empty"))
            elif not (translation.text or "").strip():
                found.append((name, source, "empty translation"))
    return found


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--lupdate", required=True)
    parser.add_argument("--sources", required=True, help="lupdate's list file (@file)")
    parser.add_argument("--options", default="", help="lupdate's options, in one argument")
    parser.add_argument("ts", nargs="+", type=Path)
    args = parser.parse_args()

    failed = False
    with tempfile.TemporaryDirectory(prefix="ts-check-") as scratch:
        for ts in args.ts:
            if not ts.is_file():
                print(f"{ts}: missing")
                failed = True
                continue
            copy = Path(scratch) / ts.name
            shutil.copyfile(ts, copy)
            run = subprocess.run(
                [args.lupdate, *shlex.split(args.options), f"@{args.sources}", "-ts", str(copy)],
                capture_output=True, text=True)
            if run.returncode != 0:
                print(f"{ts}: lupdate failed ({run.returncode})\n{run.stdout}{run.stderr}")
                failed = True
                continue
            problems = problems_in(copy)
            count = sum(1 for c in ET.parse(copy).getroot().iter("message"))
            if problems:
                failed = True
                print(f"{ts.name}: {len(problems)} of {count} messages not ready:")
                for context, source, what in problems:
                    print(f"  [{context}] {source!r}: {what}")
            else:
                print(f"{ts.name}: {count} messages, all translated")
    if failed:
        print("Update the .ts files (cmake --build BUILD --target update_translations), then"
              " translate what is unfinished with linguist and delete what is vanished.")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
