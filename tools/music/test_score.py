#!/usr/bin/env python3
"""Checks of the score compiler: python3 tools/music/test_score.py"""

import os
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True  # keep the source tree free of __pycache__
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import score as sl  # noqa: E402

HEAD = """tempo 90
meter 4/4
instrument mel flute
instrument pad strings centre=c4 voices=4
instrument bass acoustic_bass bass=e1
"""


def compile_text(text):
    with tempfile.NamedTemporaryFile("w", suffix=".score", delete=False) as f:
        f.write(HEAD + text)
    try:
        return sl.Score(f.name)
    finally:
        os.unlink(f.name)


class ScoreErrors(unittest.TestCase):
    def test_bad_input_names_the_line(self):
        cases = [
            ("section A\nmel c5:4 d e | f:1 |\nend\nform A\n", "7:", "bar of 3 quarters"),
            ("section A\nchords | Cx |\nend\nform A\n", "7:", "bad chord 'Cx'"),
            ("section A\nchords | C |\nmel q5:1 |\nend\nform A\n", "8:", "cannot read 'q5'"),
            ("instrument z flute vol=loud\n", "6:", "bad value"),
            ("section A\nchords | C |\npad @nope\nend\nform A\n", "8:", "unknown pattern"),
            ("section A\nmel B:1 |\nend\nform A\n", "7:", "needs a chord"),
            ("form B\n", "6:", "unknown section 'B'"),
            ("section A\nmel c5:1 |\nend\n", "", "no form"),
            ("section A\nchords | C |\nmel c5:1 | d5:1 |\nend\nform A\n", "", "runs 4 quarters"),
        ]
        for text, line, message in cases:
            with self.subTest(message=message):
                with self.assertRaises(sl.ScoreError) as ctx:
                    compile_text(text).build()
                self.assertIn(message, str(ctx.exception))
                self.assertIn(line, str(ctx.exception))


class Notes(unittest.TestCase):
    def test_relative_octaves_lengths_ties_and_repeats(self):
        s = compile_text("section A\nmel c5:4 e g c | _:2 b:8 r r:4 | % | g4:4 a b c' |\nend\nform A\n")
        notes, period = s.build()
        got = [(n.start, n.end, n.pitch) for n in notes["mel"]]
        q = sl.TPQ
        self.assertEqual(period, 16 * q)
        self.assertEqual(got, [
            (0, q, 72), (q, 2 * q, 76), (2 * q, 3 * q, 79),
            (3 * q, 6 * q, 84),                  # c6, the c nearest g5, held on by the tie
            (6 * q, 6 * q + q // 2, 83),         # b5, the b nearest c6; then rests
            (10 * q, 10 * q + q // 2, 83),       # '%': what started in the bar before
            (12 * q, 13 * q, 67), (13 * q, 14 * q, 69), (14 * q, 15 * q, 71),
            (15 * q, 16 * q, 84),                # c5 is nearest b4; the ' lifts it to c6
        ])

    def test_repeated_bar_follows_the_harmony(self):
        s = compile_text("section A\nchords | C | G |\nbass B:2 O | % |\nend\nform A\n")
        notes, _ = s.build()
        self.assertEqual([n.pitch for n in notes["bass"]], [36, 48, 31, 43])

    def test_voice_leading_moves_by_small_steps(self):
        s = compile_text("section A\nchords | C | Am | F | G7 | C |\npad @h\nend\n"
                         "pattern h C:1\nform A\n")
        notes, _ = s.build()
        chords = {}
        for n in notes["pad"]:
            chords.setdefault(n.start, []).append(n.pitch)
        seq = [sorted(v) for _, v in sorted(chords.items())]
        self.assertEqual(len(seq), 5)
        for a, b in zip(seq, seq[1:]):
            self.assertLessEqual(sum(abs(x - y) for x, y in zip(a, b)), 7, (a, b))
        self.assertEqual({p % 12 for p in seq[3]}, {7, 11, 2, 5})  # G7 keeps its seventh

    def test_bass_tokens_and_approach(self):
        s = compile_text("section A\nchords | C | F/A | G |\nbass @w\nend\n"
                         "pattern w B:4 O:4 F:4 A:4\nform A\n")
        notes, _ = s.build()
        got = [n.pitch for n in notes["bass"]]
        # C: c2 c3 g2, then a step down into a1 (the slash bass); F/A: a1 a2, F's fifth c2,
        # then down into g1 from above; G: g1 g2 d2, and with no next chord its fifth again.
        self.assertEqual(got[:4], [36, 48, 43, 34])
        self.assertEqual(got[4:8], [33, 45, 36, 32])
        self.assertEqual(got[8:12], [31, 43, 38, 38])


class Loop(unittest.TestCase):
    def test_period_is_a_whole_number_of_640_ms(self):
        for tempo, meter, bars in [(100, "3/4", 40), (84, "4/4", 32), (126, "3/4", 48),
                                   (160, "3/4", 64), (66, "4/4", 24), (100, "6/8", 40)]:
            with self.subTest(tempo=tempo, meter=meter):
                s = compile_text(f"tempo {tempo}\nmeter {meter}\nsection A\nmel c5:8\nend\n"
                                 "form A\n")
                period = bars * s.bar_ticks
                us, aligned = s.midi_tempo(period)
                self.assertTrue(aligned)
                self.assertEqual(period * us % (sl.TPQ * sl.ALIGN_US), 0)
                self.assertLess(abs(60e6 / us - tempo) / tempo, 0.05)

    def test_render_holds_two_passes_and_the_head_of_a_third(self):
        s = compile_text("section A\nchords | C | G |\nmel c5:1 | d5:1 |\nend\nform A\n")
        with tempfile.TemporaryDirectory() as d:
            info = sl.loop_render(s, os.path.join(d, "x.mid"))
            with open(os.path.join(d, "x.mid"), "rb") as f:
                data = f.read()
        self.assertEqual(data[:4], b"MThd")
        self.assertEqual(info["period_ticks"], 8 * sl.TPQ)
        self.assertEqual(info["period_samples"] % 28224, 0)
        # Five note-ons: two in each pass, and the third pass's first note.
        self.assertEqual(data.count(bytes([0x90, 72])) + data.count(bytes([0x90, 74])), 5)


if __name__ == "__main__":
    unittest.main()
