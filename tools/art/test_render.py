#!/usr/bin/env python3
"""Checks of the art tool's depfile: python3 tools/art/test_render.py

The build redraws a sprite when a file in its depfile changes, so the depfile must name exactly
the lib modules the generator imported (directly, through other lib modules, or inside build()).
"""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True  # keep the source tree free of __pycache__
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import render  # noqa: E402

TOOL = os.path.join(HERE, "render.py")
RSVG = os.environ.get("RSVG_CONVERT") or shutil.which("rsvg-convert")

LIB = {
    # a imports b at the top and c only inside a function; nobody imports unused.
    "a.py": "import b\n\ndef shape():\n    import c\n    return b.SQUARE + c.NOTHING\n",
    "b.py": "SQUARE = '<rect width=\"4\" height=\"4\"/>'\n",
    "c.py": "NOTHING = ''\n",
    "unused.py": "raise RuntimeError('never imported')\n",
}
GENERATOR = """import a

SIZE = (4, 4)


def build():
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4">{a.shape()}</svg>'
"""


def read_depfile(path):
    """(target, [deps]) from a depfile as render.py writes it (escaped spaces, one per line)."""
    with open(path, encoding="utf-8") as f:
        text = f.read().replace("\\\n", " ")
    tokens, cur, i = [], "", 0
    while i < len(text):
        ch = text[i]
        if ch == "\\" and i + 1 < len(text) and text[i + 1] in " #":
            cur += text[i + 1]
            i += 2
            continue
        if ch == "$" and text[i + 1:i + 2] == "$":
            cur += "$"
            i += 2
            continue
        if ch.isspace():
            if cur:
                tokens.append(cur)
            cur = ""
        else:
            cur += ch
        i += 1
    if cur:
        tokens.append(cur)
    assert tokens[0].endswith(":"), tokens
    return tokens[0][:-1], tokens[1:]


@unittest.skipUnless(RSVG, "rsvg-convert not found")
class Depfile(unittest.TestCase):
    def setUp(self):
        # A folder name with a space, so the escaping is exercised end to end.
        self.tmp = tempfile.mkdtemp(prefix="art test ")
        self.lib = os.path.join(self.tmp, "lib dir")
        os.mkdir(self.lib)
        for name, text in LIB.items():
            self.write(os.path.join(self.lib, name), text)
        self.gen = os.path.join(self.tmp, "Group", "Sprite.py")
        self.png = os.path.join(self.tmp, "out", "Sprite.png")
        self.dep = os.path.join(self.tmp, "out", "Sprite.d")

    def tearDown(self):
        shutil.rmtree(self.tmp)

    def write(self, path, text):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)

    def render(self, source):
        return subprocess.run(
            [sys.executable, "-S", "-B", TOOL, "--source", source, "--lib", self.lib,
             "--svg", os.path.join(self.tmp, "out", "Sprite.svg"), "--png", self.png,
             "--rsvg", RSVG, "--depfile", self.dep],
            capture_output=True, text=True)

    def lib_file(self, name):
        return os.path.join(self.lib, name)

    def test_names_exactly_the_imported_lib_modules(self):
        self.write(self.gen, GENERATOR)
        r = self.render(self.gen)
        self.assertEqual(r.returncode, 0, r.stderr)
        target, deps = read_depfile(self.dep)
        self.assertEqual(target, self.png)
        self.assertEqual(deps[:2], [self.gen, TOOL])
        self.assertEqual(sorted(deps[2:]), [self.lib_file(n) for n in ("a.py", "b.py", "c.py")])

    def test_a_new_import_is_picked_up(self):
        self.write(self.gen, "import b\nSIZE = (4, 4)\n\ndef build():\n"
                   "    return '<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" height=\"4\"/>'\n")
        self.assertEqual(self.render(self.gen).returncode, 0)
        self.assertEqual(read_depfile(self.dep)[1][2:], [self.lib_file("b.py")])
        self.write(self.gen, GENERATOR)
        self.assertEqual(self.render(self.gen).returncode, 0)
        self.assertEqual(len(read_depfile(self.dep)[1][2:]), 3)

    def test_a_failing_generator_fails_with_one_line(self):
        self.write(self.gen, "import a\nSIZE = (4, 4)\n")
        r = self.render(self.gen)
        self.assertEqual(r.returncode, 1)
        self.assertEqual(r.stderr.strip().splitlines(),
                         [f"art: {self.gen}: a generator must define SIZE and build()"])
        self.assertFalse(os.path.exists(self.png))
        self.assertFalse(os.path.exists(self.dep))

    def test_plain_svg_has_no_lib_modules(self):
        svg = os.path.join(self.tmp, "Group", "Plain.svg")
        self.write(svg, '<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"/>')
        self.assertEqual(self.render(svg).returncode, 0)
        self.assertEqual(read_depfile(self.dep)[1], [svg, TOOL])


class Escaping(unittest.TestCase):
    def test_make_specials_are_escaped(self):
        self.assertEqual(render.depfile_path("/a b/c#d/$e.py"), "/a\\ b/c\\#d/$$e.py")
        self.assertEqual(render.depfile_path("/plain/x.py"), "/plain/x.py")


if __name__ == "__main__":
    unittest.main()
