#include "save/JsonText.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "save/SaveBatch.hpp"
#include "save/records/DataHero.hpp"
#include "save_test_support.hpp"

namespace delve {
namespace {

using testing::ItemFields;

// What the save files held when they were written through the JSON library's tree.
template <class T>
std::string libraryText(std::string_view key, const T& value) {
    OrderedJson file = OrderedJson::object();
    file[std::string(key)] = toJson(value);
    return file.dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
}

template <class T>
void expectSameText(const T& value) {
    EXPECT_EQ(SaveBatch::fileText("KEY", value), libraryText("KEY", value));
}

// Texts with everything a string escape can trip on: quotes, backslashes, every control
// character, DEL, multi-byte characters, and bytes that are not UTF-8 (stray continuation
// bytes, overlong forms, surrogates, code points past U+10FFFF, sequences cut off).
const std::vector<std::string> kTrickyTexts = {
    "",
    "plain",
    "\"quoted\" and \\slashed\\",
    std::string("nul\0in the middle", 17),
    "\x01\x07\b\t\n\v\f\r\x1b\x1f\x7f",
    "\xE5\x89\xA3 \xEA\xB2\x80 \xF0\x9F\x97\xA1",
    "\xC3\xA9t\xC3\xA9",
    "\x80 stray",
    "\xC0\xAF overlong",
    "\xE0\x80\xAF overlong",
    "\xED\xA0\x80 surrogate",
    "\xF4\x90\x80\x80 too high",
    "\xF5\x80\x80\x80",
    "cut \xE5\x89",
    "cut at the end \xF0\x9F\x97",
    "\xE5\x89\xA3\xFF\xE5\x89\xA3",
};

TEST(JsonText, WritesWhatTheLibraryWroteForEveryKindOfValue) {
    expectSameText(0);
    expectSameText(std::numeric_limits<int>::min());
    expectSameText(std::numeric_limits<std::int64_t>::max());
    expectSameText(std::numeric_limits<std::uint64_t>::max());
    expectSameText(true);
    for (double number : {0.0, -0.0, 0.2, 1.0, -1.5, 1e21, 1e-7, 123456789.125, 3.4e38,
                          std::numeric_limits<double>::denorm_min(), std::nan(""),
                          std::numeric_limits<double>::infinity()})
        expectSameText(number);
    expectSameText(0.2f);
    for (const std::string& text : kTrickyTexts) {
        SCOPED_TRACE(::testing::PrintToString(text));
        expectSameText(text);
        ItemFields item;
        item.Name = text;
        item.Des = text + text;
        item.AtkFrq = 0.7f;
        expectSameText(std::vector<ItemFields>{item, ItemFields{}});
    }
    expectSameText(std::vector<int>{});
    expectSameText(std::vector<ItemFields>{});
    DataHero hero;
    expectSameText(hero);
    hero.causeOfDeath = "slime \"king\"";
    expectSameText(hero);
    std::vector<std::shared_ptr<ItemFields>> owned{std::make_shared<ItemFields>(), nullptr};
    owned.front()->Name = "\xE5\x89\xA3";
    expectSameText(owned);
    expectSameText(std::vector<std::optional<int>>{1, std::nullopt});
}

TEST(JsonText, RandomBytesComeOutAsTheLibraryWroteThem) {
    // Mostly text-like bytes with a share of high and control bytes, so that valid and broken
    // UTF-8 both come up often.
    std::mt19937 random(7);
    const std::string pieces[] = {
        "a",    "\"",   "\\",  "\n", "\x01", "\x7f", "\xC3\xA9", "\xE5\x89\xA3", "\xF0\x9F\x97\xA1",
        "\x80", "\xE5", "\xF4"};
    std::uniform_int_distribution<std::size_t> pick(0, std::size(pieces) - 1);
    std::uniform_int_distribution<int> length(0, 12);
    for (int i = 0; i < 2000; ++i) {
        std::string text;
        for (int n = length(random); n > 0; --n)
            text += pieces[pick(random)];
        SCOPED_TRACE(::testing::PrintToString(text));
        expectSameText(text);
    }
}

}  // namespace
}  // namespace delve
