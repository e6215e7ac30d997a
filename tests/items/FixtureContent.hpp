#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/data/Content.hpp"

namespace delve::testing {

// Item ids of the fixture data set.
namespace fx {
inline constexpr int Potion = 1;     // stacks, pack of 3, heals 30, price 10
inline constexpr int BigPotion = 2;  // does not stack, price 25
inline constexpr int Herb = 11;      // food, stacks, fills 30
inline constexpr int AtkBook = 20;   // forges the weapon by 1..3
inline constexpr int DefBook = 21;   // forges the shield by 1
inline constexpr int DmgBook = 22;   // atkh 5 × floor to every enemy
inline constexpr int Arrow = 30;     // 2..4, never floor-scaled
inline constexpr int FireWand = 70;  // 2..4 × floor
inline constexpr int ThunderWand = 71;
inline constexpr int StillThunderWand = 72;  // fx "wandThunderFx3": never flipped
inline constexpr int IceWand = 73;
inline constexpr int OddWand = 74;   // a kind of magic that does not exist
inline constexpr int Sword = 100;    // "sword" 10..14, limit 5, found up to level 3
inline constexpr int JSword = 101;   // "jsword" 10..14, limit 10, evolves into 102
inline constexpr int JSword2 = 102;  // limit 10, no evolution
inline constexpr int Chain0 = 110;   // 110 → 111 → … → 121, each limit 10
inline constexpr int ChainEnd = 121;
inline constexpr int OldBlade = 130;  // limit 0, never found above level 1
inline constexpr int Shield = 140;    // def 3..5, limit 5
inline constexpr int Shield2 = 141;   // def 6..8, limit 5
inline constexpr int AtkRing = 150;   // attack 3..3, no ability, found at level 0
inline constexpr int HpRing = 151;    // maxHp, found up to level 3
inline constexpr int BigRing = 152;
inline constexpr int SmallRing = 153;
inline constexpr int MoneyRing = 154;
inline constexpr int CoinExpRing = 155;
inline constexpr int ExpRing = 156;
inline constexpr int MultiItemRing = 157;
inline constexpr int CrystalRing = 158;
inline constexpr int AdItem = 200;  // reward of size 3
inline constexpr int ReviewItem = 201;
inline constexpr int TweetItem = 202;
inline constexpr int Pebble = 210;  // a coin-type keepsake: no effect
inline constexpr int Slime = 1;     // enemy id
}  // namespace fx

namespace fixture_detail {

struct ItemKey {
    int id;
    std::string type;
    std::string name;
    std::string sort;
};

inline ItemDBData base(const ItemKey& s) {
    ItemDBData d;
    d.key = "item" + std::to_string(s.id);
    d.index = s.id;
    d.type = s.type;
    d.name = {s.name + "-ja", s.name, s.name, s.name, s.name};
    d.des = {"des-ja", "des", "des", "des", "des"};
    d.sort = s.sort;
    d.img = "misc_1";
    d.num = 1;
    d.lv = 1;
    d.actv = 1;
    return d;
}

inline ItemDBData usable(const ItemKey& s, int countable, int num) {
    ItemDBData d = base(s);
    d.menu = 1;
    d.countable = countable;
    d.num = num;
    d.price = 10;
    return d;
}

inline ItemDBData gear(const ItemKey& s, int lmt, int evo, int foundUpTo) {
    ItemDBData d = base(s);
    d.menu = 2;
    d.lv = 0;
    d.lvuplmt = lmt;
    d.evoto = evo;
    d.hp = foundUpTo;
    d.price = 100;
    return d;
}

inline std::vector<ItemDBData> items() {
    std::vector<ItemDBData> v;
    auto potion = usable({fx::Potion, "potion", "Potion", "a001"}, 1, 3);
    potion.hp = 30;
    v.push_back(potion);
    auto big = usable({fx::BigPotion, "potion", "BigPotion", "a002"}, 0, 1);
    big.hp = 80;
    big.price = 25;
    v.push_back(big);
    auto herb = usable({fx::Herb, "food", "Herb", "b011"}, 1, 1);
    herb.food = 30;
    herb.price = 5;
    v.push_back(herb);
    auto atkBook = usable({fx::AtkBook, "book", "AtkBook", "d020"}, 1, 1);
    atkBook.exp = 1;
    atkBook.atkl = 1;
    atkBook.atkh = 3;
    v.push_back(atkBook);
    auto defBook = usable({fx::DefBook, "book", "DefBook", "d021"}, 1, 1);
    defBook.exp = 2;
    defBook.defl = 1;
    defBook.defh = 1;
    v.push_back(defBook);
    auto dmgBook = usable({fx::DmgBook, "book", "DmgBook", "d022"}, 1, 1);
    dmgBook.exp = 3;
    dmgBook.atkh = 5;
    v.push_back(dmgBook);
    auto arrow = usable({fx::Arrow, "arrow", "Arrow", "e030"}, 1, 1);
    arrow.atkl = 2;
    arrow.atkh = 4;
    v.push_back(arrow);
    const struct {
        int id;
        const char* name;
        int kind;
        const char* fx;
    } wands[] = {{fx::FireWand, "FireWand", 1, "wandFireFx1"},
                 {fx::ThunderWand, "ThunderWand", 2, "wandThunderFx1"},
                 {fx::StillThunderWand, "StillThunderWand", 2, "wandThunderFx3"},
                 {fx::IceWand, "IceWand", 3, "wandIceFx1"},
                 {fx::OddWand, "OddWand", 9, "wandFx1"}};
    for (const auto& w : wands) {
        auto d = usable({w.id, "wand", w.name, "f0" + std::to_string(w.id)}, 1, 1);
        d.exp = w.kind;
        d.fx1 = w.fx;
        d.atkl = 2;
        d.atkh = 4;
        v.push_back(d);
    }
    auto sword = gear({fx::Sword, "weapon", "Sword", "c100"}, 5, 0, 3);
    sword.fx1 = "sword";
    sword.atkl = 10;
    sword.atkh = 14;
    sword.atkf = 0.5f;
    v.push_back(sword);
    auto jsword = gear({fx::JSword, "weapon", "JSword", "c101"}, 10, fx::JSword2, 3);
    jsword.fx1 = "jsword";
    jsword.atkl = 10;
    jsword.atkh = 14;
    jsword.atkf = 0.4f;
    v.push_back(jsword);
    auto jsword2 = gear({fx::JSword2, "weapon", "JSword2", "c102"}, 10, 0, 3);
    jsword2.fx1 = "jsword";
    jsword2.atkl = 20;
    jsword2.atkh = 24;
    v.push_back(jsword2);
    for (int id = fx::Chain0; id <= fx::ChainEnd; ++id) {
        auto link = gear({id, "weapon", "Chain" + std::to_string(id), "c" + std::to_string(id)}, 10,
                         id == fx::ChainEnd ? 0 : id + 1, 1);
        link.fx1 = "wsword";
        link.atkl = id - 100;
        link.atkh = id - 100;
        v.push_back(link);
    }
    auto old = gear({fx::OldBlade, "weapon", "OldBlade", "c130"}, 0, 0, 0);
    old.fx1 = "wsword";
    old.atkl = 1;
    old.atkh = 2;
    v.push_back(old);
    auto shield = gear({fx::Shield, "shield", "Shield", "g140"}, 5, 0, 2);
    shield.defl = 3;
    shield.defh = 5;
    v.push_back(shield);
    auto shield2 = gear({fx::Shield2, "shield", "Shield2", "g141"}, 5, 0, 2);
    shield2.defl = 6;
    shield2.defh = 8;
    v.push_back(shield2);
    auto atkRing = gear({fx::AtkRing, "ring", "AtkRing", "h150"}, 10, 0, 0);
    atkRing.atkl = 3;
    atkRing.atkh = 3;
    v.push_back(atkRing);
    const struct {
        int id;
        const char* name;
        const char* ability;
    } rings[] = {{fx::HpRing, "HpRing", "maxHp"},
                 {fx::BigRing, "BigRing", "bigHero"},
                 {fx::SmallRing, "SmallRing", "smallHero"},
                 {fx::MoneyRing, "MoneyRing", "manyMoney"},
                 {fx::CoinExpRing, "CoinExpRing", "coinToExp"},
                 {fx::ExpRing, "ExpRing", "manyExp"},
                 {fx::MultiItemRing, "MultiItemRing", "multiHitItem"},
                 {fx::CrystalRing, "CrystalRing", "manyCrystal"}};
    for (const auto& r : rings) {
        auto d = gear({r.id, "ring", r.name, "h" + std::to_string(r.id)}, 10, 0, 3);
        d.fx2 = r.ability;
        v.push_back(d);
    }
    auto ad = usable({fx::AdItem, "ad", "AdItem", "k200"}, 1, 1);
    ad.lv = 3;
    v.push_back(ad);
    v.push_back(usable({fx::ReviewItem, "review", "ReviewItem", "k201"}, 1, 1));
    v.push_back(usable({fx::TweetItem, "tweet", "TweetItem", "k202"}, 1, 1));
    auto pebble = base({fx::Pebble, "coin", "Pebble", "z210"});
    pebble.menu = 0;
    v.push_back(pebble);
    return v;
}

inline std::vector<EnemyDBData> enemies() {
    EnemyDBData slime;
    slime.key = "enm" + std::to_string(fx::Slime);
    slime.index = fx::Slime;
    slime.image = "slime_1";
    // Lv, Hp, Exp, Coin, Pow, Atk, Def, dropItem: tough enough to survive every test hit.
    // Some defence, so a normal hit is reduced and a test can tell it from true damage.
    slime.stats = {1, 100000000, 1, 1, 1, 1, 1, -1};
    slime.rate = {0.0f, 0.0f};
    slime.name = {"Slime-ja", "Slime", "Slime", "Slime", "Slime"};
    return {slime};
}

inline std::vector<LangDBData> texts() {
    const char* withArgument[] = {
        "UI_InvIsFull",    "UI_DiscardItem", "UI_EquipItem",     "UI_RemoveItem",
        "UI_ReachedLimit", "UI_ItemForged",  "UI_CannotForge",   "UI_NoMoreForge",
        "UI_ItemEvolved",  "UI_GotItem",     "UI_ItemPurchased", "UI_ReadBook",
        "UI_SwingWand",    "UI_HpHealed",    "UI_StomachFilled", "UI_SetToShortcut"};
    std::vector<LangDBData> v;
    for (const char* key : withArgument) {
        const std::string text = std::string(key) + " {0}";
        v.push_back({key, {text, text, text, text, text}});
    }
    return v;
}

inline RowTables tables() {
    RowTables t;
    // Ten areas of the same slime, so any floor a test sets finds its row.
    for (int k = 0; k < 120; ++k)
        t.floorDB.param.push_back({k, fx::Slime, fx::Slime, fx::Slime, fx::Slime});
    for (int k = 0; k < 12; ++k) {
        t.dropItemDB.param.push_back({k, fx::Potion, fx::Potion, fx::Herb, fx::Herb, fx::Herb,
                                      fx::FireWand, fx::ThunderWand, fx::IceWand, fx::DmgBook,
                                      fx::Arrow, fx::AtkBook, fx::DefBook, fx::Sword, fx::Shield,
                                      fx::AtkRing});
    }
    // Level L needs 10·L EXP; 100 HP, attack and defence 5 at every level.
    for (int lv = 0; lv <= 50; ++lv)
        t.statusDB.param.push_back({lv, 10 * lv, 100, 5, 5});
    return t;
}

}  // namespace fixture_detail

// A small data set for rule tests: names are "<Name>" in every language but Japanese, which
// gets "<Name>-ja"; every message text that takes an argument is its key followed by " {0}",
// the others are their key, so a test sees both the key and the argument.
inline std::shared_ptr<const Content> FixtureContent() {
    static const std::shared_ptr<const Content> content = [] {
        auto c = std::make_shared<Content>();
        c->dataSet =
            DataSet(fixture_detail::items(), fixture_detail::enemies(), fixture_detail::texts());
        c->tables = fixture_detail::tables();
        return c;
    }();
    return content;
}

}  // namespace delve::testing
