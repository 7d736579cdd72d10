"""The include check on small trees: it names each include against the direction by file and
line, and refuses a list whose folder uses one listed after it or a game folder left out."""
import pathlib
import subprocess
import sys
import tempfile
import unittest

CHECK = sys.argv.pop(1)

TABLE = """\
# wopple_game_folder(panels USES track) in a comment is no entry
wopple_game_folder(shared)
wopple_game_folder(core USES shared)
wopple_game_folder(panels
  USES shared core)
"""


def run(files):
    """Writes the tree, runs the check on it: (exit status, lines printed)."""
    with tempfile.TemporaryDirectory() as root:
        src = pathlib.Path(root)
        for name, text in files.items():
            (src / name).parent.mkdir(parents=True, exist_ok=True)
            (src / name).write_text(text)
        out = subprocess.run([sys.executable, CHECK, str(src)], capture_output=True, text=True)
        return out.returncode, [line.replace(str(src) + "/", "") for line in out.stdout.splitlines()]


class IncludeCheck(unittest.TestCase):
    def test_includes_down_the_list_pass(self):
        code, _ = run({
            "CMakeLists.txt": TABLE,
            "shared/State.h": '#include <vector>\n#include "platform/engine/World.h"\n',
            "core/Run.cpp": '#include "core/Run.h"\n#include "shared/State.h"\n',
            "panels/Menu.cpp": '#include "core/Run.h"\n#include "shared/State.h"\n',
            "platform/engine/World.h": '#include "platform/engine/Math.h"\n',
            "app/main.cpp": '#include "panels/Menu.h"\n#include "app/Options.h"\n',
        })
        self.assertEqual(code, 0)

    def test_each_include_against_the_direction_is_named_by_file_and_line(self):
        cases = [  # (file, text, the line it names)
            ("core/Run.cpp", '#include "core/Run.h"\n#include "panels/Menu.h"\n',
             'core/Run.cpp:2: #include "panels/Menu.h"  (core uses shared)'),
            ("shared/State.h", '#pragma once\n# include <core/Run.h>\n',
             'shared/State.h:2: # include <core/Run.h>  (shared uses no game folder)'),
            ("platform/engine/World.h", '#include "shared/State.h"\n',
             'platform/engine/World.h:1: #include "shared/State.h"  (platform uses no game folder)'),
            ("panels/Menu.cpp", '#include "app/GameRuntime.h"\n',
             'panels/Menu.cpp:1: #include "app/GameRuntime.h"  (panels uses core, shared)'),
        ]
        for name, text, named in cases:
            with self.subTest(name):
                code, lines = run({"CMakeLists.txt": TABLE, name: text})
                self.assertEqual(code, 1)
                self.assertEqual(lines[0], named)
                self.assertEqual(len(lines), 2, lines)  # the one offence and the count

    def test_a_list_that_reaches_up_or_leaves_a_folder_out_is_refused(self):
        code, lines = run({"CMakeLists.txt": "wopple_game_folder(core USES panels)\nwopple_game_folder(panels)\n",
                           "core/Run.cpp": '#include "panels/Menu.h"\n', "track/Diamond.cpp": ""})
        self.assertEqual(code, 1)
        self.assertIn("CMakeLists.txt: core uses panels, which is not listed before it", lines)
        self.assertIn("track: a folder of the game not listed in CMakeLists.txt", lines)


if __name__ == "__main__":
    unittest.main()
