#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace delve {

// How a Korean reader ends the last syllable of a text: with a vowel, with ㄹ, or with
// another final consonant.
enum class FinalSound { vowel, rieul, consonant };

// The final sound of `text` read aloud: its last hangul syllable, number (3 is 삼, 10 is
// 십), Roman numeral or Latin letter, past tags, spaces and closing marks; none when
// nothing in it reads as Korean.
std::optional<FinalSound> FinalSoundOf(std::string_view text);

// The Korean texts write a particle in both forms right after a placeholder, "을(를)",
// "이(가)", "은(는)", "과(와)", "(으)로" or "(이)". Once `inserted` stands in `text` at
// `at`, the pair that follows it is replaced by the form its final sound takes; with no
// final sound to go by the pair stays as written.
void ChooseParticle(std::string& text, std::size_t at, std::string_view inserted);

// Whether `rest` starts with a particle whose form depends on the word before it (을, 이,
// 은, 과, 로 and their partners) written in one form only.
bool FixedParticleAt(std::string_view rest);

}  // namespace delve
