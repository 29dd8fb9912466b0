#!/usr/bin/env python3
"""check_complete.py against small .ts files: passes a complete one, names what is
wrong in the others, and leaves every .ts file as it was.

Usage: check_complete_test.py LUPDATE
"""
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

HERE = Path(__file__).resolve().parent
FIXTURES = HERE / "check_test"
LUPDATE = ""


class CheckComplete(unittest.TestCase):
    def check(self, ts_name):
        with tempfile.TemporaryDirectory() as scratch:
            lst = Path(scratch) / "sources.lst"
            lst.write_text(f"{FIXTURES / 'source.cpp'}\n")
            ts = FIXTURES / ts_name
            before = ts.read_bytes()
            run = subprocess.run(
                [sys.executable, str(HERE / "check_complete.py"), "--lupdate", LUPDATE,
                 "--sources", str(lst), "--options=-source-language en", str(ts)],
                capture_output=True, text=True)
            self.assertEqual(ts.read_bytes(), before, f"{ts_name} was changed")
            return run.returncode, run.stdout + run.stderr

    def test_complete_passes(self):
        code, out = self.check("complete_de.ts")
        self.assertEqual(code, 0, out)
        self.assertIn("2 messages, all translated", out)

    def test_new_and_removed_texts_fail(self):
        code, out = self.check("stale_de.ts")
        self.assertEqual(code, 1, out)
        self.assertIn("[demo] 'Added': type=\"unfinished\"", out)
        self.assertIn("[demo] 'Removed': type=\"vanished\"", out)
        self.assertNotIn("'Kept'", out)

    def test_empty_translation_fails(self):
        code, out = self.check("empty_de.ts")
        self.assertEqual(code, 1, out)
        self.assertIn("[demo] 'Added'", out)
        self.assertNotIn("'Kept'", out)


if __name__ == "__main__":
    LUPDATE = sys.argv.pop(1)
    unittest.main(verbosity=2)
