/*
 * Checks how marked-up text is split into runs, counted, revealed step by step and coloured. Runs
 * turns the parser's output into short strings through Describe, so the parse cases can be written
 * as plain lists. The reveal tests tie the functions together: RevealPrefix must agree with
 * VisibleLength on what has been shown, and RevealCuts must agree with RevealPrefix at every step.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/RichText.hpp"

namespace {

using engine::Color;
using engine::RichRun;

// A run in a form easy to compare: kind, text or sprite, colour, size, indent.
std::string Describe(const RichRun& r) {
    std::string s;
    switch (r.kind) {
        case RichRun::Kind::text:
            s = "'" + r.text + "'";
            break;
        case RichRun::Kind::sprite:
            s = "sprite" + std::to_string(r.sprite);
            break;
        case RichRun::Kind::lineBreak:
            s = "br";
            break;
    }
    if (r.color) {
        // Adding 0.5 before the cast rounds to the nearest whole number, since dividing by 255 and
        // multiplying back may end just below it.
        s += " c" + std::to_string(static_cast<int>(r.color->r * 255 + 0.5f)) + "," +
             std::to_string(static_cast<int>(r.color->g * 255 + 0.5f)) + "," +
             std::to_string(static_cast<int>(r.color->b * 255 + 0.5f));
    }
    // Size, colour and indent are written only when they differ from the default, so plain text
    // stays as short as "'plain'".
    if (!(r.size == engine::RichSize{})) {
        s += " s" + std::to_string(static_cast<int>(r.size.value)) + (r.size.percent ? "%" : "");
    }
    if (r.indent != 0.0f) s += " i" + std::to_string(static_cast<int>(r.indent));
    return s;
}

std::vector<std::string> Runs(const std::string& raw) {
    std::vector<std::string> out;
    for (const RichRun& r : engine::ParseRichText(raw))
        out.push_back(Describe(r));
    return out;
}

struct ParseCase {
    std::string raw;
    std::vector<std::string> runs;
    friend void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.raw; }
};

class RichTextParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(RichTextParse, TurnsTagsIntoRuns) {
    EXPECT_EQ(Runs(GetParam().raw), GetParam().runs);
}

// Tags that are not recognised do not split the text either: "<#ggg>x <size=abc>y" stays one run.
// A stray closing tag vanishes, and a colour left open lasts to the end.
INSTANTIATE_TEST_SUITE_P(
    Tags, RichTextParse,
    ::testing::Values(
        ParseCase{"plain", {"'plain'"}},
        ParseCase{"<#f00>-12</color> hp", {"'-12' c255,0,0", "' hp'"}},
        ParseCase{"<#F47E22>Title</color>", {"'Title' c244,126,34"}},
        ParseCase{"<color=#00ff00>a</color><color=yellow>b", {"'a' c0,255,0", "'b' c255,255,0"}},
        // Nested colours fall back to the outer one when the inner closes.
        ParseCase{"<#f00>a<#0f0>b</color>c</color>d",
                  {"'a' c255,0,0", "'b' c0,255,0", "'c' c255,0,0", "'d'"}},
        ParseCase{"<size=120%>Big</size> <size=10>ten", {"'Big' s120%", "' '", "'ten' s10"}},
        ParseCase{"Got <sprite=12> 1,000", {"'Got '", "sprite12", "' 1,000'"}},
        ParseCase{"a\nb<br>c", {"'a'", "br", "'b'", "br", "'c'"}},
        ParseCase{"<indent=8>text</indent>\nnext", {"'text' i8", "br", "'next'"}},
        // Unknown, malformed or unclosed tags are just text.
        ParseCase{"<b>bold</b>", {"'<b>bold</b>'"}},
        ParseCase{"<#ggg>x <size=abc>y", {"'<#ggg>x <size=abc>y'"}},
        ParseCase{"<sprite=1.5>a<sprite=7777777777777777710>",
                  {"'<sprite=1.5>a<sprite=7777777777777777710>'"}},
        ParseCase{"1 < 2 <#f00>red", {"'1 < 2 '", "'red' c255,0,0"}},
        ParseCase{"</color>stray", {"'stray'"}},
        // A sprite number no int holds is no tag.
        ParseCase{"<sprite=003764205206896638>", {"'<sprite=003764205206896638>'"}}));

TEST(RichText, CountsWhatAReaderSees) {
    EXPECT_EQ(engine::VisibleLength("<#f00>ab</color>"), 2);
    // A sprite counts as one character: sprite, space and "5" make 3.
    EXPECT_EQ(engine::VisibleLength("<sprite=12> 5"), 3);
    // Characters are counted, not bytes, and a line break counts as one: 3 + 1 + 2.
    EXPECT_EQ(engine::VisibleLength("日本語\nok"), 6);
    EXPECT_EQ(engine::VisibleLength("<b>"), 3);
    // Plain text drops the sprite, although VisibleLength counts it, and keeps the line break.
    EXPECT_EQ(engine::PlainText("<size=120%><#F47E22>遊び方</size></color>\n<sprite=13>9"),
              "遊び方\n9");
}

struct RevealCase {
    std::string raw;
    int visible;
    std::string shown;
    friend void PrintTo(const RevealCase& c, std::ostream* os) {
        *os << c.raw << " @" << c.visible;
    }
};

class RichTextReveal : public ::testing::TestWithParam<RevealCase> {};

TEST_P(RichTextReveal, NeverShowsHalfATag) {
    const RevealCase c = GetParam();
    const std::string shown = engine::RevealPrefix(c.raw, c.visible);
    // The cut falls just before the next visible character, so tags in between are already
    // included: two characters of "ab<#f00>cd</color>" give "ab<#f00>". An unknown tag is text and
    // can be cut in the middle.
    EXPECT_EQ(shown, c.shown);
    // Whatever is shown parses to exactly the characters revealed so far.
    EXPECT_EQ(engine::VisibleLength(shown), std::min(c.visible, engine::VisibleLength(c.raw)));
}

INSTANTIATE_TEST_SUITE_P(
    Typing, RichTextReveal,
    ::testing::Values(RevealCase{"ab<#f00>cd</color>", 0, ""}, RevealCase{"<#f00>ab", 0, "<#f00>"},
                      RevealCase{"ab<#f00>cd</color>", 2, "ab<#f00>"},
                      RevealCase{"ab<#f00>cd</color>", 3, "ab<#f00>c"},
                      RevealCase{"ab<#f00>cd</color>", 4, "ab<#f00>cd</color>"},
                      RevealCase{"ab<#f00>cd</color>", 99, "ab<#f00>cd</color>"},
                      RevealCase{"x<sprite=12>y", 1, "x"},
                      RevealCase{"x<sprite=12>y", 2, "x<sprite=12>"},
                      // Multi-byte characters are revealed whole.
                      RevealCase{"<size=120%>日本</size>", 1, "<size=120%>日"},
                      RevealCase{"<b>x", 2, "<b"}));

// A typing effect reads every step from the cuts of one pass; each must be the reveal.
TEST(RichText, RevealCutsMatchEveryReveal) {
    for (const std::string_view raw :
         {"", "<#f00></color>", "ab<#f00>cd</color>", "<size=120%>日本</size><br>x\n",
          "Coins <sprite=12> 30<sprite=13>", "a < b <3 c<", "<#aaa>ダメージ</color> <b>"}) {
        const std::vector<std::size_t> cuts = engine::RevealCuts(raw);
        const int total = engine::VisibleLength(raw);
        // There is one cut for each count from 0 to the total, so even a text with nothing visible
        // has one.
        ASSERT_EQ(cuts.size(), static_cast<std::size_t>(total) + 1) << raw;
        for (int n = 0; n <= total; ++n) {
            // A cut is a byte offset into the raw text. For "ab<#f00>cd</color>" the cuts are 0,
            // 1, 8, 9 and 18.
            EXPECT_EQ(raw.substr(0, cuts[static_cast<std::size_t>(n)]),
                      engine::RevealPrefix(raw, n))
                << raw << " @" << n;
        }
    }
}

TEST(RichText, Colours) {
    EXPECT_EQ(engine::ParseColor("#7D7071"),
              (Color{0x7D / 255.0f, 0x70 / 255.0f, 0x71 / 255.0f, 1.0f}));
    // Each short digit is doubled: "a" becomes 0xAA, and 170 / 255 is 2/3.
    EXPECT_EQ(engine::ParseColor("#aaa"), (Color{2 / 3.0f, 2 / 3.0f, 2 / 3.0f, 1.0f}));
    // With eight digits the last pair is the alpha, 0x80 = 128.
    EXPECT_EQ(engine::ParseColor("#ff000080")->a, 128 / 255.0f);
    EXPECT_FALSE(engine::ParseColor("#12345"));
    EXPECT_FALSE(engine::ParseColor("teal"));
}

}  // namespace
