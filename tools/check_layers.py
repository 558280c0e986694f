#!/usr/bin/env python3
"""Checks the layers' include boundaries: python3 tools/check_layers.py [ROOT]

An include only points down: engine/ includes nothing from game/, scenes/ or app/; game/
nothing from scenes/ or app/; scenes/ nothing from app/. SDL's headers are included only in
engine/backend/sdl/, app/, tests/sdl/ and bench/, and so are the SDL backend's own headers
(they hand out SDL's types). Emscripten's headers are included only in engine/backend/web/,
whose own headers only app/ includes. Within game/, the service pieces reach the shop only through the
floor's interface, so game/service/ includes nothing from game/shop/. Prints one line per offending include
(file:line: what and which rule) and exits 1; exits 0 when the tree keeps to the rules.
"""

import os
import re
import sys

SOURCE_SUFFIXES = (".h", ".hpp", ".hh", ".c", ".cc", ".cpp", ".cxx", ".inl")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')

# The top folders that a file of each layer must not include from.
FORBIDDEN = {
    "engine": ("game", "scenes", "app"),
    "game": ("scenes", "app"),
    "scenes": ("app",),
}
# Folders inside a layer that must not include from a sibling folder.
FORBIDDEN_BELOW = {
    "game/service/": ("game/shop/",),
}
# Where SDL may be included: the backend that wraps it and what stands on top of or beside it.
SDL_ALLOWED = ("engine/backend/sdl/", "app/", "tests/sdl/", "bench/")
# Emscripten's headers only in the browser backend; its own headers only there and in app/.
WEB_ALLOWED = ("engine/backend/web/",)
WEB_BACKEND_ALLOWED = ("engine/backend/web/", "app/")


def source_files(root):
    """Every C/C++ file below root, but hidden folders and build trees."""
    for folder, dirs, files in os.walk(root):
        dirs[:] = sorted(
            d
            for d in dirs
            if not d.startswith(".")
            and not os.path.exists(os.path.join(folder, d, "CMakeCache.txt"))
        )
        for name in sorted(files):
            if name.endswith(SOURCE_SUFFIXES):
                yield os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/")


def included_path(root, rel, quote, name):
    """The included file as a path from root: a quoted include found beside the file is that
    file (as the compiler finds it first); otherwise the name is taken from the root."""
    if quote == '"':
        beside = os.path.normpath(os.path.join(os.path.dirname(rel), name))
        if not beside.startswith("..") and os.path.exists(os.path.join(root, beside)):
            return beside.replace(os.sep, "/")
    return os.path.normpath(name).replace(os.sep, "/")


def check_file(root, rel):
    """The offences of one file, as (line number, message)."""
    layer = rel.split("/", 1)[0]
    found = []
    try:
        with open(os.path.join(root, rel), encoding="utf-8", errors="replace") as f:
            lines = f.readlines()
    except OSError as e:
        return [(0, f"cannot read: {e.strerror}")]
    for number, line in enumerate(lines, 1):
        m = INCLUDE.match(line)
        if not m:
            continue
        quote, name = m.groups()
        shown = f"{quote}{name}{'>' if quote == '<' else quote}"
        path = included_path(root, rel, quote, name)
        if (name.startswith("SDL") or path.startswith(SDL_ALLOWED[0])) and not rel.startswith(
            SDL_ALLOWED
        ):
            found.append((number, f"includes {shown}: SDL only in {', '.join(SDL_ALLOWED)}"))
            continue
        if name.startswith("emscripten") and not rel.startswith(WEB_ALLOWED):
            found.append((number, f"includes {shown}: emscripten only in {WEB_ALLOWED[0]}"))
            continue
        if path.startswith(WEB_ALLOWED[0]) and not rel.startswith(WEB_BACKEND_ALLOWED):
            found.append((number, f"includes {shown}: the web backend only in "
                                  f"{', '.join(WEB_BACKEND_ALLOWED)}"))
            continue
        target = path.split("/", 1)[0]
        if target in FORBIDDEN.get(layer, ()):
            found.append((number, f"includes {shown}: {layer}/ must not include from {target}/"))
            continue
        for folder, banned in FORBIDDEN_BELOW.items():
            hit = next((b for b in banned if rel.startswith(folder) and path.startswith(b)), None)
            if hit:
                found.append((number, f"includes {shown}: {folder} must not include from {hit}"))
    return found


def check_tree(root):
    """Every offence below root, as 'file:line: message' lines."""
    return [
        f"{rel}:{number}: {message}"
        for rel in source_files(root)
        for number, message in check_file(root, rel)
    ]


def main(argv):
    if len(argv) > 2 or (len(argv) == 2 and argv[1].startswith("-")):
        print("usage: check_layers.py [ROOT]", file=sys.stderr)
        return 2
    root = argv[1] if len(argv) == 2 else os.path.join(os.path.dirname(__file__), "..")
    if not os.path.isdir(root):
        print(f"check_layers: no such folder: {root}", file=sys.stderr)
        return 2
    offences = check_tree(root)
    for line in offences:
        print(line)
    if offences:
        print(f"check_layers: {len(offences)} include(s) cross a layer boundary", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
