#!/usr/bin/env python3
"""Renders one score to a seamlessly looping OGG.

score -> MIDI (two passes and the head of a third) -> FluidSynth (raw float, dry) -> sox reverb
mixed in -> the second pass cut out, its first few milliseconds blended with what follows the
period's end (so the last sample runs straight into the first) -> loudness set with sox -> oggenc.
"""

import argparse
import array
import math
import os
import re
import subprocess
import sys
import zlib

sys.dont_write_bytecode = True  # keep the source tree free of __pycache__
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import score as scorelib  # noqa: E402

RATE = scorelib.SAMPLE_RATE
XFADE = 1024  # frames blended at the loop point (~23 ms)
TARGET_DB = -19.0  # loudness every piece is brought to (RMS of the band above 120 Hz)
CEILING = 0.89  # peak limit after gain (-1 dBFS)


def run(cmd, **kw):
    r = subprocess.run(cmd, capture_output=True, text=True, **kw)
    if r.returncode != 0:
        raise RuntimeError(f"{cmd[0]} failed ({r.returncode}): {r.stderr.strip()[:400]}")
    return r


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--score", required=True)
    ap.add_argument("--out", required=True)
    ap.add_argument("--work", required=True)
    ap.add_argument("--soundfont", required=True)
    ap.add_argument("--fluidsynth", default="fluidsynth")
    ap.add_argument("--sox", default="sox")
    ap.add_argument("--oggenc", default="oggenc")
    ap.add_argument("--quality", default="4")
    ap.add_argument("--verbose", action="store_true")
    a = ap.parse_args()

    if not os.path.isfile(a.soundfont):
        # FluidSynth would carry on with whatever default soundfont it finds.
        print(f"{a.soundfont}: no such soundfont", file=sys.stderr)
        return 1
    key = os.path.splitext(os.path.basename(a.score))[0]
    os.makedirs(a.work, exist_ok=True)
    os.makedirs(os.path.dirname(os.path.abspath(a.out)), exist_ok=True)
    mid = os.path.join(a.work, key + ".mid")
    dry = os.path.join(a.work, key + ".dry.f32")
    wet = os.path.join(a.work, key + ".wet.f32")
    raw = os.path.join(a.work, key + ".f32")
    cut = os.path.join(a.work, key + ".loop.f32")
    wav = os.path.join(a.work, key + ".wav")

    try:
        score = scorelib.Score(a.score)
        info = scorelib.loop_render(score, mid)
    except scorelib.ScoreError as e:
        print(e, file=sys.stderr)
        return 1
    except OSError as e:
        print(f"{a.score}: {e.strerror}", file=sys.stderr)
        return 1

    # FluidSynth's own reverb and chorus are modulated, so two passes never come out alike; the
    # synth plays dry and sox adds a time-invariant reverb, which keeps the passes identical.
    run([a.fluidsynth, "-ni", "-q", "-r", str(RATE), "-g", "0.5", "-R", "0", "-C", "0",
         "-o", "synth.polyphony=256", "-o", "synth.cpu-cores=1",
         "-T", "raw", "-O", "float", "-E", "little", "-F", dry, a.soundfont, mid])
    # The reverb is fed from above 220 Hz so the bass stays clear, then mixed under the dry sound.
    fmt = ["-t", "f32", "-r", str(RATE), "-c", "2"]
    run([a.sox] + fmt + [dry] + fmt + [wet, "highpass", "220", "reverb", "-w",
                                       f"{100 * score.room:.0f}", "50",
                                       f"{40 + 50 * score.room:.0f}", "100", "18", "-2"])
    run([a.sox, "-m", "-v", "1"] + fmt + [dry, "-v", "1"] + fmt + [wet] + fmt + [raw])

    data = array.array("f")
    with open(raw, "rb") as f:
        data.frombytes(f.read())
    if sys.byteorder != "little":
        data.byteswap()
    n = info["period_samples"]
    start = info["start_sample"]  # where the middle pass begins
    need = (start + n + XFADE) * 2
    if len(data) < need:
        print(f"{a.score}: render is {len(data) // 2} frames, needed {need // 2}", file=sys.stderr)
        return 1
    loop = data[2 * start:2 * (start + n)]
    after = data[2 * (start + n):2 * (start + n + XFADE)]
    for i in range(XFADE):
        w = 0.5 - 0.5 * math.cos(math.pi * (i + 0.5) / XFADE)
        for c in (0, 1):
            j = 2 * i + c
            loop[j] = w * loop[j] + (1 - w) * after[j]
    with open(cut, "wb") as f:
        loop.tofile(f)

    # How far the two passes differ where they are blended: small means the cut is clean.
    diff = sum((data[2 * start + j] - after[j]) ** 2 for j in range(2 * XFADE))
    ref = sum(x * x for x in after) or 1e-12
    seam = 10 * math.log10(max(diff / ref, 1e-12))

    stats = run([a.sox] + fmt + [cut, "-n", "highpass", "120", "stats"]).stderr
    rms_db = float(re.search(r"RMS lev dB\s+(-?[\d.]+|-inf)", stats).group(1))
    if rms_db < -80:
        print(f"{a.score}: the render is silent", file=sys.stderr)
        return 1
    peak = max(max(loop), -min(loop))
    gain_db = TARGET_DB + score.level - rms_db
    gain_db = min(gain_db, 20 * math.log10(CEILING / max(peak, 1e-9)))
    run([a.sox, "-D"] + fmt + [cut, "-t", "wav", "-b", "16", wav, "gain", f"{gain_db:.3f}"])
    serial = zlib.crc32(key.encode()) & 0x7FFFFFFF
    run([a.oggenc, "-Q", "-q", a.quality, "-s", str(serial), "-t", key, "-o", a.out, wav])
    for p in (dry, wet, raw, cut, wav):
        os.remove(p)
    summary = (f"{key}: {info['period_seconds']:.1f} s, {info['bpm']:.2f} bpm, "
               f"{'aligned' if info['aligned'] else 'unaligned'}, seam {seam:.0f} dB, "
               f"gain {gain_db:+.1f} dB")
    if a.verbose:
        print(summary)
    elif seam > -40:
        # The passes differ where they are joined: the blend hides it, but say so.
        print(f"warning: {summary}", file=sys.stderr)
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except (RuntimeError, OSError) as e:
        print(f"render.py: {e}", file=sys.stderr)
        sys.exit(1)
