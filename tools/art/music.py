"""The background music: a light chiptune in A minor, sixteen bars that loop
without a seam. Every voice is written into a circular buffer, so the tails of
the last notes and echoes fall onto the start of the loop."""

import math
import random

from sound import RATE, midi_hz

STEP = 2646  # samples per sixteenth note: 125 beats per minute
BARS = 16
LOOP = STEP * 16 * BARS

# One chord per bar: root note (MIDI) and its minor/major third.
CHORDS = [
    (57, "m"), (53, "M"), (55, "M"), (52, "m"), (57, "m"), (53, "M"), (50, "m"), (52, "M"),
    (57, "m"), (48, "M"), (55, "M"), (57, "m"), (53, "M"), (50, "m"), (52, "M"), (52, "M"),
]

# The melody, bar by bar, as (MIDI note or None for a rest, length in sixteenths).
MELODY = [
    [(76, 4), (69, 2), (72, 2), (76, 4), (74, 2), (72, 2)],
    [(77, 6), (76, 2), (74, 4), (72, 4)],
    [(74, 4), (71, 2), (67, 2), (74, 4), (76, 2), (74, 2)],
    [(76, 8), (74, 4), (71, 4)],
    [(76, 4), (81, 4), (79, 2), (76, 2), (72, 4)],
    [(77, 4), (81, 4), (79, 2), (77, 2), (76, 2), (74, 2)],
    [(74, 4), (77, 4), (69, 4), (74, 4)],
    [(68, 4), (71, 4), (76, 8)],
    [(81, 6), (79, 2), (76, 4), (72, 4)],
    [(79, 4), (76, 2), (72, 2), (67, 4), (72, 4)],
    [(71, 4), (74, 4), (79, 6), (77, 2)],
    [(76, 8), (72, 4), (69, 4)],
    [(69, 2), (72, 2), (77, 4), (76, 2), (74, 2), (72, 4)],
    [(74, 4), (77, 2), (76, 2), (74, 4), (69, 4)],
    [(71, 4), (68, 4), (71, 4), (74, 4)],
    [(76, 12), (None, 4)],
]


def _voice(out, start, length, freq, vol, shape, duty=0.5, attack=0.005, release=0.04, sustain=0.6, decay=0.12, vib=0.0):
    """One note into the loop buffer. shape: 'pulse', 'tri'."""
    n = length + int(release * RATE)
    held = length
    phase = 0.0
    a = max(1, int(attack * RATE))
    d = max(1, int(decay * RATE))
    r = max(1, int(release * RATE))
    size = len(out)
    two_pi = 2 * math.pi
    for i in range(n):
        if i < a:
            env = i / a
        elif i < a + d:
            env = 1 - (1 - sustain) * (i - a) / d
        else:
            env = sustain
        if i >= held:
            env *= max(0.0, 1 - (i - held) / r)
        f = freq
        if vib and i > RATE * 0.15:
            f *= 1 + vib * math.sin(two_pi * 5.5 * i / RATE)
        phase += f / RATE
        p = phase - int(phase)
        if shape == "pulse":
            v = 1.0 if p < duty else -1.0
        else:
            v = 4 * p - 1 if p < 0.5 else 3 - 4 * p
        out[(start + i) % size] += v * env * vol


def _drum(out, start, kind, rnd):
    size = len(out)
    if kind == "kick":
        n = int(0.12 * RATE)
        phase = 0.0
        for i in range(n):
            k = i / n
            phase += (110 * (1 - k) + 45) / RATE
            out[(start + i) % size] += math.sin(2 * math.pi * phase) * (1 - k) ** 2 * 0.55
    elif kind == "snare":
        n = int(0.1 * RATE)
        v = 0.0
        for i in range(n):
            if i % 2 == 0:
                v = rnd.uniform(-1, 1)
            out[(start + i) % size] += v * (1 - i / n) ** 2 * 0.22
    else:
        n = int(0.03 * RATE)
        prev = 0.0
        for i in range(n):
            v = rnd.uniform(-1, 1)
            out[(start + i) % size] += (v - prev) * 0.5 * (1 - i / n) ** 2 * 0.07
            prev = v


def render():
    out = [0.0] * LOOP
    rnd = random.Random(77)
    bar_len = STEP * 16
    for b, (root, kind) in enumerate(CHORDS):
        s = b * bar_len
        third = 4 if kind == "M" else 3
        if b in (7, 14, 15):
            third = 4  # E major: the leading tone pulls back to A minor
        # Bass: root and octave in eighths on a triangle.
        for i, off in enumerate((0, 0, 12, 0, 7, 0, 12, 7)):
            _voice(out, s + i * 2 * STEP, 2 * STEP - 200, midi_hz(root - 12 + off), 0.32, "tri", release=0.02, sustain=0.8)
        # Arpeggio: quiet sixteenths of the chord on a thin pulse.
        tones = [root + 12, root + 12 + third, root + 19, root + 24, root + 19, root + 12 + third]
        for i in range(16):
            _voice(out, s + i * STEP, STEP - 300, midi_hz(tones[i % len(tones)]), 0.06, "pulse", duty=0.125, release=0.02, sustain=0.4, decay=0.05)
        # Drums: soft kick on 1 and 3, snare on 2 and 4, hats on the off-beats.
        for beat in range(4):
            t = s + beat * 4 * STEP
            _drum(out, t, "kick" if beat % 2 == 0 else "snare", rnd)
            _drum(out, t + 2 * STEP, "hat", rnd)
        if b % 4 == 3:
            _drum(out, s + 14 * STEP, "kick", rnd)
        # Melody: a square lead with a gentle vibrato and an echo three sixteenths later.
        pos = s
        for note, ln in MELODY[b]:
            if note is not None:
                f = midi_hz(note)
                _voice(out, pos, ln * STEP - 400, f, 0.16, "pulse", duty=0.25, release=0.06, sustain=0.55, vib=0.008)
                _voice(out, pos + 3 * STEP, ln * STEP - 400, f, 0.05, "pulse", duty=0.25, release=0.06, sustain=0.5)
            pos += ln * STEP
    peak = max(abs(v) for v in out)
    return [v * 0.8 / peak for v in out]
