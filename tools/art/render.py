#!/usr/bin/env python3
"""Turns one art source into one sprite PNG at its exact pixel size.

A source is either a plain SVG file (its root's width/height give the size) or a Python
generator that defines SIZE = (width, height) and build() -> SVG text. Generators may import
the shared drawing modules in assets/art/lib. The SVG is kept beside the build for inspection.

With --depfile the tool also writes a Makefile-style depfile for the build (Ninja, through CMake's
DEPFILE): the PNG depends on the source, on this tool and on every module of the lib folder that
was imported while the generator ran (directly or through other lib modules, also inside build()),
so touching one drawing module redraws only the sprites that use it.
"""
import argparse
import os
import runpy
import subprocess
import sys
import xml.etree.ElementTree as ET

# Never leave __pycache__ folders in the source tree.
sys.dont_write_bytecode = True


def fail(msg):
    print(f"art: {msg}", file=sys.stderr)
    sys.exit(1)


def px(value, what, source):
    try:
        number = float(str(value).removesuffix("px"))
    except ValueError:
        fail(f"{source}: {what} '{value}' is not a pixel size")
    if number <= 0 or number != int(number):
        fail(f"{source}: {what} '{value}' must be a positive whole number of pixels")
    return int(number)


def from_generator(path, lib):
    """Runs a generator: (SVG text, SIZE, the lib modules it imported, sorted)."""
    sys.path.insert(0, lib)
    module = runpy.run_path(path, run_name="sprite_source")
    if "SIZE" not in module or "build" not in module:
        fail(f"{path}: a generator must define SIZE and build()")
    text, size = module["build"](), tuple(module["SIZE"])
    # After build(): modules imported lazily inside functions count too.
    return text, size, lib_modules(lib)


def lib_modules(lib):
    """The files of the modules imported so far that lie in the folder lib."""
    root = os.path.realpath(lib)
    found = set()
    for mod in list(sys.modules.values()):
        file = getattr(mod, "__file__", None)
        if not file:
            continue
        real = os.path.realpath(file)
        if os.path.commonpath([root, real]) == root:
            found.add(os.path.abspath(file))
    return sorted(found)


def depfile_path(path):
    """One path escaped for a Makefile-style depfile, as GCC writes them (Ninja and CMake read it)."""
    if "\n" in path or "\r" in path:
        fail(f"{path!r}: a path with a line break cannot go into a depfile")
    out = []
    backslashes = 0
    for c in path:
        if c == "\\":
            backslashes += 1
            out.append(c)
            continue
        if c in " \t":
            out.append("\\" * backslashes + "\\" + c)  # double the backslashes before it, then escape
        elif c == "#":
            out.append("\\#")
        elif c == "$":
            out.append("$$")
        else:
            out.append(c)
        backslashes = 0
    return "".join(out)


def write_depfile(path, target, deps):
    """Writes 'target: dep dep ...' to path, replacing the old one only when complete."""
    os.makedirs(os.path.dirname(path) or ".", exist_ok=True)
    lines = [depfile_path(target) + ":"] + [" " + depfile_path(d) for d in deps]
    tmp = path + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        f.write(" \\\n".join(lines) + "\n")
    os.replace(tmp, path)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--source", required=True)
    ap.add_argument("--lib", required=True, help="folder of the shared drawing modules")
    ap.add_argument("--svg", required=True, help="where to keep the intermediate SVG")
    ap.add_argument("--png", required=True)
    ap.add_argument("--rsvg", default="rsvg-convert")
    ap.add_argument("--depfile", help="where to write the PNG's dependencies (Makefile syntax)")
    args = ap.parse_args()

    if args.source.endswith(".py"):
        text, size, modules = from_generator(args.source, args.lib)
    else:
        with open(args.source, encoding="utf-8") as f:
            text = f.read()
        size, modules = None, []

    try:
        root = ET.fromstring(text)
    except ET.ParseError as e:
        fail(f"{args.source}: not well-formed SVG: {e}")
    w = px(root.get("width"), "width", args.source)
    h = px(root.get("height"), "height", args.source)
    if size is not None and (w, h) != (px(size[0], "SIZE", args.source), px(size[1], "SIZE", args.source)):
        fail(f"{args.source}: SVG is {w}x{h} but SIZE says {size[0]}x{size[1]}")

    for out in (args.svg, args.png):
        os.makedirs(os.path.dirname(out) or ".", exist_ok=True)
    with open(args.svg, "w", encoding="utf-8") as f:
        f.write(text)
    tmp = args.png + ".tmp"
    r = subprocess.run([args.rsvg, "--format", "png", "-w", str(w), "-h", str(h), "-o", tmp, args.svg],
                       capture_output=True, text=True)
    if r.returncode != 0:
        if os.path.exists(tmp):
            os.remove(tmp)
        fail(f"{args.source}: rsvg-convert failed: {r.stderr.strip()}")
    # Replace only when done, so an interrupted build never leaves a half-written sprite.
    os.replace(tmp, args.png)
    if args.depfile:
        # Rewritten on every render, so an import added to a generator (or to a lib module) counts.
        deps = [os.path.abspath(args.source), os.path.abspath(__file__)] + modules
        write_depfile(args.depfile, os.path.abspath(args.png), deps)


if __name__ == "__main__":
    main()
