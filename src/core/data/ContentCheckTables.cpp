/*
 * Compares the floor, drop and status tables, and the item ids fixed in code, with what the data
 * set really holds. Every fault becomes a message in `out`, and checking then goes on, so one run
 * can list many faults. Tables runs its three checks one after another, while FixedIds needs only
 * the data set. Records are looked up by enemy key or item id, and a lookup that gives nullptr is
 * tested before the record is read.
 */
#include <algorithm>
#include <functional>
#include <utility>

#include "core/data/ContentCheckParts.hpp"
#include "core/data/ContentRules.hpp"
#include "hero/AccType.hpp"
#include "items/StoreStock.hpp"

namespace delve::check {
namespace {

// Any `exp` other than 1 or 2 counts here, 0 and negative values included. Books with 1 or 2 are
// the attack-up and defence-up books, which the drop table's level-up columns take instead.
bool IsDamageBook(const ItemDBData& item) {
    return item.type == "book" && item.exp != 1 && item.exp != 2;
}

void FloorTable(const Content& content, std::vector<std::string>& out) {
    // A wrong row count is reported but does not stop the row checks below, which go by the real
    // size.
    const auto& rows = content.tables.floorDB.param;
    if (rows.size() != static_cast<std::size_t>(kFloorRows))
        out.push_back("floorDatabase: has " + std::to_string(rows.size()) + " rows, needs " +
                      std::to_string(kFloorRows) + " (areas 0 to 100)");
    // Enemies are found by key, so id 12 needs a record keyed "enm12"; the record's own `index` is
    // not consulted. Negative ids are refused before the lookup, so unlike the drop table there is
    // no "none" value here.
    auto enemy = [&](std::size_t row, const char* column, int id) {
        if (id < 0 || content.dataSet.GetEnemy("enm" + std::to_string(id)) == nullptr)
            out.push_back("floorDatabase row " + std::to_string(row) + ": " + column + " enemy " +
                          std::to_string(id) + " has no record");
    };
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const auto& row = rows[r];
        // The order of these tests matters: the loop in the last branch runs only for a range that
        // is ordered and lies inside 0..420. That bounds its lookups and keeps `++id` from
        // overflowing.
        if (row.low > row.high) {
            out.push_back("floorDatabase row " + std::to_string(r) + ": low " +
                          std::to_string(row.low) + " is above high " + std::to_string(row.high));
        } else if (row.low < 0 || row.high >= kEnemyCount) {
            // Said once: a range past the enemy ids would otherwise cost one line (and one
            // lookup) per id, billions for a damaged table.
            out.push_back("floorDatabase row " + std::to_string(r) + ": low..high " +
                          std::to_string(row.low) + ".." + std::to_string(row.high) +
                          " is outside the enemy ids 0.." + std::to_string(kEnemyCount - 1));
        } else {
            // Both ends belong to the range: low 5 and high 7 look up enm5, enm6 and enm7, with
            // one message for each id that has no record.
            for (int id = row.low; id <= row.high; ++id)
                enemy(r, "low..high", id);
        }
        // The bosses are checked even when the row's range was refused, since they do not depend
        // on it.
        enemy(r, "boss1", row.boss1);
        enemy(r, "boss2", row.boss2);
    }
}

void DropTable(const Content& content, std::vector<std::string>& out) {
    using P = dropItemDatabase::Param;
    using Fits = std::function<bool(const ItemDBData&)>;
    // Builds the test for a plain type column. The lambda keeps only the pointer `t`, which stays
    // valid because every caller passes a string literal; the comparison itself is by text, as
    // `i.type` is a std::string.
    const auto type = [](const char* t) -> Fits {
        return [t](const ItemDBData& i) { return i.type == t; };
    };
    // The test shared by the book and mat columns: it takes forge books and any weapon, shield or
    // ring, without looking at the level they bring.
    const Fits levelUp = [](const ItemDBData& i) {
        return (i.type == "book" && (i.exp == 1 || i.exp == 2)) || i.type == "weapon" ||
               i.type == "shield" || i.type == "ring";
    };
    // One entry per drop column: its name in messages, the member to read, the test its item must
    // pass, and the wording for a misfit. A column left out of this list is not checked at all.
    const std::vector<std::tuple<const char*, int P::*, Fits, const char*>> columns = {
        {"potion1", &P::potion1, type("potion"), "a potion"},
        {"potion2", &P::potion2, type("potion"), "a potion"},
        {"food1", &P::food1, type("food"), "a food"},
        {"food2", &P::food2, type("food"), "a food"},
        {"food3", &P::food3, type("food"), "a food"},
        {"wand1", &P::wand1, type("wand"), "a wand"},
        {"wand2", &P::wand2, type("wand"), "a wand"},
        {"wand3", &P::wand3, type("wand"), "a wand"},
        {"dmgbook", &P::dmgbook, IsDamageBook, "a damage book"},
        {"arrow", &P::arrow, type("arrow"), "an arrow"},
        {"book1", &P::book1, levelUp, "a forge book or a crafting material"},
        {"book2", &P::book2, levelUp, "a forge book or a crafting material"},
        {"mat1", &P::mat1, levelUp, "a forge book or a crafting material"},
        {"mat2", &P::mat2, levelUp, "a forge book or a crafting material"},
        {"mat3", &P::mat3, levelUp, "a forge book or a crafting material"},
    };
    const auto& rows = content.tables.dropItemDB.param;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (const auto& [name, field, fits, what] : columns) {
            const int id = rows[r].*field;
            // A negative id means that the column drops nothing, so it needs no record.
            if (id < 0) continue;
            const std::string at = "dropItemDatabase row " + std::to_string(r) + ": " + name +
                                   " item " + std::to_string(id);
            const ItemDBData* item = ItemById(content.dataSet, id);
            // Id 0 is refused even if an item record has that id, so an empty drop has to be
            // written as -1. The null test comes first because the next branch reads the item.
            if (item == nullptr || id == 0)
                out.push_back(at + " has no record (use -1 for no drop)");
            else if (!fits(*item))
                out.push_back(at + " is a " + item->type + ", needs " + what);
        }
    }
}

void StatusTable(const Content& content, std::vector<std::string>& out) {
    const auto& rows = content.tables.statusDB.param;
    // Row numbers serve as levels, so reaching level 1000 takes 1001 rows. Extra rows are allowed,
    // unlike in the floor table, where the count must match exactly.
    if (rows.size() < static_cast<std::size_t>(kTopLevel) + 1)
        out.push_back("statusDatabase: has " + std::to_string(rows.size()) +
                      " rows, needs rows 0 to " + std::to_string(kTopLevel));
    // Starts at 1 because each row is compared with the one before it; row 0 therefore has neither
    // its `exp` nor its `hp` checked.
    for (std::size_t r = 1; r < rows.size(); ++r) {
        // Equal values fail too: with exp 0, 10, 10 the message names row 2.
        if (rows[r].exp <= rows[r - 1].exp)
            out.push_back("statusDatabase row " + std::to_string(r) + ": exp " +
                          std::to_string(rows[r].exp) + " must be above row " +
                          std::to_string(r - 1) + "'s " + std::to_string(rows[r - 1].exp));
        if (rows[r].hp < 1)
            out.push_back("statusDatabase row " + std::to_string(r) + ": hp must be 1 or more");
    }
}

}  // namespace

void Tables(const Content& content, std::vector<std::string>& out) {
    FloorTable(content, out);
    DropTable(content, out);
    StatusTable(content, out);
}

void FixedIds(const DataSet& data, std::vector<std::string>& out) {
    const auto& stores = StoreStockLists();
    for (std::size_t s = 0; s < stores.size(); ++s) {
        // Store levels count from 1 in the messages, while the list is indexed from 0. An item
        // stocked at several levels is reported once for each of them.
        for (int id : stores[s]) {
            const std::string at =
                "store level " + std::to_string(s + 1) + ": item " + std::to_string(id);
            const ItemDBData* item = ItemById(data, id);
            if (item == nullptr)
                out.push_back(at + " has no record");
            else if (item->price < 1)
                out.push_back(at + ": field \"price\": must be 1 or more to be sold");
        }
    }

    const std::pair<int, const char*> materials[] = {
        {kWeaponMaterial, "weapon"}, {kShieldMaterial, "shield"}, {kRingMaterial, "ring"}};
    for (const auto& [id, type] : materials) {
        const ItemDBData* item = ItemById(data, id);
        if (item == nullptr) continue;  // reported with the id range
        // The level is looked at only when the type is right, so a material gets at most one
        // message.
        if (item->type != type)
            out.push_back(ItemWhere(*item) + ": the crafting material must be a " + type +
                          ", is a " + item->type);
        else if (item->lv < 1)
            out.push_back(ItemWhere(*item) +
                          ": field \"lv\": a crafting material must bring a level of 1 or more");
    }

    // The position in the AccType names fixes the id: for i = 2, item 312 must be a ring whose
    // `fx2` equals the third name. Reordering the names therefore calls for the same change in the
    // item data.
    for (int i = 0; i < static_cast<int>(EnumNames<AccType>::names.size()); ++i) {
        const ItemDBData* ring = ItemById(data, kFirstSpecialRing + i);
        if (ring == nullptr) continue;
        const std::string ability(EnumNames<AccType>::names[static_cast<std::size_t>(i)]);
        if (ring->type != "ring" || ring->fx2 != ability)
            out.push_back(ItemWhere(*ring) + ": special ring " + std::to_string(i) +
                          " must be a ring with fx2 \"" + ability + "\", is a " + ring->type +
                          " with \"" + ring->fx2 + "\"");
    }

    auto any = [&](const std::function<bool(const ItemDBData&)>& pred) {
        return std::any_of(data.items().begin(), data.items().end(), pred);
    };
    // Kinds of item that must occur at least once, whatever their id. One record can meet several
    // entries: a wand with exp 2 and the named `fx1` satisfies both thunder wand lines, while one
    // with another `fx1` satisfies only the first.
    const std::pair<std::function<bool(const ItemDBData&)>, const char*> needs[] = {
        {[](const ItemDBData& i) { return i.type == "ad" && i.lv == 1; }, "an ad item of size 1"},
        {[](const ItemDBData& i) { return i.type == "ad" && i.lv == 2; }, "an ad item of size 2"},
        {[](const ItemDBData& i) { return i.type == "ad" && i.lv == 3; }, "an ad item of size 3"},
        {[](const ItemDBData& i) { return i.type == "review"; }, "a review item"},
        {[](const ItemDBData& i) { return i.type == "tweet"; }, "a tweet item"},
        {[](const ItemDBData& i) { return i.type == "wand" && i.exp == 1; }, "a fire wand (exp 1)"},
        {[](const ItemDBData& i) { return i.type == "wand" && i.exp == 2; },
         "a thunder wand (exp 2)"},
        {[](const ItemDBData& i) { return i.type == "wand" && i.exp == 3; }, "an ice wand (exp 3)"},
        {[](const ItemDBData& i) { return i.type == "wand" && i.exp == 2 && i.fx1 == kThunderFx3; },
         "a thunder wand whose fx1 is \"wandThunderFx3\""},
        {[](const ItemDBData& i) { return i.type == "book" && i.exp == 1; },
         "an attack-up book (exp 1)"},
        {[](const ItemDBData& i) { return i.type == "book" && i.exp == 2; },
         "a defence-up book (exp 2)"},
        {IsDamageBook, "a damage book"},
        {[](const ItemDBData& i) { return i.type == "arrow"; }, "an arrow"},
    };
    for (const auto& [pred, what] : needs)
        if (!any(pred)) out.push_back(std::string("ItemDB: needs ") + what);
}

}  // namespace delve::check
