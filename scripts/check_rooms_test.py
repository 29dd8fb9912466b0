#!/usr/bin/env python3
"""check_rooms.py on small trees written for each case: passes rooms in layers,
names both files of two rooms that include each other, and finds a longer ring.
"""
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

CHECK = Path(__file__).resolve().parent / "check_rooms.py"


class CheckRooms(unittest.TestCase):
    def check(self, files):
        with tempfile.TemporaryDirectory() as root:
            for name, text in files.items():
                path = Path(root) / name
                path.parent.mkdir(parents=True, exist_ok=True)
                path.write_text(text)
            run = subprocess.run([sys.executable, str(CHECK), root], capture_output=True,
                                 text=True)
            return run.returncode, run.stdout + run.stderr

    def test_layers_pass(self):
        code, out = self.check({
            "core/sum.h": "#pragma once\n",
            "core/sum.cpp": '#include "sum.h"\n',
            # A test helper in the room it inspects, used from a room above.
            "core/testing/oracle.h": '#include "core/sum.h"\n',
            "window/page.cpp": '#include "core/sum.h"\n#include <core/ignored.h>\n',
            "window/page_test.cpp": '#include "core/testing/oracle.h"\n'
                                    '#include "window/page.h"\n',
            # Neither a commented include nor a build tree counts.
            "core/old.cpp": '// #include "window/page.h"\n',
            "build/gen/core_autogen.cpp": '#include "window/page.h"\n',
            "out/CMakeCache.txt": "",
            "out/core_autogen.cpp": '#include "window/page.h"\n',
            "window/out.cpp": '#include "out/core_autogen.h"\n',
        })
        self.assertEqual(code, 0, out)
        self.assertEqual(out, "")

    def test_two_rooms_including_each_other_are_named_with_their_files(self):
        code, out = self.check({
            "core/sum.cpp": '#include "core/sum.h"\n',
            "core/sum_test.cpp": '#include "helpers/oracle.h"\n',
            "helpers/oracle.h": '  #  include "core/sum.h"\n',
            "helpers/more.h": '#include "core/sum.h"\n',
        })
        self.assertEqual(code, 1, out)
        self.assertIn("core/ and helpers/ include each other", out)
        self.assertIn('core/sum_test.cpp includes "helpers/oracle.h"', out)
        self.assertIn('helpers/more.h includes "core/sum.h" (and 1 more)', out)

    def test_a_ring_of_three_rooms(self):
        code, out = self.check({
            "a/x.cpp": '#include "b/y.h"\n',
            "b/y.cpp": '#include "c/z.h"\n',
            "c/z.cpp": '#include "a/x.h"\n',
        })
        self.assertEqual(code, 1, out)
        self.assertIn("a/ -> b/ -> c/ -> a/ is a ring", out)
        self.assertIn('c/z.cpp includes "a/x.h"', out)
        self.assertNotIn("include each other", out)


if __name__ == "__main__":
    unittest.main()
