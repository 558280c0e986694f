"""A small additive/subtractive synthesizer for the game's sound effects.

A recipe is a JSON object with a list of layers; each layer is a tone (a set of
partials with an envelope), a noise band or sparse dust (crackle). Layers can be
expanded into note sequences ("notes") and repeats (bounces, ticks, glitter).
Everything is mono float at 44.1 kHz; randomness is seeded from the recipe so a
source always gives the same samples. The notation is described in
assets/sound/effects/README.md.
"""

import functools
import math
import random
from itertools import accumulate
from operator import add, mul

SR = 44100
TWO_PI = 2.0 * math.pi

# Partials are [frequency ratio, amplitude, decay factor]: a higher partial that
# dies sooner gives the bright strike and mellow tail of struck metal and wood.
INSTRUMENTS = {
    "sine": {"partials": [[1, 1, 1]]},
    # A soft struck chime: clean fundamental, faint octave and bar partial.
    "chime": {
        "partials": [[1, 1, 1], [2, 0.22, 0.6], [2.76, 0.16, 0.35], [5.4, 0.05, 0.18]],
        "attack": 0.002,
        "decay": 0.35,
    },
    # Small hand bell: inharmonic partials with a hum below the strike tone.
    "bell": {
        "partials": [
            [1, 1, 1],
            [0.5, 0.18, 1.3],
            [1.19, 0.3, 0.8],
            [2.0, 0.45, 0.6],
            [2.74, 0.3, 0.45],
            [4.07, 0.16, 0.3],
            [5.43, 0.08, 0.2],
        ],
        "attack": 0.001,
        "decay": 0.6,
    },
    # Glockenspiel / music box: bright, pure, quickly fading overtones.
    "glock": {
        "partials": [[1, 1, 1], [2.76, 0.28, 0.35], [5.40, 0.1, 0.18], [8.93, 0.04, 0.1]],
        "attack": 0.001,
        "decay": 0.45,
    },
    # A coin: thin metal disc, closely packed inharmonic modes ringing high.
    "coin": {
        "partials": [
            [1, 1, 1],
            [1.47, 0.7, 0.85],
            [2.09, 0.5, 0.7],
            [2.56, 0.4, 0.55],
            [3.18, 0.25, 0.4],
            [3.9, 0.15, 0.3],
        ],
        "attack": 0.0006,
        "decay": 0.22,
    },
    # Wooden bar: a knock with a short hollow ring.
    "marimba": {
        "partials": [[1, 1, 1], [3.93, 0.3, 0.22], [9.2, 0.08, 0.08]],
        "attack": 0.002,
        "decay": 0.16,
    },
    "pluck": {
        "partials": [[n, 1.0 / n, 1.0 / n] for n in range(1, 7)],
        "attack": 0.002,
        "decay": 0.25,
    },
    # Sustained soft wind tone for pads and melody.
    "flute": {
        "partials": [[1, 1, 1], [2, 0.22, 1], [3, 0.08, 1], [4, 0.03, 1]],
        "attack": 0.03,
        "release": 0.08,
        "vibrato": [5.0, 7.0],
    },
    # Mellow horn for fanfares: rich harmonics, rounded by the master low-pass.
    "brass": {
        "partials": [
            [n, a, 1] for n, a in enumerate([1, 0.75, 0.55, 0.4, 0.28, 0.18, 0.11, 0.07], 1)
        ],
        "attack": 0.025,
        "release": 0.09,
        "vibrato": [5.5, 5.0],
    },
    "square": {"partials": [[n, 1.0 / n, 1] for n in range(1, 12, 2)]},
    "saw": {"partials": [[n, 1.0 / n, 1] for n in range(1, 11)]},
    "triangle": {"partials": [[n, 1.0 / (n * n), 1] for n in range(1, 10, 2)]},
}

NOTE_PC = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


class RecipeError(ValueError):
    pass


def freq_of(value):
    """A frequency in Hz from a number or a note name such as "A4", "C#6", "Eb5"."""
    if isinstance(value, (int, float)):
        if value <= 0:
            raise RecipeError(f"frequency must be positive: {value}")
        return float(value)
    if not isinstance(value, str) or len(value) < 2 or value[0].upper() not in NOTE_PC:
        raise RecipeError(f"not a note: {value!r}")
    pc = NOTE_PC[value[0].upper()]
    rest = value[1:]
    while rest and rest[0] in "#b":
        pc += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    try:
        octave = int(rest)
    except ValueError:
        raise RecipeError(f"not a note: {value!r}") from None
    midi = 12 * (octave + 1) + pc
    return 440.0 * 2.0 ** ((midi - 69) / 12.0)


def curve(points, n, log=False):
    """Per-sample values of a breakpoint curve [[t, v], ...] over n samples.

    Linear between points (or in log space, for frequencies); flat outside them.
    A plain number is a constant curve.
    """
    if isinstance(points, (int, float)):
        return [float(points)] * n
    pts = sorted((float(t), float(v)) for t, v in points)
    if not pts:
        raise RecipeError("empty curve")
    if log:
        if any(v <= 0 for _, v in pts):
            raise RecipeError("a frequency curve must stay positive")
        pts = [(t, math.log(v)) for t, v in pts]
    out = [pts[0][1]] * n
    for (t0, v0), (t1, v1) in zip(pts, pts[1:]):
        base = int(t0 * SR)
        span = max(1, int(t1 * SR) - base)
        i0, i1 = max(0, base), min(n, int(t1 * SR))
        out[i0:i1] = [v0 + (v1 - v0) * (i - base) / span for i in range(i0, i1)]
    last = max(0, int(pts[-1][0] * SR))
    if last < n:
        out[last:] = [pts[-1][1]] * (n - last)
    return [math.exp(v) for v in out] if log else out


def ramp_in(buf, length):
    """Raised-cosine fade from silence over the first `length` samples."""
    length = min(length, len(buf))
    for i in range(length):
        buf[i] *= 0.5 - 0.5 * math.cos(math.pi * i / length)


def ramp_out(buf, length):
    """Raised-cosine fade to silence over the last `length` samples."""
    n = len(buf)
    length = min(length, n)
    for i in range(length):
        buf[n - 1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / length)


def envelope(buf, p):
    """Attack and release ramps, an optional gain curve and tremolo."""
    ramp_in(buf, max(1, int(p["attack"] * SR)))
    ramp_out(buf, max(1, int(p["release"] * SR)))
    if "shape" in p:
        buf[:] = map(mul, buf, curve(p["shape"], len(buf)))
    if "tremolo" in p:
        rate, depth = p["tremolo"]
        w = TWO_PI * rate / SR
        buf[:] = [v * (1.0 - depth * 0.5 * (1.0 - math.cos(w * i))) for i, v in enumerate(buf)]


TABLE_SIZE = 1 << 14
TABLE_MASK = TABLE_SIZE - 1


@functools.lru_cache(maxsize=64)
def harmonic_table(partials):
    """One period of a sum of harmonics [(n, amplitude), ...]."""
    table = [0.0] * TABLE_SIZE
    for n, a in partials:
        w = TWO_PI * n / TABLE_SIZE
        wave = map(math.sin, map(w.__mul__, range(TABLE_SIZE)))
        table = list(map(add, table, map(float(a).__mul__, wave)))
    return table


def render_tone(p):
    n = int(p["dur"] * SR)
    out = [0.0] * n
    if n == 0:
        return out
    f0 = freq_of(p.get("note", p.get("freq", 440)))
    decay = p.get("decay")
    vib = p.get("vibrato")
    if "rise" in p:
        # A glide given in semitones, so that detuned repeats keep their interval.
        p = {**p, "to": f0 * 2.0 ** (p["rise"] / 12.0)}
    if "to" in p or vib or "bend" in p:
        # A moving pitch: integrate the frequency into a base phase once, and
        # let every partial run at its ratio of it.
        if "bend" in p:
            freqs = curve([[t, f0 * 2 ** (st / 12.0)] for t, st in p["bend"]], n, log=True)
        elif "to" in p:
            f1 = freq_of(p["to"])
            g = max(1, int(p.get("glide", p["dur"]) * SR))
            k = math.log(f1 / f0) / g
            freqs = [f0 * math.exp(k * min(i, g)) for i in range(n)]
        else:
            freqs = [f0] * n
        if vib:
            rate, cents = vib
            delay = int(p.get("vibrato_delay", 0.0) * SR)
            wv = TWO_PI * rate / SR
            c = cents / 1200.0 * math.log(2.0)
            freqs = [
                f * math.exp(c * math.sin(wv * (i - delay))) if i > delay else f
                for i, f in enumerate(freqs)
            ]
        phase = list(accumulate(TWO_PI * f / SR for f in freqs))
        fmax = max(freqs)
    else:
        phase = None
        fmax = f0
    gain = p.get("gain", 1.0)
    partials = [q for q in p["partials"] if fmax * q[0] <= 0.45 * SR and q[1] != 0]
    harmonic = all(float(r).is_integer() and d == partials[0][2] for r, _, d in partials)
    if len(partials) > 1 and harmonic:
        # Harmonic partials that fade together are one waveform: read it from a
        # table once per sample instead of summing every partial.
        table = harmonic_table(tuple((r, a) for r, a, _ in partials))
        voices = [(table, 1.0, 1.0, partials[0][2])]
    else:
        voices = [(None, r, a, d) for r, a, d in partials]
    for table, ratio, amp, dfac in voices:
        amp *= gain
        # map() over builtins keeps the per-sample work in C: several times
        # faster than a Python loop, which matters with dozens of partials.
        if decay:
            d = decay * dfac * SR
            # Stop computing a partial once it has died away (about -60 dB).
            m = min(n, int(p["attack"] * SR + 7.0 * d) + 1)
            env = map(math.exp, map((-1.0 / d).__mul__, range(m)))
        else:
            m = n
            env = None
        if phase is None:
            ph = map((TWO_PI * f0 * ratio / SR).__mul__, range(m))
        else:
            ph = map(float(ratio).__mul__, phase[:m])
        if table is None:
            wave = map(math.sin, ph)
        else:
            idx = map(TABLE_MASK.__and__, map(int, map((TABLE_SIZE / TWO_PI).__mul__, ph)))
            wave = map(table.__getitem__, idx)
        vals = map(float(amp).__mul__, wave)
        if env is not None:
            vals = map(mul, vals, env)
        out[:m] = map(add, out[:m], vals)
    if "filter" in p:
        # A moving low-pass on a tone: a horn's brightness opening as it speaks.
        out = apply_filters(out, p)
    envelope(out, p)
    return out


class Biquad:
    """RBJ cookbook filter whose cutoff may move (coefficients per block)."""

    def __init__(self, kind, q):
        self.kind = kind
        self.q = q
        self.z = [0.0, 0.0, 0.0, 0.0]

    def coeffs(self, f):
        w = TWO_PI * min(f, 0.45 * SR) / SR
        cw, sw = math.cos(w), math.sin(w)
        a = sw / (2.0 * self.q)
        if self.kind == "lowpass":
            b = ((1 - cw) / 2, 1 - cw, (1 - cw) / 2)
        elif self.kind == "highpass":
            b = ((1 + cw) / 2, -(1 + cw), (1 + cw) / 2)
        elif self.kind == "bandpass":
            # Constant 0 dB peak gain, so a narrow band is not much quieter.
            b = (a, 0.0, -a)
        else:
            raise RecipeError(f"unknown filter kind: {self.kind!r}")
        a0 = 1 + a
        return (b[0] / a0, b[1] / a0, b[2] / a0, -2 * cw / a0, (1 - a) / a0)

    def run(self, x, freqs, block=64):
        x1, x2, y1, y2 = self.z
        out = [0.0] * len(x)
        for s in range(0, len(x), block):
            b0, b1, b2, a1, a2 = self.coeffs(freqs[s])
            for i in range(s, min(s + block, len(x))):
                xi = x[i]
                yi = b0 * xi + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
                x2, x1, y2, y1 = x1, xi, y1, yi
                out[i] = yi
        self.z = [x1, x2, y1, y2]
        return out


def color_noise(n, color, rng):
    white = [rng.uniform(-1.0, 1.0) for _ in range(n)]
    if color == "white":
        return white
    if color == "pink":
        # Paul Kellet's economy pink filter.
        b0 = b1 = b2 = 0.0
        out = [0.0] * n
        for i, w in enumerate(white):
            b0 = 0.99765 * b0 + w * 0.0990460
            b1 = 0.96300 * b1 + w * 0.2965164
            b2 = 0.57000 * b2 + w * 1.0526913
            out[i] = (b0 + b1 + b2 + w * 0.1848) * 0.25
        return out
    if color == "brown":
        y = 0.0
        out = [0.0] * n
        for i, w in enumerate(white):
            y = 0.985 * y + 0.15 * w
            out[i] = y
        return out
    raise RecipeError(f"unknown noise colour: {color!r}")


def apply_filters(x, p):
    filters = p.get("filter", [])
    if isinstance(filters, dict):
        filters = [filters]
    for f in filters:
        bq = Biquad(f.get("kind", "bandpass"), f.get("q", 0.707))
        freqs = curve(f["freq"], len(x), log=True)
        x = bq.run(x, freqs)
    return x


def decay_env(buf, p):
    decay = p.get("decay")
    if decay:
        k = -1.0 / (decay * SR)
        buf[:] = [v * math.exp(k * i) for i, v in enumerate(buf)]


def render_noise(p, rng):
    n = int(p["dur"] * SR)
    x = color_noise(n, p.get("color", "white"), rng)
    x = apply_filters(x, p)
    g = p.get("gain", 1.0)
    x = [v * g for v in x]
    decay_env(x, p)
    envelope(x, p)
    return x


def render_dust(p, rng):
    """Sparse random impulses through a resonant filter: crackle, rattle, grit."""
    n = int(p["dur"] * SR)
    density = curve(p.get("density", 30), n)
    x = [0.0] * n
    for i in range(n):
        if rng.random() < density[i] / SR:
            x[i] = rng.uniform(0.3, 1.0) * (1 if rng.random() < 0.5 else -1)
    x = apply_filters(x, p)
    g = p.get("gain", 1.0)
    x = [v * g for v in x]
    decay_env(x, p)
    envelope(x, p)
    return x


LAYER_DEFAULTS = {"at": 0.0, "attack": 0.002, "release": 0.02, "gain": 1.0}


def expand(layer, rng):
    """A layer with "notes" or "repeat" becomes the plain layers it stands for."""
    layer = dict(layer)
    if "inst" in layer:
        inst = INSTRUMENTS.get(layer["inst"])
        if inst is None:
            raise RecipeError(f"unknown instrument: {layer['inst']!r}")
        layer = {**inst, **layer}
    if "notes" in layer:
        notes = layer.pop("notes")
        step = layer.pop("step", 0.0)
        gains = layer.pop("gains", None)
        out = []
        for i, note in enumerate(notes):
            one = dict(layer)
            if isinstance(note, list):
                one["note"], t = note[0], note[1]
                if len(note) > 2:
                    one["dur"] = note[2]
            else:
                one["note"], t = note, i * step
            one["at"] = layer.get("at", 0.0) + t
            if gains:
                one["gain"] = one.get("gain", 1.0) * gains[i % len(gains)]
            out.extend(expand(one, rng))
        return out
    if "repeat" in layer:
        rep = layer.pop("repeat")
        out = []
        t = layer.get("at", 0.0)
        every = rep.get("every", 0.1)
        gain = layer.get("gain", 1.0)
        pitches = rep.get("notes")
        for i in range(rep["count"]):
            one = dict(layer)
            one["at"] = t + rng.uniform(-1, 1) * rep.get("jitter", 0.0)
            one["gain"] = gain * rng.uniform(1.0 - rep.get("gain_jitter", 0.0), 1.0)
            if pitches:
                one["note"] = pitches[i % len(pitches)]
            cents = rep.get("detune", 0.0)
            if cents and "to" not in one and one.get("type", "tone") == "tone":
                one["note"] = freq_of(one.get("note", one.get("freq", 440))) * 2 ** (
                    rng.uniform(-cents, cents) / 1200.0
                )
                one.pop("freq", None)
            out.extend(expand(one, rng))
            t += every
            every *= rep.get("every_ratio", 1.0)
            gain *= rep.get("gain_ratio", 1.0)
        return out
    for key, value in LAYER_DEFAULTS.items():
        layer.setdefault(key, value)
    layer.setdefault("type", "tone")
    if "dur" not in layer and layer["type"] != "speech":
        if layer.get("decay"):
            layer["dur"] = layer["attack"] + 7.0 * layer["decay"]
        else:
            raise RecipeError("a layer needs a duration (dur) or a decay")
    if layer["type"] == "tone":
        layer.setdefault("partials", [[1, 1, 1]])
    return [layer]


def render_speech(p, rng, speak):
    """A spoken phrase as a layer (distant chatter, a murmur under other sounds)."""
    if speak is None:
        raise RecipeError("speech layers need espeak-ng")
    x = speak(p)
    if "dur" in p:
        n = int(p["dur"] * SR)
        x = (x + [0.0] * n)[:n]
    x = apply_filters(x, p)
    g = p.get("gain", 1.0)
    x = [v * g for v in x]
    envelope(x, p)
    return x


RENDERERS = {
    "tone": lambda p, rng, speak: render_tone(p),
    "noise": lambda p, rng, speak: render_noise(p, rng),
    "dust": lambda p, rng, speak: render_dust(p, rng),
    "speech": render_speech,
}


def render(recipe, seed, speak=None):
    """Mix every layer of a recipe into one buffer of float samples.

    `speak(layer)` turns a speech layer into samples at SR (espeak-ng, outside).
    """
    rng = random.Random(seed)
    layers = []
    for layer in recipe.get("layers", []):
        layers.extend(expand(layer, rng))
    if not layers:
        raise RecipeError("a recipe needs at least one layer")
    parts = []
    for p in layers:
        kind = p["type"]
        if kind not in RENDERERS:
            raise RecipeError(f"unknown layer type: {kind!r}")
        start = max(0, int(p["at"] * SR))
        parts.append((start, RENDERERS[kind](p, rng, speak)))
    total = max(s + len(x) for s, x in parts)
    mix = [0.0] * total
    for s, x in parts:
        mix[s : s + len(x)] = map(add, mix[s : s + len(x)], x)
    return mix
