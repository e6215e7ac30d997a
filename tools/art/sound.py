"""The twelve sound effects (22050 Hz, 16-bit mono WAV), synthesised from
oscillators, noise, sweeps and envelopes with a fixed random seed, and the
music loop (see music.py)."""

import math
import random
import struct
import wave

RATE = 22050
SOUNDS = ["sword", "stair", "coin", "box", "heal", "food", "fire", "ice", "thunder", "book", "arrow", "powerUp"]


def buf(seconds):
    return [0.0] * int(RATE * seconds)


def midi_hz(m):
    return 440.0 * 2 ** ((m - 69) / 12)


def square(phase, duty=0.5):
    return 1.0 if (phase % 1.0) < duty else -1.0


def triangle(phase):
    p = phase % 1.0
    return 4 * p - 1 if p < 0.5 else 3 - 4 * p


def tone(out, start, dur, f0, f1=None, wave_="square", vol=0.5, duty=0.5, attack=0.004, decay=None, vib=0.0):
    """Adds a note whose pitch glides f0 -> f1 exponentially, with a short attack and a decay to silence."""
    f1 = f1 or f0
    n = int(dur * RATE)
    s0 = int(start * RATE)
    phase = 0.0
    for i in range(n):
        t = i / RATE
        k = i / max(1, n - 1)
        f = f0 * (f1 / f0) ** k
        if vib:
            f *= 1 + vib * math.sin(2 * math.pi * 6 * t)
        phase += f / RATE
        if wave_ == "square":
            v = square(phase, duty)
        elif wave_ == "tri":
            v = triangle(phase)
        elif wave_ == "saw":
            v = 2 * (phase % 1.0) - 1
        else:
            v = math.sin(2 * math.pi * phase)
        env = min(1.0, t / attack) if attack else 1.0
        env *= (1 - k) ** (decay or 1.0)
        j = s0 + i
        if j < len(out):
            out[j] += v * env * vol


def noise(out, start, dur, rnd, vol=0.5, cutoff0=0.5, cutoff1=None, decay=1.0, attack=0.002, high=False, hold=1):
    """Adds filtered white noise; the one-pole cutoff (0..1) sweeps from cutoff0 to cutoff1.
    high keeps what the filter removes (a high-pass); hold repeats samples for a grainy, 8-bit colour."""
    cutoff1 = cutoff0 if cutoff1 is None else cutoff1
    n = int(dur * RATE)
    s0 = int(start * RATE)
    lp = 0.0
    v = 0.0
    for i in range(n):
        k = i / max(1, n - 1)
        if i % hold == 0:
            v = rnd.uniform(-1, 1)
        a = cutoff0 + (cutoff1 - cutoff0) * k
        lp += a * (v - lp)
        s = (v - lp) if high else lp
        env = min(1.0, (i / RATE) / attack) if attack else 1.0
        env *= (1 - k) ** decay
        j = s0 + i
        if j < len(out):
            out[j] += s * env * vol


def normalise(out, peak=0.85):
    m = max(1e-9, max(abs(v) for v in out))
    return [v * peak / m for v in out]


def fade_tail(out, seconds=0.01):
    n = int(seconds * RATE)
    for i in range(min(n, len(out))):
        out[-1 - i] *= i / n
    return out


def write_wav(path, samples):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", max(-32767, min(32767, int(round(v * 32767))))) for v in samples))


def sfx_sword(rnd):
    out = buf(0.28)
    noise(out, 0, 0.2, rnd, 0.9, 0.9, 0.08, decay=1.6, attack=0.02, high=False)
    tone(out, 0.05, 0.16, 2200, 1900, "sine", 0.25, decay=3)
    tone(out, 0.05, 0.16, 3300, 3000, "sine", 0.15, decay=3)
    return out


def sfx_stair(rnd):
    """Four footsteps going down: a knock and a scuff each, every step a little lower."""
    out = buf(0.7)
    for i, t in enumerate((0.0, 0.16, 0.32, 0.48)):
        tone(out, t, 0.09, 420 - 50 * i, 210 - 25 * i, "tri", 0.7, decay=2.5)
        tone(out, t, 0.12, 150 - 15 * i, 80, "sine", 0.5, decay=2.5)
        noise(out, t, 0.06, rnd, 0.6, 0.45, 0.15, decay=2)
    return out


def sfx_coin(rnd):
    out = buf(0.36)
    tone(out, 0, 0.07, midi_hz(83), None, "square", 0.35, duty=0.5, decay=0.2)
    tone(out, 0.07, 0.29, midi_hz(88), None, "square", 0.35, duty=0.5, decay=1.4)
    return out


def sfx_box(rnd):
    out = buf(0.75)
    tone(out, 0, 0.2, 180, 260, "saw", 0.22, vib=0.05, decay=0.5, attack=0.02)
    noise(out, 0, 0.12, rnd, 0.25, 0.2, 0.05, decay=1.5)
    for i, m in enumerate((84, 88, 91, 96)):
        tone(out, 0.2 + 0.07 * i, 0.3, midi_hz(m), None, "square", 0.2, duty=0.25, decay=2)
    return out


def sfx_heal(rnd):
    out = buf(0.85)
    for i, m in enumerate((72, 76, 79, 84, 88)):
        tone(out, 0.07 * i, 0.5, midi_hz(m), None, "tri", 0.35, decay=1.5, vib=0.006)
        tone(out, 0.07 * i + 0.01, 0.5, midi_hz(m) * 1.005, None, "sine", 0.2, decay=1.5)
    return out


def sfx_food(rnd):
    out = buf(0.6)
    for t in (0.0, 0.16):
        noise(out, t, 0.09, rnd, 0.9, 0.35, 0.15, decay=1.2, hold=3)
        tone(out, t, 0.06, 220, 120, "sine", 0.4, decay=2)
    tone(out, 0.36, 0.18, 520, 180, "sine", 0.6, decay=1, attack=0.01)
    return out


def sfx_fire(rnd):
    out = buf(0.7)
    noise(out, 0, 0.7, rnd, 0.9, 0.05, 0.3, decay=1.3, attack=0.08)
    tone(out, 0, 0.5, 110, 60, "saw", 0.2, decay=1.5, attack=0.05)
    for _ in range(14):
        t = rnd.uniform(0.05, 0.6)
        noise(out, t, 0.012, rnd, rnd.uniform(0.3, 0.7), 0.9, decay=2, high=True)
    return out


def sfx_ice(rnd):
    out = buf(0.6)
    for i, f in enumerate((2637, 3136, 3951, 2349)):
        tone(out, 0.03 * i, 0.35, f, f * 0.85, "sine", 0.25, decay=2.5)
    noise(out, 0.1, 0.35, rnd, 0.5, 0.6, 0.9, decay=2.5, high=True)
    tone(out, 0, 0.15, 1400, 700, "tri", 0.2, decay=2)
    return out


def sfx_thunder(rnd):
    out = buf(1.2)
    noise(out, 0, 0.12, rnd, 1.0, 0.95, 0.6, decay=1.5, high=False)
    noise(out, 0.05, 1.15, rnd, 1.2, 0.06, 0.015, decay=1.6, attack=0.04, hold=2)
    tone(out, 0.02, 0.9, 140, 60, "tri", 0.3, decay=1.4)
    return out


def sfx_book(rnd):
    out = buf(0.8)
    for i in range(4):
        noise(out, i * 0.035, 0.04, rnd, 0.35, 0.5, decay=1.5, high=True)
    tone(out, 0.12, 0.45, 900, 120, "square", 0.25, duty=0.25, decay=1.2)
    tone(out, 0.15, 0.6, 180, 70, "tri", 0.6, decay=1.6, attack=0.01)
    noise(out, 0.15, 0.5, rnd, 0.5, 0.15, 0.03, decay=1.8)
    return out


def sfx_arrow(rnd):
    out = buf(0.4)
    # A plucked string (Karplus-Strong) for the bow, then the arrow's swish.
    period = int(RATE / 196)
    ring = [rnd.uniform(-1, 1) for _ in range(period)]
    for i in range(int(0.25 * RATE)):
        j = i % period
        nxt = ring[(j + 1) % period]
        ring[j] = 0.5 * (ring[j] + nxt) * 0.994
        out[i] += ring[j] * 0.6
    noise(out, 0.03, 0.3, rnd, 0.5, 0.7, 0.1, decay=1.5, attack=0.05)
    return out


def sfx_powerup(rnd):
    out = buf(0.75)
    for i, m in enumerate((60, 64, 67, 72, 76, 79, 84)):
        tone(out, 0.05 * i, 0.12, midi_hz(m), None, "square", 0.22, duty=0.5 if i % 2 else 0.25, decay=0.8)
    for m in (72, 76, 79):
        tone(out, 0.36, 0.38, midi_hz(m), None, "square", 0.14, duty=0.125, decay=1.5, vib=0.01)
    return out


EFFECTS = {
    "sword": sfx_sword, "stair": sfx_stair, "coin": sfx_coin, "box": sfx_box, "heal": sfx_heal,
    "food": sfx_food, "fire": sfx_fire, "ice": sfx_ice, "thunder": sfx_thunder, "book": sfx_book,
    "arrow": sfx_arrow, "powerUp": sfx_powerup,
}


def write_all(path_of, writer):
    """Writes every effect and the music; path_of maps a repository path to a file path."""
    import os

    import music

    for i, name in enumerate(SOUNDS):
        rel = "data/sound/%s.wav" % name
        p = path_of(rel)
        if writer.keep and os.path.exists(p):
            writer.kept += 1
            continue
        rnd = random.Random(1000 + i)
        write_wav(p, fade_tail(normalise(EFFECTS[name](rnd))))
        writer.written += 1
    p = path_of("data/sound/bgm.wav")
    if writer.keep and os.path.exists(p):
        writer.kept += 1
    else:
        write_wav(p, music.render())
        writer.written += 1
