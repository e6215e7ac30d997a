#!/usr/bin/env python3
"""Lays the generated art out on contact sheets for a look at the whole set.

    python3 tools/art/contact_sheet.py [--out /tmp/contact.png] [--scale 2]

Writes the overview to --out and, beside it, _icons and _enemies sheets with
every icon and the first frame of every enemy, one family per row.
"""

import argparse
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True
sys.path.insert(0, HERE)

from pixel import Canvas, read_png  # noqa: E402

ROOT = os.path.abspath(os.path.join(HERE, "..", ".."))
BG = (58, 50, 70, 255)
BG2 = (96, 120, 100, 255)


def _key(name):
    m = re.fullmatch(r"(.+?)_(\d+)", name)
    return (m.group(1), int(m.group(2))) if m else (name, 0)


def _grid(rows, cell=34, pad=2, bg=BG):
    """rows: list of lists of canvases, laid out top to bottom."""
    w = max((sum(c.w + pad for c in r) for r in rows), default=1) + pad
    h = sum(max((c.h for c in r), default=0) + pad for r in rows) + pad
    sheet = Canvas(w, h)
    sheet.px = [bg] * (w * h)
    y = pad
    for r in rows:
        x = pad
        for c in r:
            sheet.blit(c, x, y)
            x += c.w + pad
        y += max((c.h for c in r), default=0) + pad
    return sheet


def _families(folder, frame=None):
    fams = {}
    for nm in sorted(os.listdir(folder), key=lambda s: _key(os.path.splitext(s)[0])):
        stem = os.path.splitext(nm)[0]
        path = os.path.join(folder, nm, frame) if frame else os.path.join(folder, nm)
        if os.path.exists(path) and path.endswith(".png"):
            fams.setdefault(_key(stem)[0], []).append(read_png(path))
    return fams


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", default="/tmp/contact.png")
    ap.add_argument("--scale", type=int, default=2)
    args = ap.parse_args()
    art = os.path.join(ROOT, "data", "art")
    base, ext = os.path.splitext(args.out)

    icons = _families(os.path.join(art, "icons"))
    _grid([row[i : i + 20] for row in icons.values() for i in range(0, len(row), 20)]).scaled(args.scale).save(base + "_icons" + ext)
    enemies = _families(os.path.join(art, "anim"), "0.png")
    _grid([v for k, v in enemies.items() if not k.startswith(("hero", "swing", "torch"))]).scaled(args.scale).save(base + "_enemies" + ext)

    rows = []
    for nm in ("hero_walk", "hero_dead", "swing_sword", "swing_wsword", "swing_jsword", "torch", "slime_1", "bat_2", "mimic_1", "dragon_3"):
        d = os.path.join(art, "anim", nm)
        if os.path.isdir(d):
            frames = sorted((f for f in os.listdir(d) if f.endswith(".png")), key=lambda s: int(s[:-4]))
            rows.append([read_png(os.path.join(d, f)) for f in frames])
    for sub in ("fx", "field", "ui"):
        d = os.path.join(art, sub)
        pics = [read_png(os.path.join(d, f)) for f in sorted(os.listdir(d)) if f.endswith(".png") and not f.startswith("title")]
        row = []
        for p in pics:
            row.append(p)
            if sum(c.w for c in row) > 300:
                rows.append(row)
                row = []
        if row:
            rows.append(row)
    rows.append([_family_row(icons, 10)])
    _grid(rows, bg=BG).scaled(args.scale).save(args.out)
    title = [read_png(os.path.join(art, "ui", f)) for f in ("title_bg.png", "title.png")]
    bg = title[0].copy()
    bg.blit(title[1], 0, 60)
    bg.save(base + "_title" + ext)
    print("wrote %s and its _icons, _enemies, _title sheets" % args.out)


def _family_row(icons, per):
    row = []
    for fam, pics in icons.items():
        row.append(pics[0])
        if len(row) >= per * 3:
            break
    return _grid([row], bg=BG2)


if __name__ == "__main__":
    main()
