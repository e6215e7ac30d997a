"""Names of the dungeon's creatures: strata of a hundred floors, families, bosses."""

from lang import L

STRATA = [  # one per hundred floors
    L("モス", "Moss", "苔藓", "苔蘚", "이끼"),
    L("クリプト", "Crypt", "墓穴", "墓穴", "묘지"),
    L("マーシュ", "Marsh", "沼泽", "沼澤", "늪"),
    L("フロスト", "Frost", "冰霜", "冰霜", "서리"),
    L("マグマ", "Magma", "熔岩", "熔岩", "용암"),
    L("ストーム", "Storm", "风暴", "風暴", "폭풍"),
    L("シャドウ", "Shadow", "暗影", "暗影", "그림자"),
    L("クリスタル", "Crystal", "水晶", "水晶", "수정"),
    L("インフェルノ", "Infernal", "炼狱", "煉獄", "지옥"),
    L("ヴォイド", "Void", "虚空", "虛空", "공허"),
]
RANKS = [
    L("", "", "", "", ""),
    L("グレーター", "Greater", "高等", "高等", "상급"),
    L("エルダー", "Elder", "远古", "遠古", "고대"),
]
# family: (name, strength, toughness, seconds between attacks)
FAMILIES = {
    "slime": (L("スライム", "Slime", "史莱姆", "史萊姆", "슬라임"), 0.9, 1.1, 2.4),
    "bat": (L("バット", "Bat", "蝙蝠", "蝙蝠", "박쥐"), 0.9, 0.8, 1.6),
    "rat": (L("ラット", "Rat", "巨鼠", "巨鼠", "쥐"), 1.0, 0.8, 1.8),
    "snake": (L("サーペント", "Serpent", "蛇", "蛇", "뱀"), 1.1, 0.9, 2.0),
    "spider": (L("スパイダー", "Spider", "蜘蛛", "蜘蛛", "거미"), 1.0, 1.0, 2.0),
    "goblin": (L("ゴブリン", "Goblin", "哥布林", "哥布林", "고블린"), 1.0, 1.0, 2.0),
    "skeleton": (L("スケルトン", "Skeleton", "骷髅", "骷髏", "해골"), 1.0, 1.0, 2.2),
    "ghost": (L("ゴースト", "Ghost", "幽灵", "幽靈", "유령"), 1.1, 0.8, 2.4),
    "zombie": (L("ゾンビ", "Zombie", "僵尸", "殭屍", "좀비"), 1.0, 1.3, 2.8),
    "orc": (L("オーク", "Orc", "兽人", "獸人", "오크"), 1.2, 1.2, 2.6),
    "wolf": (L("ウルフ", "Wolf", "狼", "狼", "늑대"), 1.1, 0.9, 1.6),
    "golem": (L("ゴーレム", "Golem", "魔像", "魔像", "골렘"), 1.2, 1.5, 3.2),
    "mage": (L("メイジ", "Mage", "法师", "法師", "마법사"), 1.3, 0.8, 2.8),
    "knight": (L("ナイト", "Knight", "骑士", "騎士", "기사"), 1.1, 1.3, 2.4),
    "lizard": (L("リザードマン", "Lizardman", "蜥蜴人", "蜥蜴人", "리자드맨"), 1.1, 1.0, 2.0),
    "eye": (L("アイ", "Eye", "魔眼", "魔眼", "눈알"), 1.2, 0.8, 2.2),
    "plant": (L("マンイーター", "Man-Eater", "食人花", "食人花", "식인초"), 1.0, 1.2, 2.6),
    "mimic": (L("ミミック", "Mimic", "宝箱怪", "寶箱怪", "미믹"), 1.3, 1.2, 2.6),
    "demon": (L("デーモン", "Demon", "恶魔", "惡魔", "악마"), 1.2, 1.1, 2.2),
    "dragon": (L("ドラゴン", "Dragon", "龙", "龍", "드래곤"), 1.3, 1.3, 2.8),
    "angel": (L("エンジェル", "Angel", "天使", "天使", "천사"), 1.2, 1.0, 2.0),
}
STRATUM_FAMILIES = [
    ["slime", "bat", "rat", "snake", "spider", "plant", "goblin", "wolf", "lizard", "mimic"],
    ["skeleton", "ghost", "zombie", "bat", "rat", "spider", "eye", "mage", "knight", "mimic"],
    ["lizard", "snake", "plant", "slime", "goblin", "orc", "spider", "zombie", "eye", "wolf"],
    ["wolf", "golem", "ghost", "knight", "mage", "slime", "eye", "bat", "skeleton", "lizard"],
    ["lizard", "golem", "demon", "orc", "snake", "slime", "eye", "spider", "mage", "dragon"],
    ["bat", "eye", "mage", "angel", "knight", "golem", "wolf", "ghost", "lizard", "orc"],
    ["ghost", "demon", "spider", "mimic", "zombie", "wolf", "knight", "bat", "mage", "skeleton"],
    ["golem", "eye", "slime", "mage", "lizard", "angel", "spider", "knight", "snake", "mimic"],
    ["demon", "dragon", "knight", "orc", "skeleton", "mimic", "golem", "mage", "wolf", "eye"],
    ["angel", "demon", "dragon", "eye", "ghost", "golem", "knight", "mage", "mimic", "slime"],
]
# The boss of the n-th area of every stratum: (picture family, title)
BOSSES = [
    ("goblin", L("ゴブリンチーフ", "Goblin Chief", "哥布林首领", "哥布林首領", "고블린 족장")),
    ("mimic", L("ミミックロード", "Mimic Lord", "宝箱怪领主", "寶箱怪領主", "미믹 군주")),
    ("orc", L("オークウォーロード", "Orc Warlord", "兽人督军", "獸人督軍", "오크 대장군")),
    ("skeleton", L("リッチ", "Lich", "巫妖", "巫妖", "리치")),
    ("golem", L("タイタンゴーレム", "Titan Golem", "泰坦魔像", "泰坦魔像", "타이탄 골렘")),
    ("mage", L("アークメイジ", "Archmage", "大魔导师", "大魔導師", "대마법사")),
    ("knight", L("ブラックナイト", "Black Knight", "黑骑士", "黑騎士", "흑기사")),
    ("demon", L("デーモンロード", "Demon Lord", "恶魔领主", "惡魔領主", "악마 군주")),
    ("angel", L("セラフ", "Seraph", "炽天使", "熾天使", "세라프")),
    ("dragon", L("ドラゴンロード", "Dragon Lord", "龙王", "龍王", "드래곤 로드")),
]
ELITES = [  # the kings who sometimes take the boss's place on floors 100, 300, 500, 700, 900
    L("ゴブリンキング", "Goblin King", "哥布林王", "哥布林王", "고블린 왕"),
    L("マーシュキング", "Marsh King", "沼泽之王", "沼澤之王", "늪의 왕"),
    L("マグマキング", "Magma King", "熔岩之王", "熔岩之王", "용암의 왕"),
    L("シャドウキング", "Shadow King", "暗影之王", "暗影之王", "그림자 왕"),
    L("インフェルノキング", "Infernal King", "炼狱之王", "煉獄之王", "지옥의 왕"),
]
SPECIAL = {
    405: ("chicken_1", L("幸運のめんどり", "Lucky Hen", "幸运母鸡", "幸運母雞", "행운의 암탉")),
    406: ("eye_21", L("深淵の落とし子", "Abyss Spawn", "深渊之子", "深淵之子", "심연의 자식")),
    407: ("king_6", L("深淵の君主", "Abyss Sovereign", "深渊君主", "深淵君主", "심연의 군주")),
    408: ("chicken_2", L("黄金のめんどり", "Golden Hen", "黄金母鸡", "黃金母雞", "황금 암탉")),
    409: ("chicken_3", L("虹色のめんどり", "Rainbow Hen", "彩虹母鸡", "彩虹母雞", "무지개 암탉")),
    410: ("knight_31", L("鉄の門番", "Iron Warden", "钢铁守门人", "鋼鐵守門人", "강철 문지기")),
    411: ("skeleton_31", L("骨の門番", "Bone Warden", "白骨守门人", "白骨守門人", "뼈 문지기")),
    412: ("eye_31", L("眼の門番", "Eye Warden", "魔眼守门人", "魔眼守門人", "눈 문지기")),
    413: ("golem_31", L("岩の門番", "Stone Warden", "岩石守门人", "岩石守門人", "바위 문지기")),
    414: ("dragon_32", L("炎の守護者", "Guardian of Flame", "火焰守护者", "火焰守護者", "화염의 수호자")),
    415: ("dragon_33", L("氷の守護者", "Guardian of Frost", "冰霜守护者", "冰霜守護者", "서리의 수호자")),
    416: ("angel_32", L("嵐の守護者", "Guardian of Storms", "风暴守护者", "風暴守護者", "폭풍의 수호자")),
    417: ("demon_32", L("夜の守護者", "Guardian of Night", "黑夜守护者", "黑夜守護者", "밤의 수호자")),
    418: ("eye_32", L("深淵の守護者", "Guardian of the Abyss", "深渊守护者", "深淵守護者", "심연의 수호자")),
    419: ("angel_33", L("光の守護者", "Guardian of Light", "光明守护者", "光明守護者", "빛의 수호자")),
    420: ("mimic_32", L("さまようミミック", "Wandering Mimic", "流浪宝箱怪", "流浪寶箱怪", "떠도는 미믹")),
}
