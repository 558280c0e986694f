#!/usr/bin/env python3
"""The save under attack: SIGKILLs the real game at random moments of an autoplay and checks
what is committed after each kill; runs it on a full disk; starts it on spoilt saves and files.

    python3 tests/kill/killtest.py BINARY [--kills N] [--disk-full N] [--seed S]

After every kill the save must pass SQLite's integrity check; every row is one of the game's keys
with a record of the 25 members in order; each table is there whole or not at all; how far the
game has come (open stages, then the succubi's levels, then the gold, which a level-up spends)
never goes back past what an earlier check saw committed; and a restart reads the
save without a warning and prints the same first Player row. A finished game starts afresh.

A disk-full run resumes the game with every file capped below the save's size (RLIMIT_FSIZE,
SIGXFSZ ignored: writes fail as on a full disk): the game must play on without exiting, say once
that it cannot save, keep the save intact (checked as after a kill), and save again on the next
run with space.

The bad-file cases spoil a copy of a real save or the files around it, one fault at a time, and
check that the game gives one clear line and a sound fallback, and never rewrites a save it
refuses. Prints one summary line per part; exits 1 at the first failure, saying what and where.
"""
import argparse
import hashlib
import json
import os
import random
import re
import resource
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time

MEMBERS = ["name", "id", "opening", "new_opening", "level_now", "level_limit", "exp_now",
           "exp_limit", "money", "money_magnification", "stamina_now", "stamina_limit",
           "stamina_magnification", "cost", "skill_now", "skill_limit", "explain", "profession",
           "attribute", "number1", "number2", "number3", "number4", "skll_id1", "skll_id2"]
KEY = re.compile(r"^(0|[1-9][0-9]*)(PLAYER|SUCCUBUS|BRAVE|STORY|SKILL|LVDESIGN|BONUS)$")
SAVE = "prefs.sqlite3"
# The whole game takes about a second of wall time under the autoplay; kills land anywhere in it,
# and a game that ends first starts again afresh.
KILL_WINDOW_S = 2.0


class Failure(Exception):
    pass


def fail(what):
    raise Failure(what)


def check_script(tmp):
    path = os.path.join(tmp, "check.txt")
    with open(path, "w") as f:
        f.write("pref 0PLAYER\nquit\n")
    return path


def read_save(folder):
    """The committed rows, checked: {key: parsed record}, and per-table row counts."""
    db = os.path.join(folder, SAVE)
    if not os.path.exists(db):
        return {}, {}
    con = sqlite3.connect(db)
    try:
        ok = con.execute("PRAGMA integrity_check").fetchone()[0]
        if ok != "ok":
            fail(f"integrity check: {ok}")
        # Killed before the table was made: an empty store, which starts as a new game.
        if not con.execute("SELECT 1 FROM sqlite_master WHERE name = 'prefs'").fetchone():
            return {}, {}
        rows = con.execute("SELECT key, value, typeof(value) FROM prefs").fetchall()
    finally:
        con.close()
    records, tables = {}, {}
    for key, value, kind in rows:
        if key in ("Mute", "LeaveTime"):
            if kind != "integer":
                fail(f"{key} is {kind}")
            continue
        m = KEY.match(key)
        if not m:
            fail(f"unknown key {key!r}")
        if kind != "text":
            fail(f"{key} is {kind}")
        rec = json.loads(value, object_pairs_hook=lambda pairs: pairs)
        if [k for k, _ in rec] != MEMBERS:
            fail(f"{key} does not hold the 25 members in order: {value[:80]}")
        records[key] = dict(rec)
        tables.setdefault(m.group(2), set()).add(int(m.group(1)))
    for table, indices in tables.items():
        if indices != set(range(len(indices))):
            fail(f"table {table} is not whole: rows {sorted(indices)[:5]}…")
    return records, {t: len(i) for t, i in tables.items()}


def progress(records):
    """How far a save has come, as a tuple that only grows while the game is played: the open
    story rows, then the succubi's levels (a level-up spends gold), then the gold; None before
    the first commit."""
    if "0PLAYER" not in records:
        return None
    opened = sum(1 for k, r in records.items() if k.endswith("STORY") and r["opening"])
    levels = sum(r["level_now"] for k, r in records.items() if k.endswith("SUCCUBUS"))
    return opened, levels, records["0PLAYER"]["money"]


def restart_reads(binary, folder, script):
    out = subprocess.run([binary, "--headless", "--seed", "1", "--data-dir", folder, "--script",
                          script], capture_output=True, text=True, timeout=60)
    if out.returncode != 0 or out.stderr.strip():
        fail(f"restart: exit {out.returncode}: {out.stderr.strip()[:300]}")
    return out.stdout.strip()


def autoplay(binary, folder, seed, limit_bytes=None):
    def cap():
        if limit_bytes is not None:
            signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
            resource.setrlimit(resource.RLIMIT_FSIZE, (limit_bytes, resource.RLIM_INFINITY))
    return subprocess.Popen([binary, "--headless", "--autoplay", "--seed", str(seed),
                             "--data-dir", folder], stdout=subprocess.DEVNULL,
                            stderr=subprocess.PIPE, text=True, preexec_fn=cap)


def kills(binary, count, rng, tmp):
    folder = os.path.join(tmp, "kill")
    script = check_script(tmp)
    shape, games, done, best = None, 1, 0, None
    while done < count:
        game = autoplay(binary, folder, rng.randrange(1 << 30))
        try:
            game.wait(timeout=rng.uniform(0, KILL_WINDOW_S))
            finished = True
        except subprocess.TimeoutExpired:
            game.send_signal(signal.SIGKILL)
            game.wait()
            finished = False
        err = game.stderr.read()
        if finished and game.returncode != 0:
            fail(f"the autoplay ended with {game.returncode}: {err.strip()[:300]}")
        where = f"after kill {done + 1} (game {games})"
        try:
            records, tables = read_save(folder)
            if tables:
                shape = shape or tables
                if tables != shape:
                    fail(f"tables {tables} where a full save has {shape}")
            now = progress(records)
            if best is not None and (now is None or now < best):
                fail(f"went back: (open stories, levels, gold) {now} after {best}")
            if now is not None:
                best = now
                row = restart_reads(binary, folder, script)
                if json.loads(row) != records["0PLAYER"]:
                    fail(f"restart read {row[:80]} for the stored first Player row")
        except Failure as e:
            raise Failure(f"{where}: {e}") from None
        if finished:
            shutil.rmtree(folder)
            games, best = games + 1, None
        else:
            done += 1
            if done % 100 == 0 and done < count:
                print(f"killtest: {done} kills so far", flush=True)
    print(f"killtest: {count} kills survived over {games} games: every committed row intact")


def disk_full(binary, runs, rng, tmp):
    for run in range(runs):
        folder = os.path.join(tmp, f"full{run}")
        # A game in progress: played and killed part-way, the way a player leaves it. The whole
        # autoplay takes about a second, so where it ends before the kill, kill sooner.
        window = 1.5
        while True:
            shutil.rmtree(folder, ignore_errors=True)
            game = autoplay(binary, folder, run + 1)
            try:
                game.wait(timeout=rng.uniform(window / 3, window))
            except subprocess.TimeoutExpired:
                game.send_signal(signal.SIGKILL)
                game.wait()
                break
            window /= 2
            if window < 0.01:
                fail(f"disk-full run {run}: the autoplay ends before it can be killed")
        before, _ = read_save(folder)
        if not before:
            continue
        # The disk is full now: no file may grow past 64 KB (the save is several times that;
        # SQLite's shared-memory index, 32 KB, still fits, as it does once the save exists).
        game = autoplay(binary, folder, run + 100, limit_bytes=64 * 1024)
        try:
            game.wait(timeout=rng.uniform(0.5, 2.0))
            if game.returncode != 0:
                fail(f"disk-full run {run}: the game exited with {game.returncode}: "
                     f"{game.stderr.read().strip()[:300]}")
        except subprocess.TimeoutExpired:
            game.send_signal(signal.SIGKILL)
            game.wait()
        err = game.stderr.read()
        warnings = [l for l in err.splitlines() if "could not be saved" in l]
        if len(warnings) != 1:
            fail(f"disk-full run {run}: {len(warnings)} save warnings: {err.strip()[:300]}")
        after, _ = read_save(folder)
        if (progress(after) or ()) < progress(before):
            fail(f"disk-full run {run}: the save went back on a full disk: {progress(after)} after {progress(before)}")
        # Space again: the game saves again and plays on from the save.
        game = autoplay(binary, folder, run + 200)
        game.wait(timeout=60)
        later, _ = read_save(folder)
        if (progress(later) or ()) < progress(before):
            fail(f"disk-full run {run}: the save went back once space was free: {progress(later)} after {progress(before)}")
    print(f"killtest: {runs} disk-full runs: the game played on, the save stayed intact and "
          "saved again once space was free")


def save_digest(folder):
    h = hashlib.sha256()
    with open(os.path.join(folder, SAVE), "rb") as f:
        h.update(f.read())
    return h.hexdigest()


def spoil_sql(sql):
    def spoil(folder):
        con = sqlite3.connect(os.path.join(folder, SAVE))
        con.executescript(sql)
        con.close()
    return spoil


def spoil_bytes(transform):
    def spoil(folder):
        path = os.path.join(folder, SAVE)
        with open(path, "rb") as f:
            data = f.read()
        with open(path, "wb") as f:
            f.write(transform(data))
    return spoil


def run_game(binary, folder, script, extra=()):
    return subprocess.run([binary, "--headless", "--seed", "1", "--data-dir", folder, "--script",
                           script, *extra], capture_output=True, text=True, timeout=20)


def bad_files(binary, rng, tmp):
    base = os.path.join(tmp, "base")
    game = autoplay(binary, base, 7)
    time.sleep(1.0)
    game.send_signal(signal.SIGKILL)
    game.wait()
    records, _ = read_save(base)
    if not records:
        fail("bad files: no save to spoil")
    script = check_script(tmp)
    fifo = os.path.join(tmp, "fifo")
    os.mkfifo(fifo)
    # name, spoil the save folder, extra arguments, expected exit, a word the one line says,
    # whether the game may write (False: the save must stay byte for byte)
    loads = [  # the game starts on the rest of the save; one warning names the row
        ("0PLAYER an integer", spoil_sql("UPDATE prefs SET value = 5 WHERE key = '0PLAYER'"),
         "0PLAYER"),
        ("0PLAYER empty", spoil_sql("UPDATE prefs SET value = '' WHERE key = '0PLAYER'"),
         "0PLAYER"),
        ("0PLAYER a blob", spoil_sql("UPDATE prefs SET value = x'00ff' WHERE key = '0PLAYER'"),
         "0PLAYER"),
        ("0PLAYER missing", spoil_sql("DELETE FROM prefs WHERE key = '0PLAYER'"), None),
        ("a number beyond the double range",
         spoil_sql("UPDATE prefs SET value = '{\"money\":1e400}' WHERE key = '1SUCCUBUS'"),
         "1SUCCUBUS"),
        ("broken JSON", spoil_sql("UPDATE prefs SET value = '{\"id\":' WHERE key = '2BRAVE'"),
         "2BRAVE"),
        ("gold at the int32 edge", spoil_sql(
            "UPDATE prefs SET value = json_set(value, '$.money', 2147483647) "
            "WHERE key = '3BRAVE'"), "3BRAVE"),
        ("an id at INT32_MIN", spoil_sql(
            "UPDATE prefs SET value = json_set(value, '$.id', -2147483648) "
            "WHERE key = '0SUCCUBUS'"), "0SUCCUBUS"),
    ]
    refusals = [  # the game stops with one line and leaves the file as it was
        ("prefs without its primary key", spoil_sql(
            "CREATE TABLE t AS SELECT * FROM prefs; DROP TABLE prefs; "
            "CREATE TABLE prefs(key TEXT, value); INSERT INTO prefs SELECT * FROM t; "
            "DROP TABLE t;"), "PRIMARY KEY"),
        ("prefs with another column", spoil_sql(
            "ALTER TABLE prefs ADD COLUMN extra"), "extra"),
        ("not a database", spoil_bytes(lambda d: bytes(rng.randrange(256) for _ in d[:8192])),
         "not a database"),
        ("cut in half", spoil_bytes(lambda d: d[:len(d) // 2]), "malformed"),
    ]
    tried = 0
    for name, spoil, word in loads:
        folder = fresh_copy(base, tmp)
        spoil(folder)
        out = run_game(binary, folder, script)
        lines = out.stderr.strip().splitlines()
        if out.returncode != 0 or len(lines) != (1 if word else 0) or (
                word and word not in lines[0]):
            fail(f"bad file {name!r}: exit {out.returncode}, stderr {out.stderr.strip()[:300]}")
        tried += 1
    for name, spoil, word in refusals:
        folder = fresh_copy(base, tmp)
        spoil(folder)
        digest = save_digest(folder)
        out = run_game(binary, folder, script)
        lines = out.stderr.strip().splitlines()
        if out.returncode != 1 or len(lines) != 1 or word not in lines[0]:
            fail(f"bad file {name!r}: exit {out.returncode}, stderr {out.stderr.strip()[:300]}")
        if save_digest(folder) != digest:
            fail(f"bad file {name!r}: the refused save was rewritten")
        tried += 1
    others = [  # files around the save: one warning and the defaults, never a hang
        ("--config /dev/zero", ["--config", "/dev/zero"], 0),
        ("--config a FIFO", ["--config", fifo], 0),
        ("--config a folder", ["--config", tmp], 0),
    ]
    for name, extra, code in others:
        out = run_game(binary, fresh_copy(base, tmp), script, extra)
        if out.returncode != code or len(out.stderr.strip().splitlines()) != 1:
            fail(f"bad file {name!r}: exit {out.returncode}, stderr {out.stderr.strip()[:300]}")
        tried += 1
    for name, target in (("--script /dev/zero", "/dev/zero"), ("--script a FIFO", fifo)):
        out = subprocess.run([binary, "--headless", "--data-dir", fresh_copy(base, tmp),
                              "--script", target], capture_output=True, text=True, timeout=20)
        if out.returncode != 2 or len(out.stderr.strip().splitlines()) != 1:
            fail(f"bad file {name!r}: exit {out.returncode}, stderr {out.stderr.strip()[:300]}")
        tried += 1
    print(f"killtest: {tried} bad files and inputs: one clear line each, refused saves untouched")


def fresh_copy(base, tmp):
    folder = tempfile.mkdtemp(dir=tmp)
    for name in (SAVE, SAVE + "-wal"):
        if os.path.exists(os.path.join(base, name)):
            shutil.copy(os.path.join(base, name), folder)
    return folder


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("binary")
    parser.add_argument("--kills", type=int, default=20)
    parser.add_argument("--disk-full", type=int, default=2)
    parser.add_argument("--seed", type=int, default=1)
    args = parser.parse_args()
    rng = random.Random(args.seed)
    with tempfile.TemporaryDirectory(prefix="succubus-kill-") as tmp:
        try:
            kills(args.binary, args.kills, rng, tmp)
            disk_full(args.binary, args.disk_full, rng, tmp)
            bad_files(args.binary, rng, tmp)
        except Failure as e:
            print(f"killtest: FAILED: {e}", file=sys.stderr)
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
