"""Reading a record's words for drawing hints.

The content numbers its variants by theme (enemies 1..10 are the ten dungeon
themes, 21..30 their bosses, 31 and up the wardens and guardians) and names its
items by material and grade. When a record's English name is known we read the
theme, material, grade or kind from it; without one the variant number decides.
"""

THEME_ORDER = ["moss", "crypt", "marsh", "frost", "magma", "storm", "shadow", "crystal", "infernal", "void"]

# theme: main colour, second colour, eye colour, glow colour
THEMES = {
    "moss": ("green", "moss", "yellow", "lime"),
    "crypt": ("stone", "bone", "teal", "teal"),
    "marsh": ("teal", "moss", "yellow", "lime"),
    "frost": ("ice", "blue", "ice", "ice"),
    "magma": ("lava", "dark", "yellow", "orange"),
    "storm": ("blue", "yellow", "yellow", "yellow"),
    "shadow": ("dark", "purple", "red", "purple"),
    "crystal": ("pink", "ice", "ice", "pink"),
    "infernal": ("blood", "orange", "yellow", "lava"),
    "void": ("purple", "dark", "pink", "purple"),
    "abyss": ("dark", "blood", "red", "blood"),
    "light": ("cream", "gold", "ice", "yellow"),
    "flame": ("lava", "gold", "yellow", "orange"),
    "night": ("dark", "blue", "ice", "blue"),
    "stone": ("stone", "moss", "orange", "orange"),
    "iron": ("iron", "steel", "red", "red"),
    "bone": ("bone", "stone", "red", "red"),
    "eye": ("purple", "pink", "red", "pink"),
    "lucky": ("bone", "green", "dark", "lime"),
    "golden": ("gold", "yellow", "dark", "yellow"),
    "rainbow": ("pink", "ice", "dark", "yellow"),
    "goblin": ("green", "leather", "yellow", "lime"),
}

THEME_WORDS = [
    ("moss", "moss"), ("crypt", "crypt"), ("marsh", "marsh"), ("frost", "frost"), ("magma", "magma"),
    ("storm", "storm"), ("shadow", "shadow"), ("crystal", "crystal"), ("infernal", "infernal"), ("void", "void"),
    ("abyss", "abyss"), ("light", "light"), ("flame", "flame"), ("night", "night"), ("stone", "stone"),
    ("iron", "iron"), ("bone", "bone"), ("eye warden", "eye"), ("lucky", "lucky"), ("golden", "golden"),
    ("rainbow", "rainbow"), ("goblin king", "goblin"),
]

BOSS_WORDS = ["lord", "chief", "archmage", "lich", "black knight", "warlord", "titan", "seraph", "king", "sovereign", "guardian", "warden", "spawn"]


def enemy_hint(n, name=None):
    """Theme and rank of an enemy variant, from its name when known, else from its number."""
    theme = None
    boss = 21 <= n <= 30 or n > 30
    if name:
        low = name.lower()
        for word, th in THEME_WORDS:
            if word in low:
                theme = th
                break
        boss = any(w in low for w in BOSS_WORDS)
    if theme is None:
        theme = THEME_ORDER[(n - 1) % 10] if n <= 30 else ["stone", "light", "abyss"][n % 3]
    main, second, eye, glow = THEMES[theme]
    return dict(theme=theme, main=main, second=second, eye=eye, glow=glow, boss=boss, special=n > 30)


# Weapon and armour materials in the content's order of strength, each with
# (metal, guard, grip, gem or None, glow or None).
MATERIALS = {
    "bronze": ("bronze", "bronze", "leather", None, None),
    "iron": ("iron", "iron", "leather", None, None),
    "steel": ("steel", "bronze", "wood", None, None),
    "silver": ("bone", "steel", "blue", "blue", None),
    "mithril": ("teal", "steel", "purple", "teal", None),
    "obsidian": ("dark", "purple", "dark", "purple", None),
    "dragonbone": ("cream", "blood", "leather", "red", None),
    "meteoric": ("purple", "dark", "blue", "ice", "purple"),
    "adamant": ("green", "gold", "dark", "green", "lime"),
    "orichalcum": ("gold", "orange", "red", "red", "gold"),
    "abyssal": ("dark", "blood", "dark", "blood", "purple"),
    "dawn": ("yellow", "pink", "cream", "pink", "yellow"),
    "tempest": ("teal", "steel", "blue", "ice", "teal"),
    "ember": ("lava", "dark", "dark", "orange", "orange"),
    "glacier": ("ice", "steel", "blue", "ice", "ice"),
    "thunder": ("yellow", "purple", "dark", "yellow", "yellow"),
    "twilight": ("purple", "gold", "dark", "pink", "purple"),
    "starfall": ("blue", "gold", "purple", "yellow", "yellow"),
    "abyss": ("dark", "blood", "dark", "blood", "blood"),
    "seraph": ("cream", "gold", "cream", "ice", "gold"),
    "eternity": ("pink", "gold", "purple", "ice", "pink"),
    "gold": ("gold", "gold", "red", "red", None),
}


def _word(low, table):
    for key in table:
        if key in low:
            return key
    return None


def item_hint(record):
    """What a record's words say about its picture: material, grade, kind."""
    if not record:
        return None
    name = record.get("name")
    if isinstance(name, list):
        name = name[1] if len(name) > 1 else (name[0] if name else "")
    low = (name or "").lower()
    h = dict(name=low, type=record.get("type", ""), exp=record.get("exp", 0), fx1=record.get("fx1", ""), fx2=record.get("fx2", ""))
    h["material"] = _word(low, MATERIALS)
    h["grade"] = 2 if "grand" in low else 1 if "fine" in low else 0
    roman = low.split()[-1] if low.split() else ""
    numerals = ["i", "ii", "iii", "iv", "v", "vi", "vii", "viii", "ix", "x"]
    h["rank"] = numerals.index(roman) if roman in numerals else None
    return h
