/*
 * Picks the form of a Korean particle that fits the word just inserted before it. ChooseParticle
 * finds the written pair in kPairs, asks FinalSoundOf how the inserted text ends and puts one form
 * in place of the pair. FinalSoundOf strips the markup, decodes the text to code points, steps
 * back over closing marks and judges what stands last. FixedParticleAt uses the same table to
 * recognise a particle that is already in one form.
 */
#include "lang/KoreanParticles.hpp"

#include <array>
#include <vector>

#include "engine/ui/RichText.hpp"

namespace delve {

namespace {

// The views point at string literals, so nothing is owned. An empty form means that the pair
// vanishes, as "(이)" does after a vowel.
struct Pair {
    std::string_view written;
    std::string_view afterConsonant;
    std::string_view afterVowel;
};

// "(으)로" is the one pair where ㄹ takes the vowel form: 칼로, not 칼으로.
constexpr std::array<Pair, 12> kPairs = {{
    {"을(를)", "을", "를"},
    {"를(을)", "을", "를"},
    {"이(가)", "이", "가"},
    {"가(이)", "이", "가"},
    {"은(는)", "은", "는"},
    {"는(은)", "은", "는"},
    {"과(와)", "과", "와"},
    {"와(과)", "과", "와"},
    {"(으)로", "으로", "로"},
    {"으로(로)", "으로", "로"},
    {"로(으로)", "으로", "로"},
    {"(이)", "이", ""},
}};

// Expects UTF-8; a sequence cut off at the end is dropped. The lead byte gives the length and the
// top bits, and each further byte adds six: EC B9 BC becomes 0xCE7C, 칼.
std::vector<char32_t> Decode(std::string_view s) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < s.size();) {
        const auto lead = static_cast<unsigned char>(s[i]);
        const std::size_t len = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        if (i + len > s.size()) break;
        char32_t c = len == 1   ? lead
                     : len == 2 ? (lead & 0x1FU)
                     : len == 3 ? (lead & 0x0FU)
                                : (lead & 0x07U);
        for (std::size_t k = 1; k < len; ++k)
            c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3FU);
        out.push_back(c);
        i += len;
    }
    return out;
}

bool IsDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}
bool IsLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}

// Spaces, punctuation and closing marks: read past them to the word before.
bool IsSkipped(char32_t c) {
    // The ranges above ASCII are general punctuation, CJK punctuation and the full-width and
    // half-width marks. They leave out the full-width digits and letters, which therefore stop the
    // walk back.
    return (c < 0x80 && !IsDigit(c) && !IsLetter(c)) || (c >= 0x2000 && c <= 0x206F) ||
           (c >= 0x3000 && c <= 0x303F) || (c >= 0xFF01 && c <= 0xFF0F) ||
           (c >= 0xFF1A && c <= 0xFF20) || (c >= 0xFF3B && c <= 0xFF40) ||
           (c >= 0xFF5B && c <= 0xFF65);
}

// A number read in Korean ends on its last non-zero digit (일, 이, 삼 ...) or, after
// zeros, on 십, 백, 천, 만 or 억, all of which close on a consonant.
FinalSound NumberSound(unsigned long long n) {
    // Zero itself, read 영, also closes on a consonant. Every multiple of ten leaves here, so entry
    // 0 of the table only keeps the digits in line with their index.
    if (n == 0 || n % 10 == 0) return FinalSound::consonant;
    static constexpr std::array<FinalSound, 10> kDigits = {
        FinalSound::consonant, FinalSound::rieul, FinalSound::vowel,     FinalSound::consonant,
        FinalSound::vowel,     FinalSound::vowel, FinalSound::consonant, FinalSound::rieul,
        FinalSound::rieul,     FinalSound::vowel};
    return kDigits[n % 10];
}

int RomanDigit(char32_t c) {
    switch (c) {
        case U'I':
            return 1;
        case U'V':
            return 5;
        case U'X':
            return 10;
        case U'L':
            return 50;
        case U'C':
            return 100;
        case U'D':
            return 500;
        case U'M':
            return 1000;
        default:
            return 0;
    }
}

// Takes the largest part that still fits, which needs the table in descending order with the
// subtractive pairs in it: 14 gives X, then IV.
std::u32string ToRoman(int n) {
    static constexpr std::array<std::pair<int, std::u32string_view>, 13> kParts = {{
        {1000, U"M"},
        {900, U"CM"},
        {500, U"D"},
        {400, U"CD"},
        {100, U"C"},
        {90, U"XC"},
        {50, U"L"},
        {40, U"XL"},
        {10, U"X"},
        {9, U"IX"},
        {5, U"V"},
        {4, U"IV"},
        {1, U"I"},
    }};
    std::u32string out;
    for (const auto& [value, part] : kParts) {
        for (; n >= value; n -= value)
            out += part;
    }
    return out;
}

// The value of a well-formed Roman numeral ("IV", "XII"); none for any other word.
std::optional<int> RomanValue(const std::u32string& word) {
    int total = 0;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const int v = RomanDigit(word[i]);
        if (v == 0) return std::nullopt;
        const int next = i + 1 < word.size() ? RomanDigit(word[i + 1]) : 0;
        // A digit before a larger one is subtracted: XIV is 10 - 1 + 5 = 14.
        total += next > v ? -v : v;
    }
    // The sum alone would also accept misspelt numerals: IIII adds up to 4, but 4 is written IV,
    // so the round trip rejects it.
    if (total <= 0 || total >= 4000 || ToRoman(total) != word) return std::nullopt;
    return total;
}

// Latin letters as Korean reads their names: 엘 and 알 end on ㄹ, 엠 and 엔 on a
// consonant, the rest (에이, 비, 씨 ...) on a vowel.
FinalSound LetterSound(char32_t c) {
    if (c >= U'A' && c <= U'Z') c = c - U'A' + U'a';
    if (c == U'l' || c == U'r') return FinalSound::rieul;
    if (c == U'm' || c == U'n') return FinalSound::consonant;
    return FinalSound::vowel;
}

}  // namespace

std::optional<FinalSound> FinalSoundOf(std::string_view text) {
    const std::vector<char32_t> cs = Decode(engine::PlainText(text));
    std::size_t i = cs.size();
    while (i > 0 && IsSkipped(cs[i - 1]))
        --i;
    if (i == 0) return std::nullopt;
    const char32_t last = cs[i - 1];
    if (last >= 0xAC00 && last <= 0xD7A3) {
        // Hangul syllables come in runs of 28 that differ only in the final consonant, with 0 for
        // none and 8 for ㄹ. For 칼, (0xCE7C - 0xAC00) % 28 is 8.
        const auto coda = (last - 0xAC00) % 28;
        if (coda == 0) return FinalSound::vowel;
        return coda == 8 ? FinalSound::rieul : FinalSound::consonant;
    }
    if (IsDigit(last)) {
        // Back to a decimal point at most: the digits after one read on their last digit.
        unsigned long long n = 0;
        unsigned long long scale = 1;
        // Group commas are stepped over, so "1,200" is read as 1200, while "12.5" stops at the
        // point and gives 5.
        for (std::size_t k = i; k > 0 && (IsDigit(cs[k - 1]) || cs[k - 1] == U','); --k) {
            if (cs[k - 1] == U',') continue;
            // Stops after thirteen digits, which keeps the sum within 64 bits. The sound hangs on
            // the last digit alone, so the cut does not change it.
            if (scale > 1'000'000'000'000ULL) break;
            n += (cs[k - 1] - U'0') * scale;
            scale *= 10;
        }
        return NumberSound(n);
    }
    if (IsLetter(last)) {
        std::size_t start = i;
        while (start > 0 && IsLetter(cs[start - 1]))
            --start;
        const std::u32string word(cs.begin() + static_cast<std::ptrdiff_t>(start),
                                  cs.begin() + static_cast<std::ptrdiff_t>(i));
        // Numerals are tried before letters: a capital "L" reads as 50 and ends on a consonant,
        // while a small "l" is the letter 엘 and ends on ㄹ.
        if (const auto roman = RomanValue(word)) return NumberSound(static_cast<unsigned>(*roman));
        return LetterSound(last);
    }
    return std::nullopt;
}

// The whole table is checked for written pairs first, because "이(가)" also starts with the single
// form "이" and would otherwise count as fixed.
bool FixedParticleAt(std::string_view rest) {
    for (const Pair& pair : kPairs) {
        if (rest.starts_with(pair.written)) return false;
    }
    for (const Pair& pair : kPairs) {
        // The empty forms must be passed over, since every text starts with an empty string.
        if ((!pair.afterConsonant.empty() && rest.starts_with(pair.afterConsonant)) ||
            (!pair.afterVowel.empty() && rest.starts_with(pair.afterVowel)))
            return true;
    }
    return false;
}

// `at` is a byte offset just past the inserted text; one beyond the end changes nothing.
void ChooseParticle(std::string& text, std::size_t at, std::string_view inserted) {
    if (at > text.size()) return;
    const std::string_view rest = std::string_view(text).substr(at);
    for (const Pair& pair : kPairs) {
        if (!rest.starts_with(pair.written)) continue;
        const auto sound = FinalSoundOf(inserted);
        if (!sound) return;
        // ㄹ counts as a vowel only for the pairs ending in 로: 칼 with "(으)로" gives 칼로, but with
        // "을(를)" it gives 칼을.
        const bool vowelForm =
            *sound == FinalSound::vowel || (*sound == FinalSound::rieul && pair.afterVowel == "로");
        // `rest` views the text being changed here, so it must not be read after this line.
        text.replace(at, pair.written.size(), vowelForm ? pair.afterVowel : pair.afterConsonant);
        return;
    }
}

}  // namespace delve
