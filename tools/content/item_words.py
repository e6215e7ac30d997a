"""The words item names are built from, and the description templates per item kind."""

from lang import L

MATERIALS = [
    L("青銅", "Bronze", "青铜", "青銅", "청동"),
    L("鉄", "Iron", "铁", "鐵", "무쇠"),
    L("鋼", "Steel", "钢", "鋼", "강철"),
    L("銀", "Silver", "银", "銀", "은"),
    L("ミスリル", "Mithril", "秘银", "秘銀", "미스릴"),
    L("黒曜", "Obsidian", "黑曜", "黑曜", "흑요석"),
    L("竜骨", "Dragonbone", "龙骨", "龍骨", "용골"),
    L("隕鉄", "Meteoric", "陨铁", "隕鐵", "운철"),
    L("アダマント", "Adamant", "精金", "精金", "아다만트"),
    L("オリハルコン", "Orichalcum", "山铜", "山銅", "오리하르콘"),
]
NO = L("{a}の{b}", "{a} {b}", "{a}{b}", "{a}{b}", "{a} {b}")
GRADES = [
    L("", "", "", "", ""),
    L("上質な", "Fine", "精良", "精良", "정교한"),
    L("至高の", "Grand", "至尊", "至尊", "지고의"),
]
RING_GRADES = [GRADES[0], L("大いなる", "Grand", "伟大", "偉大", "위대한")]

SWORD_NOUN = {
    "sword": L("大剣", "Broadsword", "大剑", "大劍", "대검"),
    "jsword": L("刀", "Katana", "太刀", "太刀", "카타나"),
    "wsword": L("レイピア", "Rapier", "细剑", "細劍", "레이피어"),
}
SHIELD_NOUNS = [
    L("バックラー", "Buckler", "圆盾", "圓盾", "버클러"),
    L("盾", "Shield", "盾", "盾", "방패"),
    L("大盾", "Tower Shield", "塔盾", "塔盾", "대방패"),
]
ATK_RING = L("力の指輪", "Power Ring", "力量戒指", "力量戒指", "힘의 반지")
DEF_RING = L("守りの指輪", "Guard Ring", "守护戒指", "守護戒指", "수호의 반지")

EPITHETS = [
    L("暁", "Dawn", "破晓", "破曉", "새벽"),
    L("嵐", "Tempest", "暴风", "暴風", "폭풍"),
    L("残り火", "Ember", "余烬", "餘燼", "잔불"),
    L("氷河", "Glacier", "冰川", "冰川", "빙하"),
    L("雷鳴", "Thunder", "雷鸣", "雷鳴", "뇌명"),
    L("黄昏", "Twilight", "黄昏", "黃昏", "황혼"),
    L("流星", "Starfall", "流星", "流星", "유성"),
    L("深淵", "Abyss", "深渊", "深淵", "심연"),
    L("熾天", "Seraph", "炽天", "熾天", "세라프"),
    L("永劫", "Eternity", "永劫", "永劫", "영겁"),
]
RELIC_NOUNS = {
    "weapon": L("聖剣", "Blade", "圣剑", "聖劍", "성검"),
    "shield": L("神盾", "Aegis", "神盾", "神盾", "신의 방패"),
    "ring": L("宝環", "Seal", "宝环", "寶環", "보환"),
}

POTIONS = [
    L("薬草の水薬", "Herbal Tonic", "草药水", "草藥水", "약초 물약"),
    L("小さなポーション", "Small Potion", "小药水", "小藥水", "작은 포션"),
    L("ポーション", "Potion", "药水", "藥水", "포션"),
    L("大きなポーション", "Large Potion", "大药水", "大藥水", "큰 포션"),
    L("ハイポーション", "Hi-Potion", "高级药水", "高級藥水", "하이 포션"),
    L("メガポーション", "Mega Potion", "超级药水", "超級藥水", "메가 포션"),
    L("ロイヤルポーション", "Royal Potion", "皇家药水", "皇家藥水", "로열 포션"),
    L("ギガポーション", "Giga Potion", "巨型药水", "巨型藥水", "기가 포션"),
    L("ウルトラポーション", "Ultra Potion", "究极药水", "究極藥水", "울트라 포션"),
    L("神々のポーション", "Divine Potion", "神之药水", "神之藥水", "신들의 포션"),
]
ELIXIRS = [
    L("下級エリクサー", "Lesser Elixir", "初级灵药", "初級靈藥", "하급 엘릭서"),
    L("エリクサー", "Elixir", "灵药", "靈藥", "엘릭서"),
    L("上級エリクサー", "Greater Elixir", "高级灵药", "高級靈藥", "상급 엘릭서"),
    L("大エリクサー", "Grand Elixir", "大灵药", "大靈藥", "대 엘릭서"),
    L("王家のエリクサー", "Royal Elixir", "王家灵药", "王家靈藥", "왕가의 엘릭서"),
    L("聖なるエリクサー", "Holy Elixir", "神圣灵药", "神聖靈藥", "성스러운 엘릭서"),
    L("星のエリクサー", "Astral Elixir", "星辰灵药", "星辰靈藥", "별의 엘릭서"),
    L("太古のエリクサー", "Primal Elixir", "太古灵药", "太古靈藥", "태고의 엘릭서"),
    L("永遠のエリクサー", "Eternal Elixir", "永恒灵药", "永恆靈藥", "영원의 엘릭서"),
]
FOODS = {  # id: (name, stomach)
    20: (L("パン", "Bread", "面包", "麵包", "빵"), 30),
    21: (L("こんがり肉", "Roast Meat", "烤肉", "烤肉", "구운 고기"), 60),
    22: (L("具だくさんシチュー", "Hearty Stew", "丰盛炖菜", "豐盛燉菜", "푸짐한 스튜"), 100),
    23: (L("リンゴ", "Apple", "苹果", "蘋果", "사과"), 15),
    24: (L("焼き魚", "Grilled Fish", "烤鱼", "烤魚", "생선구이"), 40),
    25: (L("おにぎり", "Rice Ball", "饭团", "飯糰", "주먹밥"), 35),
    26: (L("ミートパイ", "Meat Pie", "肉派", "肉派", "미트파이"), 50),
    27: (L("はちみつケーキ", "Honey Cake", "蜂蜜蛋糕", "蜂蜜蛋糕", "꿀 케이크"), 45),
    28: (L("カレーライス", "Curry Rice", "咖喱饭", "咖哩飯", "카레라이스"), 70),
    29: (L("ごちそう", "Feast", "盛宴", "盛宴", "진수성찬"), 100),
}
ARROW = L("矢", "Arrows", "箭", "箭", "화살")
ATK_BOOK = L("研ぎの書", "Tome of Honing", "磨砺之书", "磨礪之書", "연마의 서")
DEF_BOOK = L("鍛えの書", "Tome of Tempering", "淬炼之书", "淬鍊之書", "단련의 서")
DMG_BOOK = L("地震の書", "Quake Book", "地震之书", "地震之書", "지진의 서")
METEOR = L("流星の巻物", "Meteor Scroll", "流星卷轴", "流星卷軸", "유성의 두루마리")
WANDS = {
    1: L("炎の杖", "Fire Wand", "火焰法杖", "火焰法杖", "불꽃 지팡이"),
    2: L("雷の杖", "Thunder Wand", "雷霆法杖", "雷霆法杖", "번개 지팡이"),
    3: L("氷の杖", "Ice Wand", "寒冰法杖", "寒冰法杖", "얼음 지팡이"),
}
SCRAP = {
    "weapon": L("刃の欠片", "Blade Scrap", "剑刃碎片", "劍刃碎片", "칼날 조각"),
    "shield": L("盾の欠片", "Shield Scrap", "盾牌碎片", "盾牌碎片", "방패 조각"),
    "ring": L("指輪の欠片", "Ring Scrap", "戒指碎片", "戒指碎片", "반지 조각"),
}
ABYSS = L("深淵の", "Abyssal", "深渊", "深淵", "심연의")

# Description templates, filled with the item's numbers.
DES = {
    "sword": L("ずっしり重い両手剣。攻撃力{lo}～{hi}、{t}秒ごとに振る。装備すると攻撃力が2倍になる。",
               "A heavy two-handed blade. Attack {lo}-{hi}, one swing every {t}s. Worn, its attack counts double.",
               "沉重的双手剑。攻击力{lo}～{hi}，每{t}秒挥一次。装备后攻击力翻倍。",
               "沉重的雙手劍。攻擊力{lo}～{hi}，每{t}秒揮一次。裝備後攻擊力翻倍。",
               "묵직한 양손검. 공격력 {lo}~{hi}, {t}초마다 휘두른다. 장착하면 공격력이 2배가 된다."),
    "jsword": L("切れ味鋭い刀。攻撃力{lo}～{hi}、{t}秒ごとに振る。装備すると攻撃力が1.42倍になる。",
                "A keen katana. Attack {lo}-{hi}, one swing every {t}s. Worn, its attack counts 1.42 times.",
                "锋利的太刀。攻击力{lo}～{hi}，每{t}秒挥一次。装备后攻击力变为1.42倍。",
                "鋒利的太刀。攻擊力{lo}～{hi}，每{t}秒揮一次。裝備後攻擊力變為1.42倍。",
                "날카로운 카타나. 공격력 {lo}~{hi}, {t}초마다 휘두른다. 장착하면 공격력이 1.42배가 된다."),
    "wsword": L("軽くて素早いレイピア。攻撃力{lo}～{hi}、{t}秒ごとに突く。",
                "A light, quick rapier. Attack {lo}-{hi}, a thrust every {t}s.",
                "轻巧迅捷的细剑。攻击力{lo}～{hi}，每{t}秒刺出一击。",
                "輕巧迅捷的細劍。攻擊力{lo}～{hi}，每{t}秒刺出一擊。",
                "가볍고 빠른 레이피어. 공격력 {lo}~{hi}, {t}초마다 찌른다."),
    "shield": L("頼れる盾。防御力{lo}～{hi}。", "A trusty shield. Defence {lo}-{hi}.",
                "可靠的盾牌。防御力{lo}～{hi}。", "可靠的盾牌。防禦力{lo}～{hi}。",
                "믿음직한 방패. 방어력 {lo}~{hi}."),
    "atkring": L("攻撃力を{lo}～{hi}上げる指輪。", "A ring that adds attack {lo}-{hi}.",
                 "增加攻击力{lo}～{hi}的戒指。", "增加攻擊力{lo}～{hi}的戒指。",
                 "공격력을 {lo}~{hi} 올려 주는 반지."),
    "defring": L("防御力を{lo}～{hi}上げる指輪。", "A ring that adds defence {lo}-{hi}.",
                 "增加防御力{lo}～{hi}的戒指。", "增加防禦力{lo}～{hi}的戒指。",
                 "방어력을 {lo}~{hi} 올려 주는 반지."),
    "relicring": L("攻撃力{lo}～{hi}、防御力{dlo}～{dhi}を授ける古の指輪。",
                   "An ancient ring granting attack {lo}-{hi} and defence {dlo}-{dhi}.",
                   "赋予攻击力{lo}～{hi}、防御力{dlo}～{dhi}的远古戒指。",
                   "賦予攻擊力{lo}～{hi}、防禦力{dlo}～{dhi}的遠古戒指。",
                   "공격력 {lo}~{hi}, 방어력 {dlo}~{dhi}를 주는 고대의 반지."),
    "evolve": L("+{lmt}を超えて合成すると進化する。", "Craft it past +{lmt} and it evolves.",
                "合成超过+{lmt}时会进化。", "合成超過+{lmt}時會進化。",
                "+{lmt}을 넘겨 합성하면 진화한다."),
    "limit": L("強化上限は+{lmt}。", "Forge limit +{lmt}.", "强化上限为+{lmt}。",
               "強化上限為+{lmt}。", "강화 한계는 +{lmt}."),
    "relic": L("ボスが守っていた伝説の品。", "A legend that a boss once guarded.",
               "曾由首领守护的传说之物。", "曾由首領守護的傳說之物。",
               "보스가 지키던 전설의 물건."),
    "scrap": L("合成素材。同じ種類の装備に合成すると+{lv}のレベルを与える（1レベルにつきクリスタル1個）。",
               "Crafting material. Melt it into gear of the same kind to add its +{lv} levels (1 crystal per level).",
               "合成材料。合成到同类装备上可提供+{lv}等级（每级消耗1个水晶）。",
               "合成材料。合成到同類裝備上可提供+{lv}等級（每級消耗1個水晶）。",
               "합성 재료. 같은 종류의 장비에 합성하면 +{lv}레벨을 더한다 (레벨당 크리스탈 1개)."),
    "potion": L("HPを{hp}回復する。", "Restores {hp} HP.", "恢复{hp}点HP。", "恢復{hp}點HP。",
                "HP를 {hp} 회복한다."),
    "food": L("おなかを{food}満たす。", "Fills your stomach by {food}.", "恢复{food}点饱腹度。",
              "恢復{food}點飽腹度。", "배를 {food}만큼 채운다."),
    "arrow": L("前方に矢を放ち{lo}～{hi}のダメージ。威力は階層で変わらない。",
               "Shoots an arrow for {lo}-{hi} damage. Its power does not grow with the floor.",
               "向前射出一箭，造成{lo}～{hi}点伤害。威力不随层数变化。",
               "向前射出一箭，造成{lo}～{hi}點傷害。威力不隨層數變化。",
               "앞으로 화살을 쏘아 {lo}~{hi}의 피해. 위력은 층수와 관계없다."),
    "atkbook": L("装備中の武器を{lo}～{hi}段階強化する（上限まで）。",
                 "Forges your worn weapon up by {lo}-{hi} levels, up to its limit.",
                 "将装备中的武器强化{lo}～{hi}级（至上限为止）。",
                 "將裝備中的武器強化{lo}～{hi}級（至上限為止）。",
                 "장착 중인 무기를 {lo}~{hi}단계 강화한다 (한계까지)."),
    "defbook": L("装備中の盾を{lo}～{hi}段階強化する（上限まで）。",
                 "Forges your worn shield up by {lo}-{hi} levels, up to its limit.",
                 "将装备中的盾牌强化{lo}～{hi}级（至上限为止）。",
                 "將裝備中的盾牌強化{lo}～{hi}級（至上限為止）。",
                 "장착 중인 방패를 {lo}~{hi}단계 강화한다 (한계까지)."),
    "dmgbook": L("フロアの敵すべてに{hi}×階層のダメージ。防御力を無視する。",
                 "Strikes every enemy on the floor for {hi} x floor damage, ignoring defence.",
                 "对本层所有敌人造成{hi}×层数的伤害，无视防御。",
                 "對本層所有敵人造成{hi}×層數的傷害，無視防禦。",
                 "층의 모든 적에게 {hi}×층수의 피해. 방어력을 무시한다."),
    "wand1": L("火の玉を放ち、最初に当たった敵に{lo}～{hi}×階層のダメージ。",
               "Hurls a fireball: {lo}-{hi} x floor damage to the first enemy it hits.",
               "发射火球，对第一个命中的敌人造成{lo}～{hi}×层数的伤害。",
               "發射火球，對第一個命中的敵人造成{lo}～{hi}×層數的傷害。",
               "불덩이를 날려 처음 맞은 적에게 {lo}~{hi}×층수의 피해."),
    "wand2": L("敵を貫く稲妻を放ち、触れた敵すべてに{lo}～{hi}×階層のダメージ。",
               "Calls a piercing bolt: {lo}-{hi} x floor damage to every enemy it touches.",
               "释放贯穿的闪电，对触及的所有敌人造成{lo}～{hi}×层数的伤害。",
               "釋放貫穿的閃電，對觸及的所有敵人造成{lo}～{hi}×層數的傷害。",
               "적을 꿰뚫는 번개로 닿은 모든 적에게 {lo}~{hi}×층수의 피해."),
    "wand3": L("7本の氷の刃を放ち、それぞれ{lo}～{hi}×階層のダメージ。",
               "Looses seven ice shards, each dealing {lo}-{hi} x floor damage.",
               "射出七枚冰刃，每枚造成{lo}～{hi}×层数的伤害。",
               "射出七枚冰刃，每枚造成{lo}～{hi}×層數的傷害。",
               "얼음 칼날 7개를 날려 각각 {lo}~{hi}×층수의 피해."),
}
