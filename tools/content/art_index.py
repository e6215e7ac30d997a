#!/usr/bin/env python3
"""Writes data/art/index.txt: the size of every picture and the frames, rate and looping of
every animation set, so that a start reads one file instead of opening every picture.

    python3 tools/content/art_index.py [ART_DIR]           rewrite the index
    python3 tools/content/art_index.py --check [ART_DIR]   exit 1 when it is out of date

The game reads the art the same way without an index; this only records what that reading
finds. Lines (fields split by tabs):

    sprite  FOLDER  NAME  WIDTH  HEIGHT                    a picture of icons/, fx/, field/, ui/
    clip    NAME  FPS  LOOP  W0 H0  W1 H1 ...               anim/NAME/0.png, 1.png, ...

FPS and LOOP are "-" when anim.json does not set them."""

import json
import math
import os
import struct
import sys

FOLDERS = ("icons", "fx", "field", "ui")
HEADER = ("# Written by tools/content/art_index.py from the files beside it; run it again after\n"
          "# adding or replacing a picture.\n")
PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"
INT_MAX = 2 ** 31 - 1


def png_size(path):
    """(width, height) from a PNG header, or None when the file is no usable PNG."""
    try:
        with open(path, "rb") as f:
            head = f.read(24)
    except OSError:
        return None
    if len(head) < 24 or head[:8] != PNG_SIGNATURE or head[12:16] != b"IHDR":
        return None
    w, h = struct.unpack(">II", head[16:24])
    if not (0 < w <= INT_MAX and 0 < h <= INT_MAX):
        return None
    return w, h


def clip_settings(path):
    """FPS and LOOP fields from anim.json: a number and a boolean when it sets them."""
    try:
        with open(path, "rb") as f:
            data = json.loads(f.read().decode("utf-8"))
    except (OSError, ValueError):
        return "-", "-"
    if not isinstance(data, dict):
        return "-", "-"
    fps, loop = data.get("fps"), data.get("loop")
    fps_text = "-"
    if isinstance(fps, int) and not isinstance(fps, bool):
        fps_text = str(fps)
    elif isinstance(fps, float) and math.isfinite(fps):
        fps_text = repr(fps)
    loop_text = ("1" if loop else "0") if isinstance(loop, bool) else "-"
    return fps_text, loop_text


def checked_name(name):
    if "\t" in name or "\n" in name or "\r" in name:
        raise ValueError("art file name %r holds a tab or a line break; rename it" % name)
    return name


def build(art_dir):
    """The text of the index for the files under `art_dir`."""
    lines = []
    for folder in FOLDERS:
        base = os.path.join(art_dir, folder)
        if not os.path.isdir(base):
            continue
        for entry in sorted(os.listdir(base)):
            path = os.path.join(base, entry)
            if not entry.endswith(".png") or entry == ".png" or not os.path.isfile(path):
                continue
            size = png_size(path)
            if size:
                lines.append("sprite\t%s\t%s\t%d\t%d" % (folder, checked_name(entry[:-4]), *size))
    anim = os.path.join(art_dir, "anim")
    if os.path.isdir(anim):
        for name in sorted(os.listdir(anim)):
            folder = os.path.join(anim, name)
            if not os.path.isdir(folder):
                continue
            frames = []
            while True:
                size = png_size(os.path.join(folder, "%d.png" % len(frames)))
                if not size:
                    break
                frames.append("%d\t%d" % size)
            if frames:
                fps, loop = clip_settings(os.path.join(folder, "anim.json"))
                lines.append("\t".join(["clip", checked_name(name), fps, loop] + frames))
    return HEADER + "".join(line + "\n" for line in lines)


def main(argv):
    check = "--check" in argv
    rest = [a for a in argv if a != "--check"]
    here = os.path.dirname(os.path.abspath(__file__))
    art_dir = rest[0] if rest else os.path.join(here, "..", "..", "data", "art")
    index = os.path.join(art_dir, "index.txt")
    text = build(art_dir)
    if check:
        try:
            with open(index, encoding="utf-8") as f:
                current = f.read() == text
        except OSError:
            current = False
        if not current:
            print("%s is out of date: run python3 tools/content/art_index.py" % index)
            return 1
        return 0
    with open(index, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
