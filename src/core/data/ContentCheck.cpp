/*
 * Tests loaded content against the rules the game relies on and collects a message for each fault
 * instead of stopping at the first. CheckContent passes one message list through the checks in
 * turn, and each appends to it. Keys covers record identity, Languages the translations, and
 * ItemFields and EnemyFields the values and the links between records. These four only read the
 * content, and they cope with missing records themselves, because an earlier check reports a fault
 * without preventing the later ones from running.
 */
#include "core/data/ContentCheck.hpp"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <unordered_map>

#include "core/data/ContentCheckParts.hpp"
#include "core/data/ContentRules.hpp"
#include "core/data/ShownValue.hpp"
#include "core/data/TextKeys.hpp"
#include "hero/AccType.hpp"
#include "hero/SwordFxType.hpp"
#include "items/ItemType.hpp"
#include "lang/KoreanParticles.hpp"

namespace delve {
namespace check {
namespace {

// The Korean entry of a five-language list.
constexpr std::size_t kKoreanIndex = 4;

template <class Array>
bool Contains(const Array& names, const std::string& s) {
    return std::find(names.begin(), names.end(), s) != names.end();
}

// The id in "item57" after `prefix`, when the key is exactly prefix + decimal id.
std::optional<int> KeyNumber(const std::string& key, const std::string& prefix) {
    if (key.rfind(prefix, 0) != 0 || key.size() == prefix.size()) return std::nullopt;
    const std::string digits = key.substr(prefix.size());
    // A leading zero is refused so that each id has one spelling: "item07" fails, while "item0"
    // passes because it has a single digit.
    if (digits.size() > 1 && digits[0] == '0') return std::nullopt;
    // Nine digits reach at most 999999999, which fits an int, so std::stoi below cannot go out of
    // range.
    if (digits.size() > 9) return std::nullopt;
    for (char c : digits)
        if (c < '0' || c > '9') return std::nullopt;
    return std::stoi(digits);
}

// Checks both directions: each key must hold an id below `count` that equals the record's index,
// and each id from 0 to count - 1 must have a record. With a count of 3 and the keys item0 and
// item2, item1 is reported missing. Two records with the same key pass unnoticed here, since
// `seen` is a set; Keys finds those.
template <class Record>
void IdRange(const std::vector<Record>& records, const char* schema, const std::string& prefix,
             int count, std::vector<std::string>& out) {
    std::set<int> seen;
    for (const Record& r : records) {
        const std::string where = std::string(schema) + " record " + Quoted(r.key);
        std::optional<int> n = KeyNumber(r.key, prefix);
        if (!n) {
            std::string msg = where + ": key must be \"";
            msg += prefix;
            msg += "\" + its id in decimal";
            out.push_back(msg);
            // Without a number there is nothing more to compare. The record also fills no id, so a
            // mistyped key usually brings a second message about the missing record.
            continue;
        }
        if (*n != r.index)
            out.push_back(where + ": field \"index\": is " + std::to_string(r.index) +
                          ", the key says " + std::to_string(*n));
        if (*n >= count) {
            std::string msg = where + ": outside ";
            msg += prefix;
            msg += "0..";
            msg += prefix;
            msg += std::to_string(count - 1);
            out.push_back(msg);
        }
        // The number comes from the key and not from `index`, because ItemById finds records by
        // key. A wrong index therefore doesn't make the id look missing.
        seen.insert(*n);
    }
    for (int i = 0; i < count; ++i)
        if (!seen.count(i))
            out.push_back(std::string(schema) + ": no record \"" + prefix + std::to_string(i) +
                          "\"");
}

// True when `s` holds a character outside ASCII: every translation here is written in a
// script of its own, so a pure-ASCII entry is an untranslated one.
bool HasNonAscii(const std::string& s) {
    // The cast matters where char is signed: the bytes of a non-ASCII UTF-8 character would be
    // negative there and never exceed 127.
    return std::any_of(s.begin(), s.end(),
                       [](char c) { return static_cast<unsigned char>(c) > 127; });
}

// `where` names the record; it is asked only when there is something to report.
template <class Where>
void LanguageList(const Where& where, const char* field, const std::vector<std::string>& list,
                  std::vector<std::string>& out) {
    const auto at = [&] { return where() + ": field \"" + field + "\": "; };
    if (list.size() != kLanguageNames.size()) {
        out.push_back(at() + "has " + std::to_string(list.size()) +
                      " entries, needs 5 (ja, en, zhcn, zhtw, ko)");
        // With the wrong number of entries, positions no longer tell the language, and
        // `list[kEnglish]` below might not exist.
        return;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto entry = [&] {
            return "entry " + std::to_string(i) + " (" + std::string(kLanguageNames[i]) + ")";
        };
        // At most one message per entry, the most telling first. A copy of an ASCII English text
        // would also fail the non-ASCII test, so the copy test has to come before it. English
        // itself is only tested for being empty.
        if (list[i].empty()) {
            out.push_back(at() + entry() + " is empty");
        } else if (i != kEnglish && list[i] == list[kEnglish]) {
            out.push_back(at() + entry() + " is a copy of the English " + Quoted(list[i]));
        } else if (i != kEnglish && !HasNonAscii(list[i])) {
            out.push_back(at() + entry() + " is not translated: " + Quoted(list[i]));
        }
    }
}

}  // namespace

std::string ItemWhere(const ItemDBData& item) {
    return "ItemDB record " + Quoted(item.key);
}
std::string EnemyWhere(const EnemyDBData& enemy) {
    return "EnemyDB record " + Quoted(enemy.key);
}

const ItemDBData* ItemById(const DataSet& data, int id) {
    // Id 0 is looked up as "item0" like any other. Callers for whom 0 means "no item" must test
    // for it themselves.
    return id < 0 ? nullptr : data.GetItem("item" + std::to_string(id));
}

void Keys(const DataSet& data, std::vector<std::string>& out) {
    // One count spans all three record kinds, so an item and a text sharing a key are caught too.
    // The views point at the records' own key strings, which must stay in place while the map is
    // in use.
    std::unordered_map<std::string_view, int> uses;
    uses.reserve(data.items().size() + data.enemies().size() + data.texts().size());
    for (const auto& r : data.items())
        ++uses[r.key];
    for (const auto& r : data.enemies())
        ++uses[r.key];
    for (const auto& r : data.texts())
        ++uses[r.key];
    // Reported in key order.
    std::map<std::string_view, int> repeated;
    // The unordered map has no dependable order; going through a sorted one keeps the messages the
    // same from run to run.
    for (const auto& [key, n] : uses)
        if (n > 1) repeated.emplace(key, n);
    for (const auto& [key, n] : repeated)
        out.push_back("key " + Quoted(key) + " is used by " + std::to_string(n) +
                      " records; keys must be unique in the whole data set");
    IdRange(data.items(), "ItemDB", "item", kItemCount, out);
    IdRange(data.enemies(), "EnemyDB", "enm", kEnemyCount, out);
    // Only texts the game asks for are required; an extra LangDB record is not reported here.
    for (const TextKey& k : GameTextKeys())
        if (data.GetLang(k.key) == nullptr) out.push_back("LangDB: no record \"" + k.key + "\"");
}

void Languages(const DataSet& data, std::vector<std::string>& out) {
    for (const auto& item : data.items()) {
        const auto where = [&] { return ItemWhere(item); };
        LanguageList(where, "name", item.name, out);
        LanguageList(where, "des", item.des, out);
    }
    for (const auto& enemy : data.enemies())
        LanguageList([&] { return EnemyWhere(enemy); }, "name", enemy.name, out);
    for (const auto& text : data.texts())
        LanguageList([&] { return "LangDB record " + Quoted(text.key); }, "lang", text.lang, out);

    // The second pass looks at placeholders, and only in texts the game shows, because
    // GameTextKeys tells which of them take an argument.
    for (const TextKey& k : GameTextKeys()) {
        const LangDBData* text = data.GetLang(k.key);
        // Keys has already reported the missing record.
        if (text == nullptr) continue;
        // A list of the wrong length was reported above but still arrives here, so both limits are
        // needed: one for the list, one for the language names.
        for (std::size_t i = 0; i < text->lang.size() && i < kLanguageNames.size(); ++i) {
            const auto at = [&] {
                return "LangDB record \"" + k.key + "\": field \"lang\": entry " +
                       std::to_string(i) + " (" + std::string(kLanguageNames[i]) + ")";
            };
            const bool has0 = text->lang[i].find("{0}") != std::string::npos;
            if (k.takesArgument && !has0) out.push_back(at() + " lacks \"{0}\" for its argument");
            if (!k.takesArgument && has0)
                out.push_back(at() + " holds \"{0}\", but the text is shown without arguments");
            if (text->lang[i].find("{1}") != std::string::npos)
                out.push_back(at() + " holds \"{1}\"; only one argument is ever given");
            // Only the first "{0}" is examined. The 3 skips the mark itself, so for "{0}을" the
            // particle test sees "을".
            const auto mark = text->lang[i].find("{0}");
            if (i == kKoreanIndex && mark != std::string::npos &&
                FixedParticleAt(std::string_view(text->lang[i]).substr(mark + 3)))
                out.push_back(at() +
                              " fixes the particle after \"{0}\"; write both forms, as "
                              "\"을(를)\", so it suits the word put in");
        }
    }
}

void ItemFields(const DataSet& data, std::vector<std::string>& out) {
    // These two sets decide which `menu` value is demanded. An item type in neither set has no
    // menu rule here.
    static const std::set<std::string> usable = {"potion", "food", "book",   "wand",
                                                 "arrow",  "ad",   "review", "tweet"};
    static const std::set<std::string> equipment = {"weapon", "shield", "ring"};
    for (const auto& item : data.items()) {
        const std::string where = ItemWhere(item);
        if (!Contains(EnumNames<ItemType>::names, item.type)) {
            out.push_back(where + ": field \"type\": " + Quoted(item.type) +
                          " is not an ItemType member");
            // The remaining rules depend on the type, so an unknown one would only add misleading
            // messages. Its `evoto` link goes unchecked until the type is corrected.
            continue;
        }
        if (item.type == "ring" && !item.fx2.empty() &&
            !Contains(EnumNames<AccType>::names, item.fx2))
            out.push_back(where + ": field \"fx2\": " + Quoted(item.fx2) +
                          " must be empty or an AccType ability");
        // Applies only to equipment of rarity 9: one with `lv` 4 and `hp` 3 is reported, while at
        // any other rarity the two may differ.
        if (item.rare == 9 && equipment.contains(item.type) && item.hp != item.lv)
            out.push_back(where + ": field \"hp\": is " + std::to_string(item.hp) +
                          ", a crafting material needs its \"lv\" " + std::to_string(item.lv) +
                          " so one found in a chest arrives at the level of its tier");
        if (item.type != "ring" && !item.fx2.empty())
            out.push_back(where + ": field \"fx2\": only rings carry an ability, found " +
                          Quoted(item.fx2));
        // "none" is refused by name, so it fails even if it is a member of SwordFxType.
        if (item.type == "weapon" &&
            (item.fx1 == "none" || !Contains(EnumNames<SwordFxType>::names, item.fx1)))
            out.push_back(where + ": field \"fx1\": " + Quoted(item.fx1) +
                          " must name a swing kind (sword, wsword, jsword)");
        if (item.type == "weapon" && item.atkf <= 0.0f)
            out.push_back(where + ": field \"atkf\": a weapon needs a swing time above 0");
        if (item.type == "wand" && item.fx1.empty())
            out.push_back(where + ": field \"fx1\": a wand needs its effect picture");
        if (usable.count(item.type) && item.menu != 1)
            out.push_back(where + ": field \"menu\": a " + item.type +
                          " is used from the inventory, needs 1");
        if (equipment.count(item.type) && item.menu != 2)
            out.push_back(where + ": field \"menu\": equipment needs 2");
        if (equipment.count(item.type) && item.countable != 0)
            out.push_back(where + ": field \"countable\": equipment keeps its level, needs 0");
        if (item.countable == 1 && item.num < 1)
            out.push_back(where + ": field \"num\": a stackable item comes in packs of 1 or more");
        if (!IsFamilyName(item.img, kItemImageFamilies))
            out.push_back(where + ": field \"img\": " + Quoted(item.img) +
                          " must be \"<family>_<n>\" with an item picture family");

        // 0 means the item does not evolve, so item 0 can never be a target. A negative value is
        // not skipped: ItemById returns null for it and it is reported as a missing record.
        if (item.evoto == 0) continue;
        const ItemDBData* target = ItemById(data, item.evoto);
        if (target == nullptr)
            out.push_back(where + ": field \"evoto\": no record \"item" +
                          std::to_string(item.evoto) + "\"");
        else if (target->type != item.type)
            out.push_back(where + ": field \"evoto\": item " + std::to_string(item.evoto) +
                          " is a " + target->type + ", needs a " + item.type);
    }
    // Evolution chains must end: follow each one and report a loop once, at its smallest id.
    for (const auto& item : data.items()) {
        // Holds the ids visited so far, starting with this item. Each step either adds a new id or
        // leaves the loop, and a missing record ends the walk, so it finishes even on circular
        // data.
        std::vector<int> chain = {item.index};
        const ItemDBData* at = &item;
        while (at != nullptr && at->evoto != 0) {
            const int next = at->evoto;
            if (std::find(chain.begin(), chain.end(), next) != chain.end()) {
                // Every member of a loop walks round it, so only the smallest id reports. For 5 ->
                // 8 -> 6 -> 5, the walk from 5 reports; those from 8 and 6 return to their start
                // but hold a smaller id. An item 3 that leads into the loop stays silent, since
                // the repeated id is 5 and not 3. An item that evolves into itself gives "7 -> 7".
                if (next == item.index &&
                    *std::min_element(chain.begin(), chain.end()) == item.index) {
                    std::string path;
                    for (int id : chain)
                        path += std::to_string(id) + " -> ";
                    out.push_back(ItemWhere(item) + ": field \"evoto\": evolution loops (" + path +
                                  std::to_string(next) + ")");
                }
                break;
            }
            chain.push_back(next);
            at = ItemById(data, next);
        }
    }
}

void EnemyFields(const Content& content, std::vector<std::string>& out) {
    const DataSet& data = content.dataSet;
    // The drop table has one row per hundred enemy levels, so its size limits the levels that can
    // use it.
    const std::size_t bands = content.tables.dropItemDB.param.size();
    for (const auto& enemy : data.enemies()) {
        const std::string where = EnemyWhere(enemy);
        const int lv = enemy.stats[kStatLv];
        const float atkFrq = enemy.rate[kRateAtkFrq];
        const float drop = enemy.rate[kRateDrop];
        if (!IsFamilyName(enemy.image, kEnemyImageFamilies))
            out.push_back(where + ": field \"image\": " + Quoted(enemy.image) +
                          " must be \"<family>_<n>\" with an enemy picture family");
        if (lv < 0)
            out.push_back(where + ": field \"stats\": level " + std::to_string(lv) + " is below 0");
        if (enemy.stats[kStatHp] < 1)
            out.push_back(where + ": field \"stats\": hit points must be 1 or more");
        if (atkFrq < 0.0f)
            out.push_back(where + ": field \"rate\": attack time must be 0 (never) or above");
        // Exact comparison works because 1 and 2 have exact float values. These two mean a fixed
        // drop; a value between them, such as 1.5, fails the range test below.
        const bool fixed = drop == 1.0f || drop == 2.0f;
        if (!fixed && (drop < 0.0f || drop > 1.0f))
            out.push_back(where + ": field \"rate\": drop " + std::to_string(drop) +
                          " must be a chance 0..1, or 1 / 2 for the fixed drop");
        // The two kinds of drop need different data. A fixed one needs the item named in the
        // enemy's stats. A chance above 0 needs a table row: level 250 uses row 2, so at least 3
        // rows must exist. A chance of 0 needs neither. The `lv >= 0` test keeps a negative level,
        // reported above, from turning into a huge row number in the unsigned cast.
        if (fixed) {
            const int id = enemy.stats[kStatDropItem];
            const ItemDBData* item = ItemById(data, id);
            // Id 0 is refused separately, because item0 is a required record and the lookup alone
            // would accept it.
            if (item == nullptr || id == 0)
                out.push_back(where + ": field \"stats\": fixed drop item " + std::to_string(id) +
                              " has no record");
        } else if (drop > 0.0f && lv >= 0 && static_cast<std::size_t>(lv / 100) >= bands) {
            out.push_back(where + ": level " + std::to_string(lv) +
                          " drops from dropItemDatabase row " + std::to_string(lv / 100) +
                          ", the table has " + std::to_string(bands) + " rows");
        }
    }
}

}  // namespace check

// The order of the calls sets the order of the messages. An empty result means that no check found
// a fault.
std::vector<std::string> CheckContent(const Content& content) {
    std::vector<std::string> out;
    check::Keys(content.dataSet, out);
    check::Languages(content.dataSet, out);
    check::ItemFields(content.dataSet, out);
    check::EnemyFields(content, out);
    check::Tables(content, out);
    check::FixedIds(content.dataSet, out);
    return out;
}

}  // namespace delve
