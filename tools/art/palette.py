"""The game's colour ramps. Every sprite is painted from these, which keeps the
whole set in one palette. Each ramp runs dark -> light in five steps."""

import random
import zlib


def _hex(s):
    s = s.lstrip("#")
    return (int(s[0:2], 16), int(s[2:4], 16), int(s[4:6], 16), 255)


def _ramp(*hexes):
    return [_hex(h) for h in hexes]


R = {
    "red": _ramp("4a0f1f", "8a1c2a", "c8303a", "ef6a4f", "ffb68a"),
    "orange": _ramp("5a1e12", "9c3a17", "dc6a1e", "f7a23b", "ffd883"),
    "gold": _ramp("4f2a12", "8f5418", "d69a25", "f5d04a", "fff3a6"),
    "yellow": _ramp("5a3a10", "a87a18", "e8c030", "fce860", "fffbc8"),
    "green": _ramp("12302a", "1f5a34", "3c8f3c", "7cc44a", "c8ee7e"),
    "lime": _ramp("1e3a1a", "3e6e1e", "74a82a", "b4dc46", "eefc9a"),
    "teal": _ramp("0f2a3a", "16545e", "22908a", "4fcfb0", "b0f4d8"),
    "ice": _ramp("142a52", "1f5f9a", "3aa0d8", "7fdcf5", "d8fbff"),
    "blue": _ramp("141a4a", "20337f", "3656c4", "5f8df0", "a8d0ff"),
    "purple": _ramp("261238", "4b1f6e", "7a37a8", "ab66d6", "e0aaf5"),
    "pink": _ramp("3c0f2c", "7a1f55", "bc3c84", "e873b0", "ffc0dc"),
    "wood": _ramp("2a1610", "4f2c1a", "7c4a2a", "a9713e", "d8a86a"),
    "leather": _ramp("2e1a1c", "5a3028", "8a5236", "b87d4e", "e2b27c"),
    "skin": _ramp("4a2420", "8a4a36", "c87c5a", "eeb08a", "ffe0c4"),
    "stone": _ramp("1f1e2a", "3b3a4e", "626079", "9190a8", "c9c8dc"),
    "iron": _ramp("20263a", "3e4a66", "6c7a98", "a4b2c8", "e2ecf5"),
    "steel": _ramp("22304a", "46608a", "7c9cc4", "b8d2ec", "f2fbff"),
    "bone": _ramp("3a3040", "6e6070", "a89aa2", "dcd2cc", "fffaf0"),
    "dark": _ramp("130f1c", "2a2034", "433554", "66547a", "9a86aa"),
    "blood": _ramp("2a0a14", "5a1020", "8e1a2a", "c23440", "f07060"),
    "bronze": _ramp("3a1e14", "6e3a1e", "a8642e", "d8984a", "f8d08a"),
    "moss": _ramp("1a2418", "33452a", "566b3a", "86965a", "c4cc94"),
    "cream": _ramp("4a3a2a", "8a7458", "c8b08a", "eedcb4", "fffbe8"),
    "lava": _ramp("3a0a0a", "8a1a10", "e0401a", "ffa020", "fff080"),
}

OUTLINE = (26, 19, 38, 255)
WHITE = (255, 255, 255, 255)
SHADOW = (26, 19, 38, 96)

# Hues that creatures and items cycle through for their variants.
CYCLE = ["green", "blue", "red", "purple", "gold", "teal", "pink", "orange", "stone", "ice", "dark", "lime", "blood", "bone", "lava", "moss"]


def rng_for(name):
    """A random source seeded from a sprite name, so each name always draws the same."""
    return random.Random(zlib.crc32(name.encode("utf-8")))


def mix(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3)) + (255,)


def with_alpha(c, a):
    return (c[0], c[1], c[2], a)
