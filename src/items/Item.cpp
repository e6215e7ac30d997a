/*
 * Fills items from database records and computes the values that depend on level. setItem writes
 * the base values, addNum and addLv then change count and level, and the getters derive attack and
 * defence on each call, so no stored value needs refreshing after a level change.
 */
#include "items/Item.hpp"

#include <algorithm>
#include <climits>

#include "core/data/Records.hpp"
#include "lang/EnumUtil.hpp"
#include "lang/LangType.hpp"
#include "save/SaveMgr.hpp"

namespace delve {
namespace {

// Returns a reference, so the fallback for an index out of range is a static empty string that
// outlives the call.
const std::string& textAt(const std::vector<std::string>& texts, int index) {
    static const std::string none;
    return index >= 0 && static_cast<std::size_t>(index) < texts.size() ? texts[index] : none;
}

// One level on a non-zero base value; a zero base stays zero. A level from a save is taken
// as it comes, so the sum saturates rather than wrapping.
int atLevel(int base, int lv) {
    if (base == 0) return 0;
    const long long sum = static_cast<long long>(base) + lv;
    return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

}  // namespace

void Item::setItem(const ItemDBData& item) {
    const SaveMgr* save = SaveMgr::Inst();
    // English stands in while there is no save manager to name a language.
    setItem(item, save != nullptr ? save->LangIndex() : static_cast<int>(LangType::en));
}

void Item::setItem(const ItemDBData& item, int langIndex) {
    Id = item.index;
    Name = textAt(item.name, langIndex);
    Des = textAt(item.des, langIndex);
    Sort = item.sort;
    Image = item.img;
    Fx1 = item.fx1;
    Fx2 = item.fx2;
    Type = StrToEnum<ItemType>(item.type);
    Rare = item.rare;
    Lv = item.lv;
    Num = item.num;
    Price = item.price;
    Hp = item.hp;
    Exp = item.exp;
    Food = item.food;
    Lmt = item.lvuplmt;
    Evo = item.evoto;
    AtkFrq = item.atkf;
    AtkLow = item.atkl;
    AtkHigh = item.atkh;
    DefLow = item.defl;
    DefHigh = item.defh;
    MenuType = item.menu;
    Countable = item.countable;
    EquipFlg = item.eqflg;
    ShortcutFlg = item.scflg;
    ActiveFlg = item.actv;
}

void Item::addNum(int n) {
    // Summed in a wider type so a huge n can't overflow before the clamp: 998 + 5 gives 999, and 2
    // - 3 gives 0.
    const long long sum = static_cast<long long>(Num) + n;
    Num = static_cast<int>(std::clamp<long long>(sum, 0, MaxNum));
}

bool Item::addLv(int n) {
    const long long next = static_cast<long long>(Lv) + n;
    // With level 7 and limit 10, adding 5 stops at 10 and returns true; adding 3 lands exactly on
    // 10 and returns false.
    if (next > Lmt) {
        Lv = Lmt;
        return true;
    }
    Lv = static_cast<int>(next);
    return false;
}

std::string Item::GetNameWithLv() const {
    return Lv >= 1 ? Name + " +" + std::to_string(Lv) : Name;
}

int Item::GetAtkMin() const {
    return atLevel(AtkLow, Lv);
}
int Item::GetAtkMax() const {
    return atLevel(AtkHigh, Lv);
}
int Item::GetDefMin() const {
    return atLevel(DefLow, Lv);
}
int Item::GetDefMax() const {
    return atLevel(DefHigh, Lv);
}

float Item::GetWeaponTypeCoef() const {
    if (Fx1 == "wsword") return 1.0f;
    if (Fx1 == "sword") return 2.0f;
    if (Fx1 == "jsword") return 1.42f;
    // Unknown or empty kinds count as neutral.
    return 1.0f;
}

void Item::Copy(const Item& other) {
    Id = other.Id;
    Lv = other.Lv;
    EquipFlg = other.EquipFlg;
    ShortcutFlg = other.ShortcutFlg;
}

std::shared_ptr<Item> Item::Clone() const {
    // The copy is independent: changing it doesn't reach slots that share the original.
    return std::make_shared<Item>(*this);
}

}  // namespace delve
