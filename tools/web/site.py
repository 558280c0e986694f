#!/usr/bin/env python3
"""Writes the browser build's static site: python3 tools/web/site.py --assets DIR --game FILE.js
--page DIR --work DIR --out DIR

From the built assets: sprites as WebP, music and effects at a lower bitrate, the game's font cut down to
the characters the game can show; all of it in packs (web/packs.json) that the page fetches per
scene. Beside them the game's .js and .wasm, the page (web/), its manifest, icons drawn from the
app icon's SVG, and a service worker that knows every file. Conversions are cached in --work by
the source's content, so a rebuild converts only what changed.
"""

import argparse
import fnmatch
import hashlib
import json
import os
import shutil
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

WEBP_QUALITY = "85"
SOUND_QUALITY = "0"  # oggenc -q 0: about 64 kbit/s stereo, for the music and the effects
ICON_SIZES = (180, 192, 512)
FONT_FAMILY = "MotoyaLMaru"
# Besides every character of the game's own text: the printable ASCII range, the kana, the
# CJK and full-width punctuation, so that numbers and names the data makes up have glyphs too.
FONT_RANGES = ((0x20, 0x7E), (0xA0, 0xFF), (0x2010, 0x206F), (0x2190, 0x21FF), (0x2460, 0x24FF),
               (0x25A0, 0x26FF), (0x3000, 0x30FF), (0xFF00, 0xFFEF))
TEXT_SOURCES = ("assets/master", "game", "scenes", "engine", "app")


def fail(message):
    print(f"site: error: {message}", file=sys.stderr)
    sys.exit(1)


def digest(path):
    h = hashlib.sha256()
    with open(path, "rb") as f:
        for block in iter(lambda: f.read(1 << 20), b""):
            h.update(block)
    return h.hexdigest()


def run(args):
    result = subprocess.run(args, capture_output=True, text=True)
    if result.returncode != 0:
        fail(f"{' '.join(args[:2])} failed: {result.stderr.strip()[:300]}")


def converted(work, src, suffix, make):
    """The cached conversion of src (by content); make(src, out) writes it when missing."""
    out = os.path.join(work, "convert", digest(src) + suffix)
    if not os.path.exists(out):
        os.makedirs(os.path.dirname(out), exist_ok=True)
        tmp = out + ".tmp"
        make(src, tmp)
        os.replace(tmp, out)
    return out


def to_webp(src, out):
    run(["cwebp", "-quiet", "-q", WEBP_QUALITY, "-alpha_q", "90", "-m", "5", "-mt", src, "-o", out])


def to_small_ogg(src, out):
    decoded = out + ".wav"
    run(["oggdec", "-Q", "-o", decoded, src])
    run(["oggenc", "-Q", "-q", SOUND_QUALITY, "-o", out, decoded])
    os.remove(decoded)


def game_text(repo):
    """Every non-ASCII character in the game's data and code."""
    chars = set()
    for top in TEXT_SOURCES:
        for folder, _, files in os.walk(os.path.join(repo, top)):
            for name in files:
                if name.endswith((".json", ".cpp", ".h", ".txt")):
                    with open(os.path.join(folder, name), encoding="utf-8", errors="ignore") as f:
                        chars.update(c for c in f.read() if ord(c) > 0x7E)
    for low, high in FONT_RANGES:
        chars.update(chr(c) for c in range(low, high + 1))
    return "".join(sorted(chars))


def subset_font(repo, work):
    found = subprocess.run(["fc-match", "-f", "%{file}", FONT_FAMILY], capture_output=True,
                           text=True).stdout.strip()
    if not found or not os.path.exists(found):
        fail(f"the font {FONT_FAMILY} is not installed (package fonts-motoya-l-maruberi)")
    text = game_text(repo)
    key = hashlib.sha256((digest(found) + text).encode()).hexdigest()
    out = os.path.join(work, "convert", key + ".ttf")
    if not os.path.exists(out):
        os.makedirs(os.path.dirname(out), exist_ok=True)
        text_file = out + ".txt"
        with open(text_file, "w", encoding="utf-8") as f:
            f.write(text)
        run(["pyftsubset", found, f"--text-file={text_file}",
             f"--output-file={out}.tmp", "--layout-features=*", "--notdef-outline"])
        os.replace(out + ".tmp", out)
        os.remove(text_file)
    return out


def site_files(assets, repo, work):
    """(path in the game's asset root, file to ship) for every asset, converted."""
    jobs = []
    for folder, _, files in os.walk(assets):
        for name in sorted(files):
            src = os.path.join(folder, name)
            rel = os.path.relpath(src, assets).replace(os.sep, "/")
            if rel.startswith("Sprites/") and rel.endswith(".png"):
                jobs.append((rel[:-4] + ".webp", src, ".webp", to_webp))
            elif rel.startswith("Audio/") and rel.endswith(".ogg"):
                jobs.append((rel, src, ".ogg", to_small_ogg))
            else:
                jobs.append((rel, src, None, None))
    with ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        shipped = list(pool.map(
            lambda j: (j[0], converted(work, j[1], j[2], j[3]) if j[3] else j[1]), jobs))
    shipped.append(("Fonts/GameFont.ttf", subset_font(repo, work)))
    return sorted(shipped)


def write_packs(files, plan, out):
    """Writes packs/NAME-HASH.bin (the files one after another) and returns the index."""
    members = {p["name"]: [] for p in plan["packs"]}
    for rel, path in files:
        pack = next((p["name"] for p in plan["packs"]
                     if any(fnmatch.fnmatchcase(rel, m) for m in p["match"])), None)
        if pack is None:
            fail(f"no pack takes {rel}: the last pack in web/packs.json should match '*'")
        members[pack].append((rel, path))
    os.makedirs(os.path.join(out, "packs"), exist_ok=True)
    index = {"packs": {}, "order": [p["name"] for p in plan["packs"]], "scenes": plan["scenes"]}
    for name, entries in members.items():
        blob = bytearray()
        listing = []
        for rel, path in entries:
            with open(path, "rb") as f:
                data = f.read()
            listing.append([rel, len(blob), len(data)])
            blob += data
        url = f"packs/{name}-{hashlib.sha256(blob).hexdigest()[:12]}.bin"
        with open(os.path.join(out, url), "wb") as f:
            f.write(blob)
        index["packs"][name] = {"url": url, "bytes": len(blob), "files": listing}
    for scene, packs in plan["scenes"].items():
        for p in packs:
            if p not in members:
                fail(f"scene {scene} needs the pack {p}, which web/packs.json does not make")
    return index


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    for arg in ("--assets", "--game", "--page", "--work", "--out"):
        ap.add_argument(arg, required=True)
    ap.add_argument("--art-svg", help="the art tool's SVG folder, for the icons")
    a = ap.parse_args()
    repo = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    with open(os.path.join(a.page, "packs.json"), encoding="utf-8") as f:
        plan = json.load(f)

    if os.path.isdir(a.out):
        shutil.rmtree(a.out)
    os.makedirs(a.out)
    files = site_files(a.assets, repo, a.work)
    index = write_packs(files, plan, a.out)

    game_js = a.game
    game_wasm = os.path.splitext(game_js)[0] + ".wasm"
    for src in (game_js, game_wasm):
        shutil.copy(src, os.path.join(a.out, os.path.basename(src)))
    index["wasm"] = {"url": os.path.basename(game_wasm), "bytes": os.path.getsize(game_wasm)}
    index["script"] = os.path.basename(game_js)
    with open(os.path.join(a.out, "packs.json"), "w", encoding="utf-8") as f:
        json.dump(index, f, separators=(",", ":"))

    for name in ("index.html", "game.js", "manifest.webmanifest"):
        shutil.copy(os.path.join(a.page, name), os.path.join(a.out, name))
    icon_svg = os.path.join(a.art_svg or "", "UI", "AppIcon.svg")
    if not os.path.exists(icon_svg):
        fail(f"no app icon drawing at {icon_svg}")
    for size in ICON_SIZES:
        run(["rsvg-convert", "-w", str(size), "-h", str(size), icon_svg, "-o",
             os.path.join(a.out, f"icon-{size}.png")])

    # The service worker caches the shell and the boot pack on install and every other file as
    # it is first fetched; a new build is a new cache (its name is the site's hash).
    shell = ["./", "index.html", "game.js", "manifest.webmanifest", "packs.json", index["script"],
             index["wasm"]["url"], index["packs"]["boot"]["url"]] + [
                 f"icon-{s}.png" for s in ICON_SIZES]
    version = hashlib.sha256()
    for rel in sorted(shell[1:]):
        version.update(rel.encode())
        version.update(digest(os.path.join(a.out, rel)).encode())
    with open(os.path.join(a.page, "sw.js"), encoding="utf-8") as f:
        worker = f.read()
    worker = worker.replace("__VERSION__", version.hexdigest()[:16])
    worker = worker.replace("__SHELL__", json.dumps(shell))
    with open(os.path.join(a.out, "sw.js"), "w", encoding="utf-8") as f:
        f.write(worker)

    sizes = {name: p["bytes"] for name, p in index["packs"].items()}
    total = sum(os.path.getsize(os.path.join(d, n)) for d, _, ns in os.walk(a.out) for n in ns)
    print("site: " + ", ".join(f"{n} {b / 1e6:.1f} MB" for n, b in sizes.items()) +
          f"; wasm {index['wasm']['bytes'] / 1e6:.1f} MB; whole site {total / 1e6:.1f} MB")


if __name__ == "__main__":
    main()
