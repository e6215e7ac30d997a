#pragma once

#include <string>
#include <vector>

#include "core/data/Content.hpp"

// The groups of rules behind CheckContent; each appends its violations to `out`.
namespace delve::check {

// Keys, ids and their uniqueness; the text ids the game reads.
void Keys(const DataSet& data, std::vector<std::string>& out);
// Five real translations per list, and the "{0}" placeholders.
void Languages(const DataSet& data, std::vector<std::string>& out);
// Item types, ring abilities, weapon swings, menus, picture names, evolutions.
void ItemFields(const DataSet& data, std::vector<std::string>& out);
// Enemy levels, attack rates, drop markers and fixed drops, picture names.
void EnemyFields(const Content& content, std::vector<std::string>& out);
// The floor, drop and status tables.
void Tables(const Content& content, std::vector<std::string>& out);
// Ids that fixed rules of the game name: the stores, materials, special rings, rewards.
void FixedIds(const DataSet& data, std::vector<std::string>& out);

// "ItemDB record "item5"" and its kin, the way every message starts.
std::string ItemWhere(const ItemDBData& item);
std::string EnemyWhere(const EnemyDBData& enemy);
// The item record of id `id`, or nullptr.
const ItemDBData* ItemById(const DataSet& data, int id);
// Whether `name` is "<family>_<n>" with a family from `families` and n a number.
template <class Families>
bool IsFamilyName(const std::string& name, const Families& families) {
    const auto cut = name.rfind('_');
    if (cut == std::string::npos || cut + 1 == name.size()) return false;
    for (std::size_t i = cut + 1; i < name.size(); ++i)
        if (name[i] < '0' || name[i] > '9') return false;
    const std::string family = name.substr(0, cut);
    for (const auto& f : families)
        if (family == f) return true;
    return false;
}

}  // namespace delve::check
