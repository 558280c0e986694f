#!/usr/bin/env python3
"""The balance table: the autoplay over twelve seeds, stage by stage, and the fitting of the stage
targets to a curve of stage times.

  tools/balance/balance.py table [--no-levelling]     the table of docs/performance.md
  tools/balance/balance.py fit FIRST MINUTES...       bisect the targets of stages FIRST on

The game runs from a copy of the build's assets (build/assets) with the targets written into its
Story table; the repository's own table is never touched. `fit 4 13 18 25 31.5 41.5` fits stages 4
to 8 towards those mean minutes over seeds 1-12 and prints the targets to write into
assets/master/Story.json.
"""
import argparse
import json
import math
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
BINARY = os.path.join(ROOT, "build", "succubus-cafe")
STAGES = 8  # stages 1..8 (ids 2..9) have targets; id 10 is the end
JOBS = 6  # other builds share the machine


def authored():
    with open(os.path.join(ROOT, "assets", "master", "Story.json"), encoding="utf-8") as f:
        return json.load(f)


def targets_of(rows):
    return [next(r["money"] for r in rows if r["id"] == k + 2) for k in range(STAGES)]


class Game:
    def __init__(self):
        self.dir = tempfile.mkdtemp(prefix="balance-")
        self.assets = os.path.join(self.dir, "assets")
        shutil.copytree(os.path.join(ROOT, "build", "assets"), self.assets)
        self.rows = authored()

    def close(self):
        shutil.rmtree(self.dir, ignore_errors=True)

    def write(self, targets):
        rows = json.loads(json.dumps(self.rows))
        for r in rows:
            if 2 <= r["id"] <= STAGES + 1:
                r["money"] = int(targets[r["id"] - 2])
        with open(os.path.join(self.assets, "master", "Story.json"), "w", encoding="utf-8") as f:
            json.dump(rows, f, ensure_ascii=False)

    def run(self, seed, extra):
        out = subprocess.run([BINARY, "--autoplay", "--headless", "--seed", str(seed), *extra],
                             capture_output=True, text=True,
                             env=dict(os.environ, SUCCUBUS_ASSETS=self.assets)).stdout
        times = {}
        for m in re.finditer(r"stage (\d) \(id \d+\): (\d+):(\d+) game time", out):
            times[int(m.group(1))] = int(m.group(2)) * 60 + int(m.group(3))
        total = re.search(r"reached .*total (\d+):(\d+):(\d+)", out)
        if not total:
            sys.exit(f"seed {seed} did not reach the last stage:\n{out}")
        times["total"] = int(total.group(1)) * 3600 + int(total.group(2)) * 60 + int(total.group(3))
        return times

    def measure(self, targets, seeds, extra=()):
        self.write(targets)
        with ThreadPoolExecutor(JOBS) as pool:
            return list(pool.map(lambda s: self.run(s, extra), seeds))


def minutes(s):
    return f"{int(s) // 60}:{int(s) % 60:02d}"


def hours(s):
    s = int(s)
    return f"{s // 3600}:{s // 60 % 60:02d}:{s % 60:02d}"


def table(game, extra):
    runs = game.measure(targets_of(game.rows), range(1, 13), extra)
    for k in range(1, STAGES + 1):
        v = [r[k] for r in runs]
        print(f"| stage {k} (id {k + 1}) | {minutes(statistics.mean(v))} | {minutes(min(v))} – {minutes(max(v))} |")
    v = [r["total"] for r in runs]
    print(f"| to the last stage (id 10) | {hours(statistics.mean(v))} | {hours(min(v))} – {hours(max(v))} |")
    rising = sum(all(r[k + 1] > r[k] for k in range(1, STAGES)) for r in runs)
    print(f"every stage longer than the one before in {rising} of {len(runs)} runs")


def fit(game, first, goals):
    targets = targets_of(game.rows)
    for k, goal in zip(range(first - 1, STAGES), goals):
        lo, hi, t = targets[k - 1] if k else 1000, None, targets[k]
        for _ in range(12):
            trial = list(targets)
            trial[k] = t
            for j in range(k + 1, STAGES):  # later stages stay above it
                trial[j] = max(trial[j], trial[j - 1] * 1.3)
            mean = statistics.mean(r[k + 1] for r in game.measure(trial, range(1, 13))) / 60
            print(f"stage {k + 1}: {int(t)} G -> {mean:.2f} min", file=sys.stderr)
            if abs(mean - goal) / goal < 0.02:
                break
            lo, hi = (t, hi) if mean < goal else (lo, t)
            t = t * 2 if hi is None else math.sqrt(lo * hi)
        targets[k] = t
        for j in range(k + 1, STAGES):
            targets[j] = max(targets[j], targets[j - 1] * 1.3)
    print(json.dumps([int(round(x, -3)) for x in targets]))


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    sub = p.add_subparsers(dest="what", required=True)
    t = sub.add_parser("table")
    t.add_argument("--no-levelling", action="store_true")
    f = sub.add_parser("fit")
    f.add_argument("first", type=int)
    f.add_argument("minutes", type=float, nargs="+")
    a = p.parse_args()
    game = Game()
    try:
        if a.what == "table":
            table(game, ("--no-levelling",) if a.no_levelling else ())
        else:
            fit(game, a.first, a.minutes)
    finally:
        game.close()


if __name__ == "__main__":
    main()
