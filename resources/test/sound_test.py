#!/usr/bin/env python3
"""Checks the sound cues: format, length, level and soft edges.

Usage: sound_test.py <sound folder> <cue>...
(the build passes the cues of the table in app/sound_cues.h)
"""

import struct
import sys
import unittest
import wave
from pathlib import Path

FOLDER = Path(".")
CUES = []
# The longest a cue may last, in seconds. The camera cue accompanies a wait of
# 1.2 s; every other cue marks a click or an event and must be brief.
LONGEST = {"camera1": 1.1}
BRIEF = 0.7
FULL = 32768


def read(name):
    with wave.open(str(FOLDER / (name + ".wav")), "rb") as w:
        params = w.getparams()
        raw = w.readframes(w.getnframes())
    samples = struct.unpack("<%dh" % (len(raw) // 2), raw) if params.sampwidth == 2 else ()
    return params, samples


class SoundCues(unittest.TestCase):
    def test_every_cue_is_short_mono_16_bit_pcm(self):
        for name in CUES:
            longest = LONGEST.get(name, BRIEF)
            with self.subTest(cue=name):
                params, samples = read(name)
                self.assertEqual(params.nchannels, 1)
                self.assertEqual(params.sampwidth, 2)
                self.assertEqual(params.comptype, "NONE")
                self.assertIn(params.framerate, (22050, 44100))
                seconds = params.nframes / params.framerate
                self.assertGreaterEqual(seconds, 0.04)
                self.assertLessEqual(seconds, longest)

    def test_level_is_audible_and_well_below_clipping(self):
        for name in CUES:
            with self.subTest(cue=name):
                _, samples = read(name)
                peak = max(abs(s) for s in samples) / FULL
                self.assertGreater(peak, 0.2)
                self.assertLess(peak, 0.8)

    def test_cues_start_and_end_in_silence_without_a_jump(self):
        for name in CUES:
            with self.subTest(cue=name):
                params, samples = read(name)
                edge = params.framerate // 1000  # the first and last millisecond
                for part in (samples[:edge], samples[-edge:]):
                    self.assertLess(max(abs(s) for s in part) / FULL, 0.1)
                self.assertEqual(samples[0], 0)
                self.assertEqual(samples[-1], 0)
                steps = max(abs(b - a) for a, b in zip(samples, samples[1:])) / FULL
                self.assertLess(steps, 0.5)

    def test_each_cue_sounds_different(self):
        seen = {}
        for name in CUES:
            _, samples = read(name)
            self.assertNotIn(samples, seen, "%s repeats %s" % (name, seen.get(samples)))
            seen[samples] = name


if __name__ == "__main__":
    if len(sys.argv) < 3:
        print(__doc__.strip(), file=sys.stderr)
        sys.exit(2)
    FOLDER = Path(sys.argv[1])
    CUES = sys.argv[2:]
    del sys.argv[1:]
    unittest.main()
