"""Renders one sound-effect source (a JSON recipe) to an Ogg Vorbis clip.

A recipe is either synthesized (its "layers", see synth.py) or spoken (its
"voice": espeak-ng text and voice). Both then pass through sox for filtering,
pitch, tempo and reverb ("fx"), are trimmed, faded at the edges so they never
click, brought to the loudness of their "level", and encoded with oggenc.

  render.py --recipe FILE.json --out KEY.ogg --sox SOX --oggenc OGGENC [--espeak ESPEAK]
  render.py --recipe FILE.json --wav KEY.wav ...   (the final PCM, for listening and checks)
"""

import argparse
import array
import json
import math
import os
import subprocess
import sys
import tempfile
import wave
import zlib
from html import escape

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import synth  # noqa: E402

SR = synth.SR

# (peak ceiling dBFS, loudness target dBFS RMS over the loudest 300 ms).
# UI taps sit under the game's other effects; fanfares and voices on top.
LEVELS = {
    "ui": (-8.0, -24.0),
    "soft": (-5.0, -21.0),
    "normal": (-3.0, -19.0),
    "loud": (-1.0, -17.0),
    "voice": (-1.0, -17.0),
}
WINDOW = int(0.3 * SR)
# sox's intermediate output: headerless mono 32-bit little-endian PCM.
RAW = ["-t", "raw", "-c", "1", "-b", "32", "-e", "signed-integer", "-L"]
SILENCE_DB = -50.0


class SfxError(Exception):
    pass


def write_wav(path, samples, width):
    full = float((1 << (8 * width - 1)) - 1)
    if max(map(abs, samples), default=0.0) > 1.0:
        raise SfxError("samples past full scale")
    data = array.array("i" if width == 4 else "h")
    data.extend(map(round, map(full.__mul__, samples)))
    if sys.byteorder != "little":
        data.byteswap()
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(width)
        w.setframerate(SR)
        w.writeframes(data.tobytes())


def read_raw(path):
    """sox's output: mono 32-bit little-endian signed PCM without a header."""
    data = array.array("i")
    with open(path, "rb") as f:
        data.frombytes(f.read())
    if sys.byteorder != "little":
        data.byteswap()
    return list(map((1.0 / ((1 << 31) - 1)).__mul__, data))


def run(cmd):
    proc = subprocess.run(cmd, capture_output=True, text=True)
    if proc.returncode != 0:
        msg = (proc.stderr or proc.stdout).strip().splitlines()
        raise SfxError(f"{os.path.basename(cmd[0])} failed: {msg[-1] if msg else proc.returncode}")


def sox_effects(fx, tail):
    """sox effect arguments for a recipe's "fx" block, in a fixed order."""
    eff = []
    if "pitch" in fx:
        eff += ["pitch", str(fx["pitch"])]
    if "tempo" in fx:
        eff += ["tempo", "-s", str(fx["tempo"])]
    if "highpass" in fx:
        eff += ["highpass", str(fx["highpass"])]
    if "lowpass" in fx:
        eff += ["lowpass", str(fx["lowpass"])]
    for freq, q, gain in fx.get("eq", []):
        eff += ["equalizer", str(freq), f"{q}q", str(gain)]
    if "treble" in fx:
        eff += ["treble", str(fx["treble"])]
    if "bass" in fx:
        eff += ["bass", str(fx["bass"])]
    if tail > 0:
        eff += ["pad", "0", str(tail)]
    if "echo" in fx:
        taps = fx["echo"]
        eff += ["echo", "1", "1"]
        for delay_ms, decay in taps:
            eff += [str(delay_ms), str(decay)]
    if "reverb" in fx:
        r = fx["reverb"]
        if isinstance(r, (int, float)):
            r = {"amount": r}
        if not -10 <= r.get("wet", -4) <= 10:
            raise SfxError("reverb wet gain is from -10 to 10 dB")
        eff += [
            "reverb",
            str(r.get("amount", 40)),
            str(r.get("damping", 50)),
            str(r.get("room", 60)),
            "100",
            str(r.get("predelay", 10)),
            str(r.get("wet", -4)),
        ]
    eff += ["rate", "-v", str(SR)]
    return eff


def loudest_rms(x):
    """RMS of the loudest WINDOW-long stretch (the whole clip if shorter)."""
    n = len(x)
    w = min(WINDOW, n)
    sq = [v * v for v in x]
    acc = sum(sq[:w])
    best = acc
    for i in range(w, n):
        acc += sq[i] - sq[i - w]
        if acc > best:
            best = acc
    return math.sqrt(max(best, 0.0) / w)


def trim(x):
    """Cut leading and trailing silence, keeping a few ms around the sound."""
    peak = max(abs(v) for v in x)
    thr = peak * 10 ** (SILENCE_DB / 20.0)
    first = next(i for i, v in enumerate(x) if abs(v) > thr)
    last = len(x) - next(i for i, v in enumerate(reversed(x)) if abs(v) > thr)
    first = max(0, first - int(0.003 * SR))
    last = min(len(x), last + int(0.005 * SR))
    return x[first:last]


def fold_loop(x, length):
    """Wrap everything past the loop length back onto its start, so a tail
    (a tick's ring, the reverb) carries over the seam as it would in play."""
    n = int(round(length * SR))
    out = [0.0] * n
    for i, v in enumerate(x):
        out[i % n] += v
    return out


def finish(x, recipe):
    level = recipe.get("level", "normal")
    if level not in LEVELS:
        raise SfxError(f"unknown level {level!r} (one of {', '.join(LEVELS)})")
    if not x or max(abs(v) for v in x) == 0.0:
        raise SfxError("the recipe renders silence")
    if "loop" in recipe:
        if not recipe["loop"] > 0:
            raise SfxError("loop is a length in seconds")
        x = fold_loop(x, recipe["loop"])
    else:
        x = trim(x)
    # Remove any residual offset, then fit the level.
    mean = sum(x) / len(x)
    x = [v - mean for v in x]
    peak_db, rms_db = LEVELS[level]
    peak = max(abs(v) for v in x)
    gain = min(10 ** (rms_db / 20.0) / loudest_rms(x), 10 ** (peak_db / 20.0) / peak)
    x = [v * gain for v in x]
    if "loop" not in recipe:
        synth.ramp_in(x, int(0.002 * SR))
        synth.ramp_out(x, int(recipe.get("fade", 0.03) * SR))
    return x


def speak_to(v, path, tools):
    """espeak-ng says v["text"] into the WAV file at path."""
    if not tools.espeak:
        raise SfxError("espeak-ng is needed for spoken lines")
    text = v["text"]
    cmd = [tools.espeak, "-z", "-v", v.get("voice", "ja"), "-p", str(v.get("pitch", 50))]
    cmd += ["-s", str(v.get("speed", 160)), "-a", str(v.get("amplitude", 100))]
    if "range" in v:
        # A wider pitch range is what makes a line sound bright rather than flat.
        rng = escape(str(v["range"]))
        text = f'<speak><prosody range="{rng}">{escape(text)}</prosody></speak>'
        cmd.append("-m")
    run(cmd + ["-w", path, "--", text])


def render(recipe_path, tools, tmp):
    with open(recipe_path, encoding="utf-8") as f:
        recipe = json.load(f)
    if not isinstance(recipe, dict):
        raise SfxError("a recipe is a JSON object")
    key = os.path.splitext(os.path.basename(recipe_path))[0]
    fx = recipe.get("fx", {})
    tail = float(fx.get("tail", 0.6 if "reverb" in fx or "echo" in fx else 0.0))
    src = os.path.join(tmp, "src.wav")
    if "voice" in recipe:
        speak_to(recipe["voice"], src, tools)
    else:
        count = [0]

        def speak(layer):
            count[0] += 1
            path = os.path.join(tmp, f"speech{count[0]}")
            speak_to(layer, path + ".wav", tools)
            resample = ["rate", "-v", str(SR)]
            run([tools.sox, "-V1", "-D", path + ".wav"] + RAW + [path + ".raw"] + resample)
            return read_raw(path + ".raw")

        dry = synth.render(recipe, zlib.crc32(key.encode()), speak)
        peak = max(abs(v) for v in dry) or 1.0
        # Headroom for sox's reverb and EQ; the level is set at the end.
        write_wav(src, list(map((0.25 / peak).__mul__, dry)), 4)
    wet = os.path.join(tmp, "wet.raw")
    run([tools.sox, "-V1", "-D", src] + RAW + [wet] + sox_effects(fx, tail))
    return key, finish(read_raw(wet), recipe)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--recipe", required=True)
    ap.add_argument("--out", help="the .ogg to write")
    ap.add_argument("--wav", help="also (or only) write the final 16-bit WAV here")
    ap.add_argument("--sox", default="sox")
    ap.add_argument("--oggenc", default="oggenc")
    ap.add_argument("--espeak", default="espeak-ng")
    ap.add_argument("--quality", default="5")
    args = ap.parse_args()
    name = os.path.basename(args.recipe)
    try:
        with tempfile.TemporaryDirectory(prefix="sfx-") as tmp:
            key, x = render(args.recipe, args, tmp)
            pcm = args.wav or os.path.join(tmp, "final.wav")
            write_wav(pcm, x, 2)
            if args.out:
                os.makedirs(os.path.dirname(os.path.abspath(args.out)), exist_ok=True)
                part = args.out + ".part"
                # A fixed stream serial keeps the same source giving the same bytes.
                serial = str(zlib.crc32(key.encode()) & 0x7FFFFFFF)
                run([args.oggenc, "-Q", "-q", args.quality, "--serial", serial, "-o", part, pcm])
                os.replace(part, args.out)
    except KeyError as e:
        print(f"sfx: {name}: missing field {e}", file=sys.stderr)
        return 1
    except (OSError, ValueError, TypeError, wave.Error, SfxError, synth.RecipeError) as e:
        print(f"sfx: {name}: {e}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
