#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/Log.hpp"
#include "save/records/ItemFields.hpp"
#include "support/TempDir.hpp"

namespace delve::testing {

// An inventory entry with every stored field of an item and nothing else, so the store's
// item form is tested without the live item class.
struct ItemFields {
    std::string Name;     // display name in the language it was filled in
    int Id = 0;           // item id; 0 is the empty item
    std::string Des;      // description
    std::string Sort;     // sort key of the inventory
    std::string Image;    // icon sprite name
    std::string Fx1;      // weapon swing effect or wand effect
    std::string Fx2;      // ring ability name
    int Type = 0;         // the ItemType member's value
    int Rare = 0;         // rarity class
    int Lv = 0;           // level
    int Num = 0;          // count in this entry
    int Price = 0;        // store price
    int Hp = 0;           // health restored, or highest level of a found piece
    int Exp = 0;          // which book or which magic
    int Food = 0;         // stomach filled
    int Lmt = 0;          // level limit
    int Evo = 0;          // id this item evolves into
    float AtkFrq = 0.0f;  // seconds between swings
    int AtkLow = 0;       // base lower attack
    int AtkHigh = 0;      // base upper attack
    int DefLow = 0;       // base lower defence
    int DefHigh = 0;      // base upper defence
    int MenuType = 0;     // 1 usable, 2 equipment, 3 worn
    int Countable = 0;    // 1 when entries stack
    int EquipFlg = 0;     // slot where it is worn, 0 none
    int ShortcutFlg = 0;  // shortcut slot, 0 none
    int ActiveFlg = 0;    // copied from the record, unused by the rules

    // Field-by-field equality.
    bool operator==(const ItemFields&) const = default;
};

// Visits every stored field of an ItemFields in declared order as visit(name, field).
template <class Self, class Visit>
requires std::same_as<std::remove_const_t<Self>, ItemFields>
void visitFields(Self& r, Visit&& visit) {
    visitItemFields(r, visit);
}

// A developer log that keeps every line written to it, by level.
class RecordingLog {
  public:
    RecordingLog() {
        log_.setSink([this](const engine::Log::Line& line) {
            switch (line.level) {
                case engine::Log::Level::info:
                    infos.push_back(line.text);
                    break;
                case engine::Log::Level::warning:
                    warnings.push_back(line.text);
                    break;
                case engine::Log::Level::error:
                    errors.push_back(line.text);
                    break;
            }
        });
    }
    RecordingLog(const RecordingLog&) = delete;
    RecordingLog& operator=(const RecordingLog&) = delete;
    // The save classes write to it as to any log.
    operator engine::Log&() { return log_; }  // NOLINT(google-explicit-constructor)

    std::vector<std::string> infos;
    std::vector<std::string> warnings;
    std::vector<std::string> errors;

  private:
    engine::Log log_;
};

// Reads a whole file as bytes.
std::string readBytes(const std::filesystem::path& path);
// Writes bytes to a file, replacing it.
void writeBytes(const std::filesystem::path& path, std::string_view bytes);

// The Base64 text of DES-ECB of `plain` under the 8-character `key`, made by the openssl
// command line; PKCS #7 padding unless `pad` is false. Empty when openssl or its legacy
// provider is not there.
std::optional<std::string> opensslDesBase64(std::string_view plain, std::string_view key,
                                            bool pad = true);

// Names a parameterised case after the `name` field of its parameter.
// Prints a case of a table by its name, so that test listings stay readable; a test file
// brings it in with `using testing::PrintTo;` next to its case structs.
template <class Case>
requires requires(const Case& c) {
    std::string_view(c.name);
}
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

struct CaseName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& param) const {
        return param.param.name;
    }
};

// Why openssl cannot serve as the reference cipher here, or empty when it can.
std::string opensslMissingReason();

}  // namespace delve::testing
