"""Checks of the art generator: which names a data set asks for, that a run
draws exactly those, that runs are byte-identical, and that --keep protects an
artist's file.  Run: python3 -m unittest discover -s tools/art -p 'test_*.py'"""

import contextlib
import hashlib
import io
import json
import os
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import generate  # noqa: E402

FIXTURE = {
    "ItemDB": [
        {"key": "item1", "img": "sword_1", "type": "weapon", "fx1": "sword"},
        {"key": "item2", "img": "sword_1", "type": "weapon", "fx1": "sword"},
        {"key": "item3", "img": "wand_2", "type": "wand", "fx1": "wandFireFx"},
        {"key": "item4", "img": "wand_3", "type": "wand", "fx1": "wandFrostFx"},
        {"key": "item5", "img": "oddthing", "type": "misc", "fx1": ""},
    ],
    "EnemyDB": [{"key": "enm1", "image": "slime_1"}, {"key": "enm2", "image": "slime_1"}, {"key": "enm3", "image": "wyrm_4"}],
    "LangDB": [],
}


def run(*args):
    with contextlib.redirect_stdout(io.StringIO()) as out, contextlib.redirect_stderr(io.StringIO()):
        rc = generate.main(list(args))
    return rc, out.getvalue()


def digest(root):
    h = {}
    for base, _, files in os.walk(os.path.join(root, "data")):
        for f in files:
            p = os.path.join(base, f)
            with open(p, "rb") as fh:
                h[os.path.relpath(p, root)] = hashlib.sha256(fh.read()).hexdigest()
    return h


class GenerateTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.root = self.tmp.name
        self.dataset = os.path.join(self.root, "dataset.json")
        with open(self.dataset, "w") as f:
            json.dump(FIXTURE, f)

    def tearDown(self):
        self.tmp.cleanup()

    def test_dataset_names_are_distinct_and_wand_effects_come_only_from_wands(self):
        items, enemies, fx = generate.load_dataset(self.dataset)
        self.assertEqual(items, ["sword_1", "wand_2", "wand_3", "oddthing"])
        self.assertEqual(enemies, ["slime_1", "wyrm_4"])
        self.assertEqual(fx, ["wandFireFx", "wandFrostFx"])

    def test_a_run_draws_exactly_the_named_sprites_and_repeats_byte_for_byte(self):
        self.assertEqual(run("--dataset", self.dataset, "--root", self.root, "--no-sound")[0], 0)
        icons = sorted(os.listdir(os.path.join(self.root, "data/art/icons")))
        self.assertEqual(icons, ["oddthing.png", "sword_1.png", "wand_2.png", "wand_3.png"])
        anims = sorted(os.listdir(os.path.join(self.root, "data/art/anim")))
        for name in ("slime_1", "wyrm_4", "hero_walk", "hero_dead", "swing_sword", "swing_wsword", "swing_jsword"):
            self.assertIn(name, anims)
            frames = [f for f in os.listdir(os.path.join(self.root, "data/art/anim", name)) if f.endswith(".png")]
            self.assertGreaterEqual(len(frames), 2, name)
            with open(os.path.join(self.root, "data/art/anim", name, "anim.json")) as f:
                self.assertEqual(set(json.load(f)), {"fps", "loop"})
        self.assertNotIn("goblin_1", anims)
        self.assertTrue(os.path.exists(os.path.join(self.root, "data/art/fx/wandFrostFx.png")))
        first = digest(self.root)
        run("--dataset", self.dataset, "--root", self.root, "--no-sound", "--clean")
        self.assertEqual(digest(self.root), first)

    def test_check_reports_missing_names_and_keep_spares_a_replaced_file(self):
        rc, out = run("--dataset", self.dataset, "--root", self.root, "--check")
        self.assertEqual(rc, 1)
        self.assertIn("missing icon sword_1", out)
        self.assertIn("missing animation wyrm_4", out)
        self.assertIn("missing effect wandFrostFx", out)
        self.assertIn("missing sound powerUp", out)
        run("--dataset", self.dataset, "--root", self.root)
        self.assertEqual(run("--dataset", self.dataset, "--root", self.root, "--check"), (0, ""))
        mine = os.path.join(self.root, "data/art/icons/sword_1.png")
        with open(mine, "wb") as f:
            f.write(b"artist")
        run("--dataset", self.dataset, "--root", self.root, "--keep", "--no-sound")
        with open(mine, "rb") as f:
            self.assertEqual(f.read(), b"artist")

    def test_unreadable_dataset_is_a_clear_error(self):
        with open(self.dataset, "w") as f:
            f.write("{ not json")
        self.assertEqual(run("--dataset", self.dataset, "--root", self.root)[0], 2)


if __name__ == "__main__":
    unittest.main()
