#!/usr/bin/env python3
"""Synthesises the program's sound cues as wave files.

Usage: make_sounds.py <folder>    (normally resources/sounds)

The cues are those of the table in app/sound_cues.h, the one list of them;
each has a maker below, and a cue without one (or a maker without a cue) is
an error.

Every cue is built from sine partials, shaped noise and frequency sweeps,
given a soft raised-cosine attack and release so that it starts and ends at
silence, and scaled to a peak of half the full range. The noise comes from a
seeded generator, so the files come out the same on every run.
"""

import math
import random
import re
import struct
import sys
import wave
from pathlib import Path

CUE_HEADER = Path(__file__).resolve().parents[2] / "app" / "sound_cues.h"
CUE_ENTRY = re.compile(r'^ *\{Cue::\w+, "(\w+)"\}')
RATE = 22050
PEAK = 0.5  # of full scale: loud enough, far from clipping


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def tone(freq, seconds, decay=0.0, partials=((1, 1.0),), glide_to=None, vibrato=(0, 0)):
    """A tone of `freq` Hz with the given (multiple, weight) partials.

    decay: exponential decay rate per second (0 keeps the level).
    glide_to: end frequency of an exponential glide over the whole tone.
    vibrato: (depth as a fraction of the frequency, rate in Hz).
    """
    n = int(seconds * RATE)
    out = []
    phase = 0.0
    depth, rate = vibrato
    for i in range(n):
        t = i / RATE
        f = freq if glide_to is None else freq * (glide_to / freq) ** (i / max(1, n - 1))
        f *= 1 + depth * math.sin(2 * math.pi * rate * t)
        phase += 2 * math.pi * f / RATE
        s = sum(w * math.sin(k * phase) for k, w in partials)
        out.append(s * math.exp(-decay * t))
    return out


def noise(seconds, decay, seed, smooth=0.0):
    """Noise with an exponential decay; `smooth` (0..1) takes off the hiss."""
    rng = random.Random(seed)
    out, last = [], 0.0
    for i in range(int(seconds * RATE)):
        last = smooth * last + (1 - smooth) * rng.uniform(-1, 1)
        out.append(last * math.exp(-decay * i / RATE))
    return out


def mix(*parts):
    """Adds (offset in seconds, samples, gain) parts into one signal."""
    length = max(int(off * RATE) + len(s) for off, s, _ in parts)
    out = [0.0] * length
    for off, samples, gain in parts:
        start = int(off * RATE)
        for i, v in enumerate(samples):
            out[start + i] += gain * v
    return out


def envelope(samples, attack, release):
    """Raised-cosine fade in and out, so the cue neither starts nor ends with a click."""
    n = len(samples)
    a, r = max(1, int(attack * RATE)), max(1, int(release * RATE))
    out = list(samples)
    for i in range(min(a, n)):
        out[i] *= 0.5 - 0.5 * math.cos(math.pi * i / a)
    for i in range(min(r, n)):
        out[n - 1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / r)
    out[0] = out[-1] = 0.0
    return out


def normalise(samples, peak=PEAK):
    top = max(abs(v) for v in samples) or 1.0
    return [v * peak / top for v in samples]


def note(name):
    """Frequency of a note such as 'A4' or 'Eb5' (equal temperament, A4 = 440 Hz)."""
    steps = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = steps[name[0]]
    rest = name[1:]
    if rest[0] in "#b":
        semis += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 440.0 * 2 ** ((semis + 12 * (int(rest) - 4)) / 12)


BELL = ((1, 1.0), (2, 0.35), (3, 0.12), (4.2, 0.05))
HOLLOW = ((1, 1.0), (3, 0.25), (5, 0.08))


def click001():
    # A light switch: a short bright tick with a little body under it.
    return mix((0, noise(0.04, 120, seed=1, smooth=0.4), 0.5),
               (0, tone(1900, 0.05, decay=90), 0.6),
               (0, tone(620, 0.07, decay=60), 0.35))


def hotclik():
    # A wooden tock, used for most buttons: a falling knock with a soft rap.
    return mix((0, tone(980, 0.09, decay=45, glide_to=700, partials=HOLLOW), 1.0),
               (0, noise(0.02, 200, seed=2, smooth=0.6), 0.35))


def click006():
    # The board is set up: two rising chime notes.
    return mix((0.0, tone(note("C6"), 0.30, decay=10, partials=BELL), 0.8),
               (0.11, tone(note("G6"), 0.30, decay=10, partials=BELL), 0.7))


def next_cue():
    # One move back: two falling notes.
    return mix((0.0, tone(note("A5"), 0.14, decay=14, partials=HOLLOW), 0.9),
               (0.11, tone(note("E5"), 0.18, decay=14, partials=HOLLOW), 0.9))


def camera1():
    # The computer takes over: a shutter's two clicks, then a small motor
    # winding on.
    shutter = noise(0.03, 150, seed=3, smooth=0.5)
    motor = tone(180, 0.45, glide_to=260, partials=((1, 1.0), (2, 0.5), (3, 0.3), (4, 0.2)),
                 vibrato=(0.04, 31))
    motor = envelope(motor, 0.06, 0.12)
    return mix((0.0, shutter, 0.9),
               (0.0, tone(2600, 0.03, decay=150), 0.4),
               (0.09, noise(0.04, 110, seed=4, smooth=0.5), 0.8),
               (0.09, tone(1500, 0.04, decay=110), 0.3),
               (0.26, motor, 0.35))


def credits():
    # The computer starts to think: a quiet rising bubble.
    return tone(520, 0.20, decay=8, glide_to=860, partials=((1, 1.0), (2, 0.15)))


def error():
    # Not allowed, or check: two short low buzzes.
    buzz = ((1, 1.0), (3, 0.33), (5, 0.2), (7, 0.12))
    first = envelope(tone(233, 0.11, partials=buzz), 0.005, 0.02)
    second = envelope(tone(220, 0.13, partials=buzz), 0.005, 0.04)
    return mix((0.0, first, 1.0), (0.15, second, 1.0))


def tot():
    # Checkmate: a slow falling minor triad with a long ring.
    return mix((0.00, tone(note("G4"), 0.60, decay=5, partials=BELL), 0.8),
               (0.14, tone(note("Eb4"), 0.46, decay=5, partials=BELL), 0.8),
               (0.28, tone(note("C4"), 0.32, decay=6, partials=BELL), 0.9))


def laser():
    # A capture: a quick falling zap.
    return tone(2200, 0.25, decay=6, glide_to=260, partials=((1, 1.0), (2, 0.3), (3, 0.15)),
                vibrato=(0.06, 45))


def remis():
    # A drawn game: the same open fifth struck twice, neither rising nor falling.
    chord = ((1, 1.0), (1.5, 0.7), (2, 0.3), (3, 0.1))
    return mix((0.00, tone(note("D5"), 0.26, decay=9, partials=chord), 0.8),
               (0.22, tone(note("D5"), 0.40, decay=7, partials=chord), 0.8))


# name: (maker, attack in s, release in s, peak as a fraction of full scale).
# The buzz and the frequent thinking cue are kept quieter than the rest.
MAKERS = {
    "Click001": (click001, 0.005, 0.02, PEAK),
    "hotclik": (hotclik, 0.005, 0.03, PEAK),
    "Click006": (click006, 0.005, 0.08, PEAK),
    "next": (next_cue, 0.005, 0.06, PEAK),
    "camera1": (camera1, 0.005, 0.08, PEAK),
    "credits": (credits, 0.01, 0.06, 0.35),
    "error": (error, 0.005, 0.04, 0.32),
    "tot": (tot, 0.005, 0.15, PEAK),
    "laser": (laser, 0.005, 0.05, 0.45),
    "remis": (remis, 0.005, 0.12, PEAK),
}


def cue_names(header=CUE_HEADER):
    """The cue names of the table in the program's cue header, in its order."""
    with open(header, encoding="utf-8") as f:
        return [m.group(1) for m in map(CUE_ENTRY.match, f) if m]


def write(path, samples):
    frames = b"".join(struct.pack("<h", round(v * 32767)) for v in samples)
    with wave.open(str(path), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    names = cue_names()
    if set(names) != set(MAKERS):
        print(f"cues without a maker: {sorted(set(names) - set(MAKERS))}, "
              f"makers without a cue: {sorted(set(MAKERS) - set(names))}", file=sys.stderr)
        return 1
    folder = Path(argv[1])
    folder.mkdir(parents=True, exist_ok=True)
    for name in names:
        make, attack, release, peak = MAKERS[name]
        samples = normalise(envelope(make(), attack, release), peak)
        write(folder / (name + ".wav"), samples)
        print(f"{name + '.wav':14} {len(samples) / RATE * 1000:5.0f} ms")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
