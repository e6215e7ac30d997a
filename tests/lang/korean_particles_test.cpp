/*
 * Checks that a Korean particle written in both forms, such as 을(를), is cut down to the one that
 * fits the text put in before it. A table of cases goes through FormatText, numbers have a test of
 * their own, and the last test covers FixedParticleAt, which spots a particle written in one form
 * only.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "lang/Format.hpp"
#include "lang/KoreanParticles.hpp"

namespace {

struct ParticleCase {
    std::string text;
    std::string name;
    std::string shown;
    // GoogleTest finds this by name and prints the expected text for a case in place of its raw
    // bytes.
    friend void PrintTo(const ParticleCase& c, std::ostream* os) { *os << c.shown; }
};

// GoogleTest puts the instantiation name in front, so these run as Names/KoreanParticles and the
// plain tests below can share the suite name.
class KoreanParticles : public ::testing::TestWithParam<ParticleCase> {};

TEST_P(KoreanParticles, FollowTheLastSyllableOfTheNamePutIn) {
    const ParticleCase& c = GetParam();
    EXPECT_EQ(delve::FormatText(c.text, c.name), c.shown);
}

// A final consonant picks 을, 이, 은, 과 and 으로; a final vowel picks 를, 가, 는, 와 and 로. What counts is
// the sound: +7 is read 칠 and takes 로, +3 is read 삼 and takes 으로, and III is read 삼 and takes 을.
INSTANTIATE_TEST_SUITE_P(
    Names, KoreanParticles,
    ::testing::Values(
        // Without and with a final consonant.
        ParticleCase{"{0}을(를) 쓰러뜨렸다!", "이끼 쥐", "이끼 쥐를 쓰러뜨렸다!"},
        ParticleCase{"{0}을(를) 쓰러뜨렸다!", "고블린", "고블린을 쓰러뜨렸다!"},
        ParticleCase{"{0}이(가) 완성되었다!", "철 방패", "철 방패가 완성되었다!"},
        ParticleCase{"{0}이(가) 완성되었다!", "강철 대검", "강철 대검이 완성되었다!"},
        ParticleCase{"{0}은(는) 강화할 수 없다", "포션", "포션은 강화할 수 없다"},
        ParticleCase{"{0}은(는) 강화할 수 없다", "사과", "사과는 강화할 수 없다"},
        ParticleCase{"{0}과(와) 함께", "빵", "빵과 함께"},
        ParticleCase{"{0}과(와) 함께", "스튜", "스튜와 함께"},
        // ㄹ takes 로, not 으로, but counts as a consonant everywhere else.
        ParticleCase{"{0}(으)로 강화했다!", "강철 검", "강철 검으로 강화했다!"},
        ParticleCase{"{0}(으)로 강화했다!", "화살", "화살로 강화했다!"},
        ParticleCase{"{0}(으)로 강화했다!", "지팡이", "지팡이로 강화했다!"},
        ParticleCase{"{0}을(를) 샀다", "화살", "화살을 샀다"},
        // Levels, Roman numerals and Latin letters as they are read aloud.
        ParticleCase{"{0}(으)로 강화했다!", "강철 검 +7", "강철 검 +7로 강화했다!"},
        ParticleCase{"{0}(으)로 강화했다!", "강철 검 +3", "강철 검 +3으로 강화했다!"},
        ParticleCase{"{0}이(가) 되었다", "Lv 10", "Lv 10이 되었다"},
        ParticleCase{"{0}을(를) 휘둘렀다!", "불꽃 지팡이 II", "불꽃 지팡이 II를 휘둘렀다!"},
        ParticleCase{"{0}을(를) 휘둘렀다!", "불꽃 지팡이 III", "불꽃 지팡이 III을 휘둘렀다!"},
        ParticleCase{"{0}을(를) 회복했다", "HP", "HP를 회복했다"},
        // Tags and closing marks are read past.
        ParticleCase{"{0}을(를) 읽었다!", "<#f00>연마의 서</color>",
                     "<#f00>연마의 서</color>를 읽었다!"},
        ParticleCase{"{0}을(를) 먹었다", "포션(대)", "포션(대)를 먹었다"},
        // Nothing Korean to go by: both forms stay; other languages are left alone.
        ParticleCase{"{0}을(를) 쓰러뜨렸다!", "スライム", "スライム을(를) 쓰러뜨렸다!"},
        ParticleCase{"Defeated {0}!", "이끼 쥐", "Defeated 이끼 쥐!"}));

TEST(KoreanParticles, NumbersPickTheFormOfTheirLastWordRead) {
    // 5 is read 오 and ends in a vowel, 1 is 일 and 1000 is 천. 1001 ends in 일, whose ㄹ takes 로.
    EXPECT_EQ(delve::FormatText("Lv {0}이(가) 되었다", 5), "Lv 5가 되었다");
    EXPECT_EQ(delve::FormatText("Lv {0}이(가) 되었다", 1), "Lv 1이 되었다");
    EXPECT_EQ(delve::FormatText("Lv {0}이(가) 되었다", 1000), "Lv 1000이 되었다");
    EXPECT_EQ(delve::FormatText("{0}(으)로 강화했다!", 1001), "1001로 강화했다!");
}

TEST(KoreanParticles, AFixedParticleAfterAPlaceholderIsFound) {
    // True means that the text starts with a single form, which could be wrong for some names.
    // Double forms give false, and so does 의, which has only one form.
    EXPECT_TRUE(delve::FixedParticleAt("을 쓰러뜨렸다!"));
    EXPECT_TRUE(delve::FixedParticleAt("로 강화했다!"));
    EXPECT_FALSE(delve::FixedParticleAt("을(를) 쓰러뜨렸다!"));
    EXPECT_FALSE(delve::FixedParticleAt("(으)로 강화했다!"));
    EXPECT_FALSE(delve::FixedParticleAt("의 피해를 입었다"));
}

}  // namespace
