#!/usr/bin/env python3
"""Generates the game's art under data/art/ and its sound under data/sound/.

    python3 tools/art/generate.py [--dataset data/dataset.json] [--defaults]
                                  [--clean] [--keep] [--no-sound] [--check]
                                  [--root DIR]

With a data set (data/dataset.json is used when it exists), exactly the names
it uses are drawn: every item `img`, every enemy `image`, every wand `fx1`, and
each record's English name refines its picture. Without one (or with --defaults
as well) every family gets a default range of variants so the game can run
before content exists. --keep leaves files that already exist alone (an artist's replacement
survives a regeneration); --clean removes the generated folders first. --check
writes nothing and reports every name of the data set that has no file.
Only the Python standard library is used and the output is the same on every run.
"""

import argparse
import json
import os
import re
import shutil
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True
sys.path.insert(0, HERE)

import areas  # noqa: E402
import creatures  # noqa: E402
import effects  # noqa: E402
import hero  # noqa: E402
import hints  # noqa: E402
import items_gear  # noqa: E402
import items_goods  # noqa: E402
import title  # noqa: E402
import ui  # noqa: E402
from palette import rng_for  # noqa: E402
from pixel import Canvas  # noqa: E402

ROOT = os.path.abspath(os.path.join(HERE, "..", ".."))

ITEM_FAMILIES = [
    "potion", "food", "sword", "wsword", "jsword", "shield", "ring", "book", "wand",
    "arrow", "egg", "gem", "ad", "review", "tweet", "material", "key", "misc",
]
ENEMY_FAMILIES = list(creatures.FAMILIES)
DEFAULT_ITEM_VARIANTS = 40
DEFAULT_ENEMY_VARIANTS = 30
# The wand effects the game always knows, plus the harmless one and the other shots.
BASE_FX = ["wandFireFx", "wandThunderFx", "wandThunderFx3", "wandIceFx", "wandFx"]
WAND_ELEMENT = {"wandFireFx": "red", "wandThunderFx": "yellow", "wandThunderFx3": "yellow", "wandIceFx": "ice"}

DRAWERS = {}
for fam in ITEM_FAMILIES:
    DRAWERS[fam] = getattr(items_gear, "draw_" + fam, None) or getattr(items_goods, "draw_" + fam)


def split_name(name):
    """'sword_12' -> ('sword', 12). A name outside the scheme keeps its whole text as family."""
    m = re.fullmatch(r"(.+?)_(\d+)", name)
    if m:
        return m.group(1), int(m.group(2))
    return name, rng_for(name).randint(1, 40)


# The first record that uses each picture name; its words refine the drawing.
RECORDS = {}


def english_name(rec):
    name = rec.get("name") if rec else None
    if isinstance(name, list):
        return name[1] if len(name) > 1 else (name[0] if name else None)
    return name


def load_dataset(path):
    with open(path, encoding="utf-8") as f:
        data = json.load(f)
    if not isinstance(data, dict):
        raise ValueError("the data set is not a JSON object")
    items, enemies, fx = [], [], []
    RECORDS.clear()
    for rec in data.get("ItemDB", []):
        if not isinstance(rec, dict):
            continue
        img = rec.get("img")
        if img and img not in items:
            items.append(img)
            RECORDS[("item", img)] = rec
        if rec.get("type") == "wand" and rec.get("fx1") and rec["fx1"] not in fx:
            fx.append(rec["fx1"])
    for rec in data.get("EnemyDB", []):
        if not isinstance(rec, dict):
            continue
        img = rec.get("image")
        if img and img not in enemies:
            enemies.append(img)
            RECORDS[("enemy", img)] = rec
    return items, enemies, fx


def default_names():
    items = ["%s_%d" % (f, n) for f in ITEM_FAMILIES for n in range(1, DEFAULT_ITEM_VARIANTS + 1)]
    enemies = ["%s_%d" % (f, n) for f in ENEMY_FAMILIES for n in range(1, DEFAULT_ENEMY_VARIANTS + 1)]
    return items, enemies, []


class Writer:
    """Writes files under a root folder, skipping existing ones when asked to keep them."""

    def __init__(self, root, keep):
        self.root = root
        self.keep = keep
        self.written = 0
        self.kept = 0

    def path(self, rel):
        p = os.path.join(self.root, rel)
        os.makedirs(os.path.dirname(p), exist_ok=True)
        return p

    def png(self, rel, canvas):
        p = self.path(rel)
        if self.keep and os.path.exists(p):
            self.kept += 1
            return
        canvas.save(p)
        self.written += 1

    def text(self, rel, text):
        p = self.path(rel)
        if self.keep and os.path.exists(p):
            self.kept += 1
            return
        with open(p, "w", encoding="utf-8") as f:
            f.write(text)
        self.written += 1

    def anim(self, name, frames, fps, loop=True):
        for k, c in enumerate(frames):
            self.png("data/art/anim/%s/%d.png" % (name, k), c)
        self.text("data/art/anim/%s/anim.json" % name, json.dumps({"fps": fps, "loop": loop}) + "\n")


def family_spans(names):
    """Highest variant number per family, so each family's progression spans its own range."""
    top = {}
    for nm in names:
        fam, n = split_name(nm)
        top[fam] = max(top.get(fam, 1), n)
    return top


def draw_icon(name, top):
    fam, n = split_name(name)
    c = Canvas(32, 32)
    t = (n - 1) / max(1, top.get(fam, n) - 1)
    t = min(1.0, max(0.0, t))
    draw = DRAWERS.get(fam)
    if draw is None:
        # A family outside the scheme still gets a recognisable, stable icon.
        draw = items_goods.draw_misc
    draw(c, t, n, rng_for(name), hints.item_hint(RECORDS.get(("item", name))))
    return c


def write_items(w, names):
    top = family_spans(names)
    for nm in names:
        w.png("data/art/icons/%s.png" % nm, draw_icon(nm, top))


def write_enemies(w, names):
    for nm in names:
        fam, n = split_name(nm)
        frames, fps = creatures.draw_creature(fam, n, english_name(RECORDS.get(("enemy", nm))))
        w.anim(nm, frames, fps)


def write_fx(w, names):
    for nm in BASE_FX + [n for n in names if n not in BASE_FX]:
        w.png("data/art/fx/%s.png" % nm, effects.wand_fx(nm))
    w.png("data/art/fx/arrow.png", effects.arrow_fx())
    w.png("data/art/fx/enemyAttack.png", effects.enemy_shot_fx())
    w.png("data/art/fx/hit.png", effects.hit_fx())


def write_field(w):
    w.png("data/art/field/coin.png", effects.coin())
    w.png("data/art/field/crystal.png", effects.crystal())
    w.png("data/art/field/chest_closed.png", effects.chest(False))
    w.png("data/art/field/chest_open.png", effects.chest(True))
    for style in areas.WALLS:
        w.png("data/art/field/wall_%s.png" % style, areas.wall(style))
    for style in areas.GROUNDS:
        w.png("data/art/field/ground_%s.png" % style, areas.ground(style))
    for kind in areas.DECOR:
        w.png("data/art/field/deco_%s.png" % kind, areas.decor(kind))
    w.png("data/art/field/glow.png", areas.glow())
    w.png("data/art/field/entrance.png", effects.doorway("entrance"))
    w.png("data/art/field/exit.png", effects.doorway("exit"))
    frames, fps = effects.torch_frames()
    w.anim("torch", frames, fps)


def write_hero(w):
    frames, fps = hero.hero_walk()
    w.anim("hero_walk", frames, fps)
    frames, fps = hero.hero_dead()
    w.anim("hero_dead", frames, fps, loop=False)
    for nm in hero.SWINGS:
        frames, fps = hero.swing(nm)
        w.anim(nm, frames, fps, loop=False)


def write_ui(w):
    w.png("data/art/ui/panel.png", ui.panel())
    w.png("data/art/ui/panel_inset.png", ui.panel_inset())
    for kind in ("button", "button_pressed", "button_disabled", "button_red", "button_gold"):
        w.png("data/art/ui/%s.png" % kind, ui.button(kind))
    w.png("data/art/ui/slot.png", ui.slot())
    w.png("data/art/ui/empty_slot.png", ui.empty_slot())
    w.png("data/art/ui/mark_equip.png", ui.mark_equip())
    w.png("data/art/ui/mark_shortcut.png", ui.mark_shortcut())
    for nm in ui.FOOTER:
        w.png("data/art/ui/%s.png" % nm, ui.footer_icon(nm))
    for k in (1, 2, 3):
        w.png("data/art/ui/speed%d.png" % k, ui.speed(k))
    for nm in ("bar_back", "bar_track", "bar_hp", "bar_food", "bar_exp", "bar_boss"):
        w.png("data/art/ui/%s.png" % nm, ui.bar(nm))
    w.png("data/art/ui/toggle_on.png", ui.toggle(True))
    w.png("data/art/ui/toggle_off.png", ui.toggle(False))
    w.png("data/art/ui/slider_knob.png", ui.slider_knob())
    w.png("data/art/ui/arrow_left.png", ui.arrow_button("left"))
    w.png("data/art/ui/arrow_right.png", ui.arrow_button("right"))
    w.png("data/art/ui/close.png", ui.close_button())
    w.png("data/art/ui/textsprites.png", ui.textsprites())
    w.png("data/art/ui/title.png", title.logo())
    w.png("data/art/ui/title_bg.png", title.title_background())
    w.text("data/art/ui/slices.json", json.dumps(dict(sorted(ui.SLICES.items())), indent=1) + "\n")


def check(root, items, enemies, fx):
    missing = []
    for nm in items:
        if not os.path.exists(os.path.join(root, "data/art/icons/%s.png" % nm)):
            missing.append("icon " + nm)
    for nm in enemies:
        if not os.path.exists(os.path.join(root, "data/art/anim/%s/0.png" % nm)):
            missing.append("animation " + nm)
    for nm in fx:
        if not os.path.exists(os.path.join(root, "data/art/fx/%s.png" % nm)):
            missing.append("effect " + nm)
    for nm in ["sword", "stair", "coin", "box", "heal", "food", "fire", "ice", "thunder", "book", "arrow", "powerUp"]:
        if not os.path.exists(os.path.join(root, "data/sound/%s.wav" % nm)):
            missing.append("sound " + nm)
    for m in missing:
        print("missing " + m)
    return 1 if missing else 0


def main(argv=None):
    ap = argparse.ArgumentParser(description="Generate Delve's art and sound.")
    ap.add_argument("--dataset", help="data set whose item, enemy and wand effect names to draw")
    ap.add_argument("--defaults", action="store_true", help="also draw the default variant ranges")
    ap.add_argument("--clean", action="store_true", help="remove the generated folders first")
    ap.add_argument("--keep", action="store_true", help="do not overwrite files that already exist")
    ap.add_argument("--no-sound", action="store_true", help="skip the sound effects and music")
    ap.add_argument("--check", action="store_true", help="write nothing; list names that have no file")
    ap.add_argument("--root", default=ROOT, help="folder that receives data/ (default: this repository)")
    args = ap.parse_args(argv)

    items, enemies, fx = [], [], []
    if not args.dataset and os.path.exists(os.path.join(args.root, "data", "dataset.json")):
        args.dataset = os.path.join(args.root, "data", "dataset.json")
    if args.dataset:
        try:
            items, enemies, fx = load_dataset(args.dataset)
        except (OSError, ValueError) as e:
            print("cannot read data set %s: %s" % (args.dataset, e), file=sys.stderr)
            return 2
    if not args.dataset or args.defaults:
        di, de, _ = default_names()
        items += [n for n in di if n not in items]
        enemies += [n for n in de if n not in enemies]
    if args.check:
        return check(args.root, items, enemies, fx)

    if args.clean:
        for sub in ("data/art/icons", "data/art/anim", "data/art/fx", "data/art/field", "data/art/ui", "data/sound"):
            shutil.rmtree(os.path.join(args.root, sub), ignore_errors=True)
    w = Writer(args.root, args.keep)
    write_items(w, items)
    write_enemies(w, enemies)
    write_fx(w, fx)
    write_field(w)
    write_hero(w)
    write_ui(w)
    if not args.no_sound:
        import sound

        sound.write_all(w.path, w)
    # The game reads the pictures' sizes from this index rather than from each file.
    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content"))
    import art_index

    art_index.main([os.path.join(args.root, "data", "art")])
    print("%d icons, %d animation sets, %d effects; %d files written, %d kept" % (len(items), len(enemies), len(set(BASE_FX + fx)), w.written, w.kept))
    return 0


if __name__ == "__main__":
    sys.exit(main())
