/*
 * Checks where rich text is broken into lines, and which words, numbers, sprites and punctuation
 * must stay together. Lines() parses the raw text into runs, has BreakLines lay them out with
 * Measure as the font, and joins the pieces of each line into a string to compare. Since widths
 * are small whole numbers, the break in each case can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/ui/LineBreak.hpp"

namespace {

// One unit per narrow character, two per ideograph, kana, hangul or sprite, as a font
// of fixed advance would draw them.
float Measure(const engine::RichRun& run, std::string_view text) {
    if (run.kind == engine::RichRun::Kind::sprite) return 2.0f;
    float w = 0.0f;
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        // Counts UTF-8 bytes, not characters. A lead byte from 0xE0 up starts a character of three
        // or four bytes and adds 2, while the bytes after it lie between 0x80 and 0xBF and add
        // nothing: あ is E3 81 82, so 2. Two-byte characters such as é would measure 0, so the
        // cases do without them.
        if (b < 0x80) w += 1.0f;
        if (b >= 0xE0) w += 2.0f;
    }
    return w;
}

// The lines as a reader sees them, a sprite written as [N].
std::vector<std::string> Lines(const std::string& raw, float width, int maxVisible = -1) {
    const auto runs = engine::ParseRichText(raw);
    engine::LineLayout layout;
    layout.width = width;
    layout.maxVisible = maxVisible;
    std::vector<std::string> out;
    for (const engine::TextLine& line : engine::BreakLines(runs, layout, Measure)) {
        std::string s;
        for (const engine::LinePiece& p : line.pieces) {
            // A piece refers to its run by index, so runs must be the same list that was given to
            // BreakLines.
            const engine::RichRun& run = runs[p.run];
            s += run.kind == engine::RichRun::Kind::sprite ? "[" + std::to_string(run.sprite) + "]"
                                                           : p.text;
        }
        out.push_back(s);
    }
    return out;
}

struct BreakCase {
    std::string why;
    std::string raw;
    float width;
    std::vector<std::string> lines;
    // Comes last with a default so that cases which show the whole text can leave it out.
    int maxVisible = -1;
    friend void PrintTo(const BreakCase& c, std::ostream* os) { *os << c.why; }
};

class LineBreaking : public ::testing::TestWithParam<BreakCase> {};

TEST_P(LineBreaking, BreaksWhereAReaderExpects) {
    const BreakCase& c = GetParam();
    EXPECT_EQ(Lines(c.raw, c.width, c.maxVisible), c.lines);
}

// Many widths are chosen to fit by one unit or miss by one. "Earned while away" and the sprite are
// exactly 20 wide, so only the 3 pushes the sprite down. "Broadsword +2" is 13 wide and moves
// whole at 13, but parts at 12. In the last case the space at the break counts as one of the 5
// visible characters, and t is already on the second line although "one t" would fit the first.
INSTANTIATE_TEST_SUITE_P(
    Lines, LineBreaking,
    ::testing::Values(
        BreakCase{"words wrap at spaces, the space at the break is dropped",
                  "one two three",
                  8,
                  {"one two", "three"}},
        BreakCase{"a sprite at the end of a line goes down with its amount",
                  "Earned while away <sprite=12>3",
                  20,
                  {"Earned while away", "[12]3"}},
        BreakCase{"a sprite and its amount stay together in the middle of a line too",
                  "Got <sprite=12>120 <sprite=13>4",
                  9,
                  {"Got [12]120", "[13]4"}},
        BreakCase{"a number that ends the text takes the word before it along",
                  "Level up! Now Lv 5",
                  16,
                  {"Level up! Now", "Lv 5"}},
        BreakCase{"a name with its forge level moves down whole when that fits",
                  "Fine Silver Broadsword +2",
                  13,
                  {"Fine Silver", "Broadsword +2"}},
        BreakCase{"a name and forge level too wide together break at the space, not inside",
                  "Fine Silver Broadsword +2",
                  12,
                  {"Fine Silver", "Broadsword", "+2"}},
        BreakCase{"a sprite and an amount too wide together part rather than cut the amount",
                  "Earned <sprite=12>12345",
                  6,
                  {"Earned", "[12]", "12345"}},
        BreakCase{"a number inside the text may start a line",
                  "Took 12 damage",
                  6,
                  {"Took", "12", "damage"}},
        BreakCase{"no Japanese line starts with a closing bracket",
                  "あいう」えお",
                  7,
                  {"あい", "う」え", "お"}},
        BreakCase{"no line starts with a full stop", "勇者は倒れた。", 12, {"勇者は倒れ", "た。"}},
        BreakCase{"no line starts with an ellipsis", "勇者倒下了…", 10, {"勇者倒下", "了…"}},
        BreakCase{"no line ends with an opening bracket", "あいう「えお", 8, {"あいう", "「えお"}},
        BreakCase{"Chinese breaks between characters", "击败了史莱姆", 6, {"击败了", "史莱姆"}},
        BreakCase{"Korean breaks between words, not inside them",
                  "이끼 쥐를 쓰러뜨렸다!",
                  12,
                  {"이끼 쥐를", "쓰러뜨렸다!"}},
        BreakCase{"a word wider than the line is cut between characters",
                  "abcdefghij",
                  4,
                  {"abcd", "efgh", "ij"}},
        BreakCase{"a space after a full-width comma or exclamation adds no second gap",
                  "装備、 <sprite=12>5 もらった！ 6",
                  40,
                  {"装備、[12]5 もらった！6"}},
        BreakCase{"a forced break always breaks", "a\nb<br>c", 10, {"a", "b", "c"}},
        BreakCase{"typing shows the start where the whole text will stand",
                  "one two",
                  5,
                  {"one", "t"},
                  5}));

TEST(LineBreaking, NoWrapKeepsOneLine) {
    engine::LineLayout layout;
    layout.width = 3;
    layout.wrap = false;
    const auto lines = engine::BreakLines(engine::ParseRichText("one two three"), layout, Measure);
    ASSERT_EQ(lines.size(), 1U);
    // The full 3 + 1 + 3 + 1 + 5 units: without wrapping, the line keeps its real width beyond the
    // 3 allowed.
    EXPECT_EQ(lines[0].width, 13.0f);
}

}  // namespace
