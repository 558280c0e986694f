#!/usr/bin/env python3
"""Checks of the layer checker on a small tree: python3 tools/test_check_layers.py"""

import contextlib
import io
import os
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True  # keep the source tree free of __pycache__
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_layers  # noqa: E402

# Includes that keep to the rules, one file each: the checker must pass them all.
ALLOWED = {
    "engine/core/Object.h": '#include <vector>\n#include "engine/core/Ref.h"\n',
    "engine/core/Ref.h": "#pragma once\n",
    "engine/backend/sdl/Window.h": "#include <SDL.h>\n#include <SDL2/SDL_image.h>\n",
    "game/shop/Shop.cpp": '#include "engine/core/Object.h"\n#include "game/data/Data.h"\n'
    '#include "game/service/Slot.h"\n',
    "game/data/Data.h": "#pragma once\n// #include <SDL.h>  (a comment, not an include)\n",
    "scenes/Title.cpp": '#include "game/shop/Shop.h"\n#include "engine/ui/Image.h"\n',
    "app/App.cpp": '#include "scenes/Title.h"\n#include <SDL.h>\n'
    '#include "engine/backend/sdl/Window.h"\n',
    "tests/sdl/RenderTest.cpp": '#include <SDL2/SDL.h>\n#include "engine/backend/sdl/Window.h"\n',
    "tests/app/AppTest.cpp": '#include "app/App.h"\n',
    "bench/BareQuads.h": '#include "SDL.h"\n',
    "engine/backend/web/Browser.cpp": '#include <emscripten.h>\n#include <emscripten/html5.h>\n',
    "app/Web.cpp": '#include "engine/backend/web/Browser.h"\n',
}

# One include that breaks a rule per file, with the line the checker must name.
OFFENCES = [
    ("engine/ui/Image.cpp", '#include "engine/ui/Image.h"\n#include "game/data/Data.h"\n', 2),
    ("engine/audio/Mixer.h", "#pragma once\n#include <scenes/Title.h>\n", 2),
    ("engine/res/Res.cpp", '#include "app/App.h"\n', 1),
    ("engine/net/Net.cpp", '#include "../../game/data/Data.h"\n', 1),  # found beside the file
    ("game/widgets/Blink.cpp", '#include "scenes/Title.h"\n', 1),
    ("game/sound/Sound.h", '#include "engine/core/Object.h"\n  #  include "app/App.h"\n', 2),
    ("scenes/Shop.cpp", '#include "game/shop/Shop.h"\n#include "app/Config.h"\n', 2),
    ("game/ads/Ads.cpp", "#include <SDL.h>\n", 1),
    ("engine/ui/Font.cpp", '#include "SDL_ttf.h"\n', 1),
    ("engine/backend/headless/Run.cpp", "#include <SDL2/SDL.h>\n", 1),
    ("tests/game/ShopTest.cpp", '#include "engine/backend/sdl/Window.h"\n', 1),
    ("tests/support/Png.h", "#include <SDL2/SDL_image.h>\n", 1),
    ("engine/net/Online.cpp", "#include <emscripten.h>\n", 1),
    ("app/Loop.cpp", "#include <emscripten/html5.h>\n", 1),
    ("game/shop/Save.cpp", '#include "engine/backend/web/Browser.h"\n', 1),
    ("game/service/Slot.cpp", '#include "game/service/Floor.h"\n#include "game/shop/Shop.h"\n', 2),
]


def write_tree(root, files):
    for rel, text in files:
        path = os.path.join(root, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)


class LayerChecker(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.root = self.dir.name
        write_tree(self.root, ALLOWED.items())

    def tearDown(self):
        self.dir.cleanup()

    def run_main(self):
        out = io.StringIO()
        with contextlib.redirect_stdout(out), contextlib.redirect_stderr(io.StringIO()):
            code = check_layers.main(["check_layers.py", self.root])
        return code, out.getvalue().splitlines()

    def test_a_tree_that_keeps_the_rules_passes(self):
        self.assertEqual(self.run_main(), (0, []))

    def test_each_rule_is_caught_naming_file_and_line(self):
        for rel, text, line in OFFENCES:
            with self.subTest(rel):
                write_tree(self.root, [(rel, text)])
                code, lines = self.run_main()
                self.assertEqual(code, 1)
                self.assertEqual(len(lines), 1, lines)
                self.assertTrue(lines[0].startswith(f"{rel}:{line}: includes "), lines[0])
                os.remove(os.path.join(self.root, rel))

    def test_every_offence_of_a_tree_is_listed(self):
        write_tree(self.root, [(rel, text) for rel, text, _ in OFFENCES])
        code, lines = self.run_main()
        self.assertEqual(code, 1)
        self.assertEqual(
            sorted(line.split(": ")[0] for line in lines),
            sorted(f"{rel}:{number}" for rel, _, number in OFFENCES),
        )

    def test_a_build_tree_inside_the_source_is_not_read(self):
        write_tree(self.root, [("build/CMakeCache.txt", ""), ("build/game/x.cpp", "#include <SDL.h>\n")])
        self.assertEqual(self.run_main(), (0, []))

    def test_a_missing_root_is_one_line_and_exit_2(self):
        err = io.StringIO()
        with contextlib.redirect_stderr(err):
            code = check_layers.main(["check_layers.py", os.path.join(self.root, "nope")])
        self.assertEqual(code, 2)
        self.assertIn("no such folder", err.getvalue())


if __name__ == "__main__":
    unittest.main()
