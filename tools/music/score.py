#!/usr/bin/env python3
"""Compiles a score (the notation is described in assets/music/README.md) to a Standard MIDI File.

As a program it writes one period of the piece, for listening and checking:
    score.py SCORE.score OUT.mid
The renderer imports it and asks for the looping render instead (see loop_render()).
"""

import re
import struct
import sys
import zlib
from dataclasses import dataclass, field

TPQ = 480  # MIDI ticks per quarter note
SAMPLE_RATE = 44100
# FluidSynth's player steps in whole milliseconds and 64-sample blocks; a period that is a multiple
# of 640 ms (28224 samples) repeats on exactly the same grid, so the copies we cut between match.
ALIGN_US = 640000
DRUM_CHANNEL = 9


class ScoreError(Exception):
    pass


# General MIDI programs by name, numbered 1..128 as the GM tables print them.
PROGRAMS = {
    "piano": 1, "bright_piano": 2, "epiano": 5, "epiano2": 6, "harpsichord": 7, "clavinet": 8,
    "celesta": 9, "glockenspiel": 10, "music_box": 11, "vibraphone": 12, "marimba": 13,
    "xylophone": 14, "tubular_bells": 15, "dulcimer": 16, "organ": 17, "church_organ": 20,
    "reed_organ": 21, "accordion": 22, "harmonica": 23, "bandoneon": 24, "nylon_guitar": 25,
    "steel_guitar": 26, "jazz_guitar": 27, "clean_guitar": 28, "acoustic_bass": 33,
    "finger_bass": 34, "picked_bass": 35, "fretless_bass": 36, "violin": 41, "viola": 42,
    "cello": 43, "contrabass": 44, "tremolo_strings": 45, "pizzicato": 46, "harp": 47,
    "timpani": 48, "strings": 49, "slow_strings": 50, "synth_strings": 51, "choir": 53,
    "voice_oohs": 54, "synth_voice": 55, "trumpet": 57, "trombone": 58, "tuba": 59,
    "muted_trumpet": 60, "horn": 61, "brass": 62, "soprano_sax": 65, "alto_sax": 66, "oboe": 69,
    "english_horn": 70, "bassoon": 71, "clarinet": 72, "piccolo": 73, "flute": 74, "recorder": 75,
    "pan_flute": 76, "bottle": 77, "shakuhachi": 78, "whistle": 79, "ocarina": 80,
    "pad_new_age": 89, "pad_warm": 90, "pad_choir": 92, "pad_bowed": 93, "pad_halo": 95,
    "pad_sweep": 96, "fx_crystal": 99, "fx_atmosphere": 100, "fx_brightness": 101,
    "fx_echoes": 103, "sitar": 105, "banjo": 106, "koto": 108, "kalimba": 109, "fiddle": 111,
    "tinkle_bell": 113, "steel_drums": 115, "woodblock": 116, "taiko": 117,
}

# General MIDI percussion (channel 10) by name.
DRUMS = {
    "kick": 36, "kick2": 35, "stick": 37, "snare": 38, "clap": 39, "esnare": 40, "ftom": 41,
    "hat": 42, "ltom": 45, "phat": 44, "ohat": 46, "mtom": 47, "htom": 50, "crash": 49,
    "ride": 51, "china": 52, "bell": 53, "tamb": 54, "splash": 55, "cowbell": 56, "vibra": 58,
    "hbongo": 60, "lbongo": 61, "mconga": 62, "hconga": 63, "lconga": 64, "htimb": 65,
    "ltimb": 66, "hagogo": 67, "lagogo": 68, "cabasa": 69, "shaker": 70, "sguiro": 73,
    "lguiro": 74, "claves": 75, "wood": 76, "lwood": 77, "mcuica": 78, "ocuica": 79,
    "mtri": 80, "tri": 81,
}

DYNAMICS = {"ppp": 26, "pp": 38, "p": 52, "mp": 66, "mf": 80, "f": 94, "ff": 108}

CHORD_QUALITIES = {
    "": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "maj7": (0, 4, 7, 11), "m7": (0, 3, 7, 10),
    "mmaj7": (0, 3, 7, 11), "6": (0, 4, 7, 9), "m6": (0, 3, 7, 9), "dim": (0, 3, 6),
    "dim7": (0, 3, 6, 9), "m7b5": (0, 3, 6, 10), "aug": (0, 4, 8), "sus4": (0, 5, 7),
    "sus2": (0, 2, 7), "7sus4": (0, 5, 7, 10), "add9": (0, 4, 7, 14), "madd9": (0, 3, 7, 14),
    "9": (0, 4, 7, 10, 14), "maj9": (0, 4, 7, 11, 14), "m9": (0, 3, 7, 10, 14),
    "7b9": (0, 4, 7, 10, 13), "69": (0, 4, 7, 9, 14),
}

PITCH_CLASSES = {"c": 0, "d": 2, "e": 4, "f": 5, "g": 7, "a": 9, "b": 11}

NOTE_RE = re.compile(r"^([a-g])((?:#|b(?![a-g]))*)(-?\d)?([',]*)$")
DUR_RE = re.compile(r"^(\d+)(\.?)(t?)$")


@dataclass
class Instrument:
    name: str
    program: int  # 0..127, or -1 for drums
    channel: int = 0
    vol: int = 100
    pan: int = 0  # -64 (left) .. 63 (right)
    gate: float = 1.0  # fraction of the written length a note sounds
    vel: int = 0  # added to every velocity
    centre: int = 64  # middle of the register chords are voiced around
    voices: int = 3
    bass: int = 40  # lowest pitch of the register the chord's bass note is placed in
    strum: float = 0.0  # seconds between strummed chord tones
    human: int = 5  # velocity spread, +/-
    octave: int = 0  # transposition of every note, in octaves
    pedal: int = 0  # 1: chord-pattern notes ring on until the chord changes
    loose: int = 6  # onsets wander up to this many ticks late, fixed per note


@dataclass
class Chord:
    root: int
    intervals: tuple
    bass: int  # pitch class


@dataclass
class Section:
    name: str
    chords_src: list = field(default_factory=list)  # (tokens, line)
    tracks: dict = field(default_factory=dict)  # track -> [("notes", tokens, line)] or a copy
    touched: set = field(default_factory=set)  # tracks this section wrote itself


@dataclass
class Note:
    start: int
    end: int
    pitch: int
    vel: int


class Score:
    def __init__(self, path):
        self.path = path
        self.title = ""
        self.tempo = 90.0  # quarter notes per minute
        self.meter = (4, 4)
        self.key = ""
        self.swing = 0.0
        self.room = 0.55
        self.level = 0.0
        self.instruments = {}
        self.patterns = {}
        self.sections = {}
        self.form = []
        self._parse()

    # ---------------------------------------------------------------- parsing

    def err(self, line, msg):
        return ScoreError(f"{self.path}:{line}: {msg}")

    @property
    def bar_ticks(self):
        num, den = self.meter
        return num * TPQ * 4 // den

    def _parse(self):
        with open(self.path, encoding="utf-8") as f:
            lines = f.read().split("\n")
        section = None
        for no, raw in enumerate(lines, 1):
            # A comment starts at a word that begins with '#': "c#5" is a note, "# text" a remark.
            toks = tokenize(raw)
            cut = next((i for i, t in enumerate(toks) if t.startswith("#")), len(toks))
            toks = toks[:cut]
            if not toks:
                continue
            head, rest = toks[0], toks[1:]
            if section is not None:
                if head == "end":
                    section = None
                elif head == "chords":
                    if "chords" not in section.touched:
                        section.chords_src = []
                        section.touched.add("chords")
                    section.chords_src.append((rest, no))
                elif len(rest) >= 1 and rest[0] == "=":
                    section.tracks[head] = [("copy", rest[1:], no)]
                    section.touched.add(head)
                elif rest == ["rest"]:
                    section.tracks.pop(head, None)
                else:
                    if head not in self.instruments:
                        raise self.err(no, f"unknown track '{head}'")
                    # A derived section's first line for a track replaces what it inherited.
                    if head not in section.touched:
                        section.tracks[head] = []
                        section.touched.add(head)
                    section.tracks[head].append(("notes", rest, no))
                continue
            if head == "title":
                self.title = " ".join(rest)
            elif head == "key":
                self.key = " ".join(rest)
            elif head == "tempo":
                self.tempo = self._number(rest, no, 20, 300)
            elif head == "meter":
                m = re.match(r"^(\d+)/(1|2|4|8|16)$", rest[0] if rest else "")
                if not m:
                    raise self.err(no, "meter must look like 3/4 or 6/8")
                self.meter = (int(m.group(1)), int(m.group(2)))
            elif head == "swing":
                self.swing = self._number(rest, no, 0, 1)
            elif head == "room":
                self.room = self._number(rest, no, 0, 1)
            elif head == "level":
                self.level = self._number(rest, no, -12, 12)
            elif head == "instrument":
                self._parse_instrument(rest, no)
            elif head == "pattern":
                if not rest:
                    raise self.err(no, "pattern needs a name")
                self.patterns.setdefault(rest[0], []).extend(rest[1:])
            elif head == "section":
                if not rest:
                    raise self.err(no, "section needs a name")
                section = Section(rest[0])
                if len(rest) == 3 and rest[1] == "from":
                    base = self.sections.get(rest[2])
                    if base is None:
                        raise self.err(no, f"unknown section '{rest[2]}'")
                    section.chords_src = list(base.chords_src)
                    section.tracks = {k: list(v) for k, v in base.tracks.items()}
                elif len(rest) != 1:
                    raise self.err(no, "write: section NAME [from OTHER]")
                self.sections[section.name] = section
            elif head == "form":
                for s in rest:
                    if s not in self.sections:
                        raise self.err(no, f"form names unknown section '{s}'")
                self.form.extend(rest)
            else:
                raise self.err(no, f"unknown directive '{head}'")
        if section is not None:
            raise self.err(len(lines), f"section '{section.name}' has no 'end'")
        if not self.form:
            raise self.err(len(lines), "no form")

    def _number(self, rest, no, lo, hi):
        try:
            v = float(rest[0])
        except (IndexError, ValueError):
            raise self.err(no, "expected a number") from None
        if not lo <= v <= hi:
            raise self.err(no, f"{v} is outside {lo}..{hi}")
        return v

    def _parse_instrument(self, rest, no):
        if len(rest) < 2:
            raise self.err(no, "write: instrument NAME PROGRAM [key=value ...]")
        name, prog = rest[0], rest[1]
        if prog == "drums":
            program = -1
        elif prog.isdigit() and 1 <= int(prog) <= 128:
            program = int(prog) - 1
        elif prog in PROGRAMS:
            program = PROGRAMS[prog] - 1
        else:
            raise self.err(no, f"unknown program '{prog}'")
        inst = Instrument(name, program)
        for kv in rest[2:]:
            k, _, v = kv.partition("=")
            try:
                if k in ("centre", "bass"):
                    setattr(inst, k, parse_pitch_abs(v, self.err(no, f"bad pitch '{v}'")))
                elif k in ("gate", "strum"):
                    setattr(inst, k, float(v))
                elif k in ("vol", "pan", "vel", "voices", "human", "octave", "pedal", "loose"):
                    setattr(inst, k, int(v))
                else:
                    raise self.err(no, f"unknown instrument setting '{k}'")
            except ValueError:
                raise self.err(no, f"bad value in '{kv}'") from None
        if not 1 <= inst.voices <= 6 or inst.human < 0 or inst.loose < 0:
            raise self.err(no, "voices must be 1..6, human and loose 0 or more")
        pitched = [i for i in self.instruments.values() if i.program >= 0]
        if program < 0:
            inst.channel = DRUM_CHANNEL
        else:
            inst.channel = len(pitched) if len(pitched) < DRUM_CHANNEL else len(pitched) + 1
            if inst.channel > 15:
                raise self.err(no, "more than 15 pitched instruments")
        self.instruments[name] = inst

    # ---------------------------------------------------------------- building

    def build(self):
        """Returns ({track: [Note]}, period in ticks) for one pass through the form."""
        notes = {name: [] for name in self.instruments}
        built = {}
        t = 0
        for sname in self.form:
            if sname not in built:
                built[sname] = self._build_section(self.sections[sname], built)
            length, tracks, _ = built[sname]
            for name, ns in tracks.items():
                notes[name].extend(Note(n.start + t, n.end + t, n.pitch, n.vel) for n in ns)
            t += length
        for ns in notes.values():
            _fix_overlaps(ns)
        return notes, t

    def _build_section(self, sec, built):
        bar = self.bar_ticks
        chords = self._parse_chords(sec)
        chord_len = chords[-1][1] if chords else 0
        explicit = {}
        fills = {}
        for name, parts in sec.tracks.items():
            if parts and parts[0][0] == "copy":
                continue
            toks = [(tok, no) for _, ts, no in parts for tok in ts]
            if any(tok.startswith("@") and "*" not in tok for tok, _ in toks):
                fills[name] = toks
            else:
                explicit[name] = toks
        length = chord_len
        results = {}
        for name, toks in explicit.items():
            ns, end = self._render_track(name, toks, chords, None, sec.name)
            if chord_len and end > chord_len:
                raise ScoreError(f"{self.path}: track '{name}' runs {(end - chord_len) / TPQ:g} "
                                 f"quarters past the chords of section '{sec.name}'")
            results[name] = ns
            length = max(length, end)
        if length == 0:
            raise ScoreError(f"{self.path}: section '{sec.name}' is empty")
        if length % bar:
            raise ScoreError(f"{self.path}: section '{sec.name}' does not end on a bar line")
        for name, toks in fills.items():
            results[name], _ = self._render_track(name, toks, chords, length, sec.name)
        for name, parts in sec.tracks.items():
            if parts and parts[0][0] == "copy":
                _, args, no = parts[0]
                results[name] = self._copy_track(args, no, built, length)
        return length, results, chords

    def _copy_track(self, args, no, built, length):
        m = re.match(r"^(\w+)\.(\w+)$", args[0] if args else "")
        if not m:
            raise self.err(no, "write: TRACK = SECTION.TRACK [+N|-N]")
        sname, tname = m.groups()
        if sname not in built:
            if sname not in self.sections:
                raise self.err(no, f"unknown section '{sname}'")
            built[sname] = self._build_section(self.sections[sname], built)
        shift = int(args[1]) if len(args) > 1 else 0
        src = built[sname][1].get(tname, [])
        return [Note(n.start, n.end, n.pitch + shift, n.vel) for n in src if n.start < length]

    def _parse_chords(self, sec):
        chords = []  # (start, end, Chord)
        t = 0
        bar = self.bar_ticks
        for toks, no in sec.chords_src:
            bars = split_bars(toks)
            for b in bars:
                if b == ["%"]:
                    if not chords:
                        raise self.err(no, "'%' with no bar before it")
                    prev = [c for c in chords if c[0] >= t - bar]
                    for s, e, c in prev:
                        chords.append((s + bar, e + bar, c))
                    t += bar
                    continue
                explicit = [parse_dur_suffix(x) for x in b]
                if all(d is None for _, d in explicit):
                    share = bar // len(b)
                    durs = [share] * len(b)
                    durs[-1] += bar - share * len(b)
                else:
                    durs = [d for _, d in explicit]
                    if any(d is None for d in durs) or sum(durs) != bar:
                        raise self.err(no, f"chord bar {' '.join(b)} does not fill a bar")
                for (sym, _), d in zip(explicit, durs):
                    chords.append((t, t + d, parse_chord(sym, self.err(no, f"bad chord '{sym}'"))))
                    t += d
        return chords

    def _render_track(self, name, toks, chords, fill_to, sname):
        """Turns a track's tokens into notes. fill_to: repeat '@pattern' up to this length."""
        inst = self.instruments[name]
        st = TrackState(inst)
        out = []
        bar = self.bar_ticks
        bar_start = 0
        this_bar = []  # (token, length in force before it) as played, for '%'
        prev_bar = None
        i = 0
        expanded = []
        for tok, no in toks:
            if tok.startswith("@"):
                pname, _, times = tok[1:].partition("*")
                if pname not in self.patterns:
                    raise self.err(no, f"unknown pattern '{pname}'")
                expanded.append(("pattern", pname, int(times) if times else None, no))
            else:
                expanded.append(("tok", tok, None, no))

        def play(tok, no):
            this_bar.append((tok, st.dur))
            self._play(st, tok, no, chords, out, sname)

        while i < len(expanded):
            kind, tok, times, no = expanded[i]
            i += 1
            if kind == "pattern":
                body = self.patterns[tok]
                count = times
                if count is None:
                    plen = self._pattern_length(body, no)
                    count = max(0, (fill_to - st.t) // plen) if fill_to else 1
                for _ in range(count):
                    for ptok in body:
                        if ptok != "|":
                            play(ptok, no)
                continue
            if tok == "|":
                if (st.t - bar_start) % bar:
                    raise self.err(no, f"track '{name}' in section '{sname}': bar of "
                                       f"{(st.t - bar_start) / TPQ:g} quarters before '|'")
                prev_bar, this_bar = this_bar, []
                bar_start = st.t
                continue
            if tok == "%":
                # The bar is played again from its tokens, so chord tokens follow the harmony.
                if not prev_bar:
                    raise self.err(no, "'%' with no bar before it")
                for ptok, dur in prev_bar:
                    st.dur = dur
                    play(ptok, no)
                continue
            play(tok, no)
        if fill_to is not None and st.t > fill_to:
            out = [n for n in out if n.start < fill_to]
            for n in out:
                n.end = min(n.end, fill_to)
        return out, st.t

    def _pattern_length(self, body, no):
        t = 0
        dur = TPQ
        for tok in body:
            if tok in ("|",) or tok.startswith("!"):
                continue
            _, d = parse_dur_suffix(tok)
            if d is not None:
                dur = d
            t += dur
        if t == 0:
            raise self.err(no, "empty pattern")
        return t

    def _play(self, st, tok, no, chords, out, sname):
        if tok.startswith("!"):
            level = DYNAMICS.get(tok[1:])
            if level is None:
                raise self.err(no, f"unknown dynamic '{tok}'")
            st.level = level
            return
        accent = tok.endswith(">")
        if accent:
            tok = tok[:-1]
        body, d = parse_dur_suffix(tok)
        if d is not None:
            st.dur = d
        elif ":" in tok:
            raise self.err(no, f"bad duration in '{tok}'")
        dur = st.dur
        start = st.t
        st.t += dur
        if body == "r":
            st.last = []
            return
        if body == "_":
            for n in st.last:
                n.end = start + dur
            return
        pitches, strum, chord_end = self._pitches(st, body, no, chords, start)
        end = start + dur
        if st.inst.pedal and chord_end is not None:
            end = max(end, chord_end)
        vel = st.level + st.inst.vel + (14 if accent else 0) + self._metric_accent(start)
        notes = []
        for k, p in enumerate(pitches):
            off = int(round(k * strum * TPQ * self.tempo / 60.0))
            h = _hash(sname, st.inst.name, start, p) % (2 * st.inst.human + 1) - st.inst.human
            v = max(1, min(127, vel + h))
            n = Note(start + off, end, p + 12 * st.inst.octave, v)
            notes.append(n)
            out.append(n)
        st.last = notes

    def _metric_accent(self, t):
        pos = t % self.bar_ticks
        if pos == 0:
            return 6
        num, den = self.meter
        beat = TPQ * 3 // 2 if (den == 8 and num % 3 == 0) else TPQ * 4 // den
        return 2 if pos % beat == 0 else -2

    def _pitches(self, st, body, no, chords, t):
        inst = st.inst
        if inst.program < 0:
            names = body[1:-1].split() if body.startswith("[") else [body]
            try:
                return [DRUMS[n] for n in names], 0.0, None
            except KeyError as e:
                raise self.err(no, f"unknown drum '{e.args[0]}'") from None
        if body.startswith("["):
            ps = []
            for n in body[1:-1].split():
                p = parse_note(n, st.ref)
                if p is None:
                    raise self.err(no, f"bad note '{n}' in chord")
                ps.append(p)
                st.ref = p
            st.ref = ps[0] if ps else st.ref
            return ps, 0.0, None
        p = parse_note(body, st.ref)
        if p is not None:
            st.ref = p
            return [p], 0.0, None
        # Chord-relative tokens: B bass, F fifth, O bass octave, C/U/D chord, 1..6 voiced tones.
        m = re.match(r"^([BFOACUD1-6])([',]*)$", body)
        if not m:
            raise self.err(no, f"cannot read '{body}'")
        span = chord_span(chords, t)
        if span is None:
            raise self.err(no, f"'{body}' needs a chord here")
        chord, chord_end = span
        shift = 12 * (m.group(2).count("'") - m.group(2).count(","))
        kind = m.group(1)
        if kind in "BFOA":
            b = inst.bass + (chord.bass - inst.bass) % 12
            nxt = chord_span(chords, chord_end)
            if kind == "A" and nxt is not None and nxt[0].bass != chord.bass:
                # A chromatic step into the next chord's bass, where B will place it, taken from
                # the side facing this chord's fifth (the note a walking line has just played).
                target = inst.bass + (nxt[0].bass - inst.bass) % 12
                fifth = b + 7
                return [target + (-1 if target > fifth else 1) + shift], 0.0, chord_end
            if kind == "O":
                b += 12
            elif kind == "A":
                kind = "F"
            if kind == "F":
                fifth = next((i for i in chord.intervals if i in (6, 7, 8)), 7)
                b = b + ((chord.root + fifth) - b) % 12
            return [b + shift], 0.0, chord_end
        voicing = st.voice(chord)
        if kind in "CUD":
            ps = [p + shift for p in voicing]
            if kind == "D":
                ps.reverse()
            return ps, (inst.strum or 0.03) if kind != "C" else inst.strum, chord_end
        k = int(kind) - 1
        p = voicing[k % len(voicing)] + 12 * (k // len(voicing))
        return [p + shift], 0.0, chord_end

    # ---------------------------------------------------------------- output

    def midi_tempo(self, period):
        """µs per quarter: near the written tempo, chosen so a period is a multiple of 640 ms."""
        nominal = 60e6 / self.tempo
        ideal_k = period * nominal / TPQ / ALIGN_US
        best = None
        for k in range(max(1, int(ideal_k * 0.95)), int(ideal_k * 1.05) + 2):
            num = ALIGN_US * k * TPQ
            if num % period == 0:
                us = num // period
                if best is None or abs(us - nominal) < abs(best - nominal):
                    best = us
        if best is None or abs(best - nominal) > 0.05 * nominal:
            return int(round(nominal)), False
        return best, True


class TrackState:
    def __init__(self, inst):
        self.inst = inst
        self.t = 0
        self.dur = TPQ
        self.level = DYNAMICS["mf"]
        self.ref = inst.centre
        self.last = []
        self.prev_voicing = None
        self.prev_chord = None

    def voice(self, chord):
        if self.prev_chord is chord and self.prev_voicing:
            return self.prev_voicing
        v = voice_chord(chord, self.inst.voices, self.inst.centre, self.prev_voicing)
        self.prev_chord, self.prev_voicing = chord, v
        return v


def voice_chord(chord, voices, centre, prev):
    """Close-position voicing nearest the previous one (smooth voice leading), kept near centre."""
    ivs = list(chord.intervals)
    # Thin out: the fifth goes first, then the root (the bass has it); a ninth chord keeps its
    # ninth and loses the root first, which gives the familiar rootless voicing.
    order = (0, 7) if any(i > 12 for i in ivs) else (7, 0)
    for drop in order:
        if len(ivs) > voices and drop in ivs:
            ivs.remove(drop)
    ivs = ivs[:voices]
    # Close position: chord tones in rising order within the octave, each inversion a rotation.
    # A triad in four voices continues round the chord, doubling whichever tone comes next.
    pcs = sorted({(chord.root + i) % 12 for i in ivs}, key=lambda pc: (pc - chord.root) % 12)
    cands = []
    for rot in range(len(pcs)):
        order = [pcs[(rot + j) % len(pcs)] for j in range(voices)]
        for base in range(centre - 10, centre + 6):
            if base % 12 != order[0]:
                continue
            v = [base]
            for pc in order[1:]:
                v.append(v[-1] + (pc - v[-1]) % 12 or 12)
            cands.append(v)
    def cost(v):
        mid = sum(v) / len(v)
        c = abs(mid - centre) * 0.6
        if prev:
            c += sum(abs(a - b) for a, b in zip(sorted(v), sorted(prev)))
        return (c, v)
    return min(cands, key=cost)


def _fix_overlaps(notes):
    notes.sort(key=lambda n: (n.start, n.pitch))
    last = {}
    for n in notes:
        p = last.get(n.pitch)
        if p is not None and p.end > n.start:
            p.end = n.start
        last[n.pitch] = n
    notes[:] = [n for n in notes if n.end > n.start]


def _hash(*parts):
    return zlib.crc32("|".join(map(str, parts)).encode())


def tokenize(line):
    return re.findall(r"\[[^\]]*\]\S*|\S+", line)


def split_bars(toks):
    bars, cur = [], []
    for t in toks:
        if t == "|":
            if cur:
                bars.append(cur)
            cur = []
        else:
            cur.append(t)
    if cur:
        bars.append(cur)
    return bars


def parse_dur_suffix(tok):
    body, sep, d = tok.rpartition(":")
    if not sep:
        return tok, None
    m = DUR_RE.match(d)
    if not m or int(m.group(1)) not in (1, 2, 4, 8, 16, 32):
        return tok, None
    ticks = TPQ * 4 // int(m.group(1))
    if m.group(2):
        ticks = ticks * 3 // 2
    if m.group(3):
        ticks = ticks * 2 // 3
    return body, ticks


def parse_pitch_abs(text, error):
    if text.lstrip("-").isdigit():
        return int(text)
    m = NOTE_RE.match(text)
    if not m or m.group(3) is None:
        raise error
    return parse_note(text, 60)


def parse_note(text, ref):
    """'c#5' is absolute (c4 = middle C, 60); 'c#' is the C# nearest ref; ' and , shift octaves."""
    m = NOTE_RE.match(text)
    if not m:
        return None
    letter, acc, octave, marks = m.groups()
    pc = PITCH_CLASSES[letter] + acc.count("#") - acc.count("b")
    if octave is not None:
        p = 12 * (int(octave) + 1) + pc
    else:
        p = ref + ((pc - ref) % 12)
        if p - ref > 6:
            p -= 12
    return p + 12 * (marks.count("'") - marks.count(","))


def parse_chord(sym, error):
    m = re.match(r"^([A-G])([#b]?)([^/]*)(?:/([A-G])([#b]?))?$", sym)
    if not m or m.group(3) not in CHORD_QUALITIES:
        raise error
    def pc(letter, acc):
        return (PITCH_CLASSES[letter.lower()] + (1 if acc == "#" else -1 if acc == "b" else 0)) % 12
    root = pc(m.group(1), m.group(2))
    bass = pc(m.group(4), m.group(5)) if m.group(4) else root
    return Chord(root, CHORD_QUALITIES[m.group(3)], bass)


def chord_span(chords, t):
    """The chord sounding at t and the tick it ends at."""
    for s, e, c in chords:
        if s <= t < e:
            return c, e
    return None


# -------------------------------------------------------------------- MIDI file


def _vlq(n):
    out = [n & 0x7F]
    n >>= 7
    while n:
        out.append(0x80 | (n & 0x7F))
        n >>= 7
    return bytes(reversed(out))


def _track_chunk(events):
    events.sort(key=lambda e: (e[0], e[1]))
    data = bytearray()
    t = 0
    for tick, _, msg in events:
        data += _vlq(tick - t) + msg
        t = tick
    data += b"\x00\xff\x2f\x00"
    return b"MTrk" + struct.pack(">I", len(data)) + bytes(data)


def write_midi(score, path, notes, tempo_us, end_tick):
    chunks = []
    meta = [(0, 0, b"\xff\x51\x03" + tempo_us.to_bytes(3, "big")),
            (end_tick, 9, b"\xff\x01\x03end")]
    chunks.append(_track_chunk(meta))
    for name, inst in score.instruments.items():
        ch = inst.channel
        ev = []
        if inst.program >= 0:
            ev += [(0, 0, bytes([0xB0 | ch, 0, 0])), (0, 1, bytes([0xC0 | ch, inst.program]))]
        ev += [(0, 2, bytes([0xB0 | ch, 7, max(0, min(127, inst.vol))])),
               (0, 2, bytes([0xB0 | ch, 10, max(0, min(127, 64 + inst.pan))]))]
        for n in notes.get(name, []):
            if n.start >= end_tick or not 0 <= n.pitch <= 127:
                continue
            length = n.end - n.start
            off = n.start + max(1, int(length * inst.gate)) if inst.gate < 1 else n.end
            off = min(off, end_tick)
            ev.append((n.start, 5, bytes([0x90 | ch, n.pitch, n.vel])))
            ev.append((off, 3, bytes([0x80 | ch, n.pitch, 0])))
        chunks.append(_track_chunk(ev))
    header = b"MThd" + struct.pack(">IHHH", 6, 1, len(chunks), TPQ)
    with open(path, "wb") as f:
        f.write(header + b"".join(chunks))


def swing_warp(score, notes):
    if score.swing <= 0:
        return
    half = TPQ // 2
    shift = score.swing * TPQ / 6

    def warp(t):
        q, r = divmod(t, TPQ)
        if r <= half:
            w = r * (half + shift) / half
        else:
            w = half + shift + (r - half) * (half - shift) / half
        return q * TPQ + int(round(w))

    for ns in notes.values():
        for n in ns:
            n.start, n.end = warp(n.start), warp(n.end)


def loosen(score, notes):
    """Players never strike together exactly: each note starts a few ticks late, the same few
    every time so that renders repeat."""
    for name, ns in notes.items():
        spread = score.instruments[name].loose
        for n in ns:
            late = _hash(name, n.start, n.pitch) % (spread + 1)
            n.start = min(n.start + late, n.end - 1)


def performed(score):
    """One period as played: swing, then loose timing. Returns (notes, period)."""
    notes, period = score.build()
    swing_warp(score, notes)
    loosen(score, notes)
    return notes, period


def loop_render(score, path, head_seconds=1.0):
    """Writes the piece played twice and the start of a third pass, so the renderer can cut
    exactly the second pass with every release and reverb tail carried in across its ends.
    (The whole first pass is needed: with only its last bars, the synth's voices at the second
    pass's start differ from those at the third's, and the two no longer match.) Returns where
    the second pass lies in the render."""
    notes, period = performed(score)
    tempo_us, aligned = score.midi_tempo(period)
    head = int(head_seconds * 1e6 * TPQ / tempo_us)
    end_tick = 2 * period + head
    multi = {}
    for name, ns in notes.items():
        multi[name] = [Note(n.start + k * period, n.end + k * period, n.pitch, n.vel)
                       for k in range(3) for n in ns if n.start + k * period < end_tick]
    write_midi(score, path, multi, tempo_us, end_tick)
    period_us = period * tempo_us / TPQ
    period_samples = int(round(period_us * SAMPLE_RATE / 1e6))
    return {
        "period_ticks": period,
        "tempo_us": tempo_us,
        "aligned": aligned,
        "period_seconds": period_us / 1e6,
        "period_samples": period_samples,
        "start_sample": period_samples,
        "bpm": 60e6 / tempo_us,
    }


def main(argv):
    if len(argv) != 3:
        print("usage: score.py SCORE OUT.mid", file=sys.stderr)
        return 2
    try:
        score = Score(argv[1])
        notes, period = performed(score)
        tempo_us, _ = score.midi_tempo(period)
        write_midi(score, argv[2], notes, tempo_us, period)
    except (ScoreError, OSError) as e:
        print(e, file=sys.stderr)
        return 1
    print(f"{score.title}: {period * tempo_us / TPQ / 1e6:.1f} s at {60e6 / tempo_us:.2f} bpm")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
