/*
 * Turns a tagged string into styled runs, and cuts such strings by visible characters without
 * splitting a tag. Tokenize() does the one scan that the other functions build on, so parsing,
 * counting, revealing and dropping agree on what is a tag and what is literal text. Its tokens
 * cover the input without gaps, in order, which lets the cutting functions copy raw pieces and add
 * up byte offsets. Visible() sets what one step of a reveal is worth.
 */
#include "engine/ui/RichText.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>

namespace engine {

namespace {

// One piece of the raw string: a known tag, or a stretch of literal text.
struct Token {
    enum class Kind {
        text,
        colorOpen,
        colorClose,
        sizeOpen,
        sizeClose,
        sprite,
        indentOpen,
        indentClose,
        lineBreak
    };
    Kind kind = Kind::text;
    // The exact source slice, angle brackets included. It views the caller's string, which must
    // outlive the token.
    std::string_view raw;
    Color color;
    RichSize size;
    int sprite = -1;
    float number = 0.0f;
};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<float> ParseNumber(std::string_view s) {
    if (s.empty()) return std::nullopt;
    // from_chars takes no leading plus sign, so it is removed here; a lone "+" then fails below as
    // an empty number.
    if (s.front() == '+') s.remove_prefix(1);
    float v = 0.0f;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The number must fill the whole string, so "12px" is refused and its tag stays text.
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

std::string_view Unquote(std::string_view s) {
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front())
        return s.substr(1, s.size() - 2);
    return s;
}

// Reads the tag body (between < and >); false when it is no tag we know.
bool ReadTag(std::string_view body, Token& t) {
    if (body.empty()) return false;
    // Short form of a colour tag: <#f00> does the same as <color=#f00>, and either closing form
    // ends both.
    if (body.front() == '#') {
        const auto c = ParseColor(body);
        if (!c) return false;
        t.kind = Token::Kind::colorOpen;
        t.color = *c;
        return true;
    }
    if (body == "/color" || body == "/#") {
        t.kind = Token::Kind::colorClose;
        return true;
    }
    if (body == "/size") {
        t.kind = Token::Kind::sizeClose;
        return true;
    }
    if (body == "/indent") {
        t.kind = Token::Kind::indentClose;
        return true;
    }
    if (body == "br") {
        t.kind = Token::Kind::lineBreak;
        return true;
    }
    const auto eq = body.find('=');
    if (eq == std::string_view::npos) return false;
    const std::string_view name = body.substr(0, eq);
    // Quotes come off before the percent sign is looked for, so size="50%" and size=50% read
    // alike.
    std::string_view value = Unquote(body.substr(eq + 1));
    if (name == "color") {
        const auto c = ParseColor(value);
        if (!c) return false;
        t.kind = Token::Kind::colorOpen;
        t.color = *c;
        return true;
    }
    if (name == "size") {
        const bool percent = !value.empty() && value.back() == '%';
        if (percent) value.remove_suffix(1);
        const auto n = ParseNumber(value);
        if (!n || *n < 0.0f) return false;
        t.kind = Token::Kind::sizeOpen;
        t.size = {*n, percent};
        return true;
    }
    if (name == "sprite") {
        const auto n = ParseNumber(value);
        // 2^31 is the first float past the largest int; casting it or more is undefined.
        constexpr float kBeyondInt = 2147483648.0f;
        // Written as a negated range so that NaN fails too. Fractions are refused rather than
        // rounded: 3 passes, 3.5 leaves the tag as text.
        if (!n || !(*n >= 0.0f && *n < kBeyondInt) || *n != std::floor(*n)) return false;
        t.kind = Token::Kind::sprite;
        t.sprite = static_cast<int>(*n);
        return true;
    }
    if (name == "indent") {
        const auto n = ParseNumber(value);
        if (!n) return false;
        t.kind = Token::Kind::indentOpen;
        t.number = *n;
        return true;
    }
    return false;
}

// Splits `raw` into tags and text; an unknown or unclosed tag stays text.
std::vector<Token> Tokenize(std::string_view raw) {
    std::vector<Token> tokens;
    std::size_t textStart = 0;
    auto flushText = [&](std::size_t end) {
        // Skips empty stretches, so two tags side by side leave no empty text token between them.
        if (end > textStart) {
            Token t;
            t.raw = raw.substr(textStart, end - textStart);
            tokens.push_back(t);
        }
    };
    std::size_t i = 0;
    while (i < raw.size()) {
        const char c = raw[i];
        if (c == '\n') {
            flushText(i);
            Token t;
            t.kind = Token::Kind::lineBreak;
            t.raw = raw.substr(i, 1);
            tokens.push_back(t);
            // Steps past the newline and starts the next text stretch there, so the newline is in
            // no text token.
            textStart = ++i;
            continue;
        }
        if (c == '<') {
            const auto close = raw.find('>', i + 1);
            const auto nextOpen = raw.find('<', i + 1);
            // A second < before the > means this one opens no tag: in "a<b<br>" the first < stays
            // text and <br> is still found.
            if (close != std::string_view::npos &&
                (nextOpen == std::string_view::npos || close < nextOpen)) {
                Token t;
                if (ReadTag(raw.substr(i + 1, close - i - 1), t)) {
                    // Text before the tag goes out first to keep the tokens in source order. It
                    // waits until ReadTag() accepts, so a refused tag stays in the same stretch as
                    // its surroundings.
                    flushText(i);
                    t.raw = raw.substr(i, close - i + 1);
                    tokens.push_back(t);
                    i = close + 1;
                    textStart = i;
                    continue;
                }
            }
        }
        ++i;
    }
    flushText(raw.size());
    return tokens;
}

// Code points in a UTF-8 string (continuation bytes do not start one).
int CodePoints(std::string_view s) {
    int n = 0;
    for (const char c : s) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    }
    return n;
}

// The byte length of the first `count` code points of `s`.
std::size_t BytesOfCodePoints(std::string_view s, int count) {
    std::size_t i = 0;
    int seen = 0;
    while (i < s.size()) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            // Stops at the start of the character after the last one wanted, so that one's
            // continuation bytes are included: for "é!" and a count of 1 the answer is 2. A count
            // past the end gives the full length.
            if (seen == count) break;
            ++seen;
        }
        ++i;
    }
    return i;
}

int Visible(const Token& t) {
    switch (t.kind) {
        case Token::Kind::text:
            return CodePoints(t.raw);
        case Token::Kind::sprite:
            return 1;
        case Token::Kind::lineBreak:
            // Only a newline character counts as a step; <br> makes the same run but counts as 0,
            // like the style tags. So "a<br>b" has a visible length of 2, though PlainText() gives
            // three characters for it.
            return t.raw == "\n" ? 1 : 0;
        default:
            return 0;
    }
}

}  // namespace

// Accepts a listed name, matched exactly and in lower case, or # with 3, 4, 6 or 8 hex digits.
// Anything else gives nullopt, which makes ReadTag() leave the tag as text.
std::optional<Color> ParseColor(std::string_view spec) {
    static constexpr std::array<std::pair<std::string_view, Color>, 10> kNames = {{
        {"red", {1, 0, 0, 1}},
        {"green", {0, 1, 0, 1}},
        {"blue", {0, 0, 1, 1}},
        {"yellow", {1, 1, 0, 1}},
        {"orange", {1, 0.5f, 0, 1}},
        {"purple", {0.63f, 0.125f, 0.94f, 1}},
        {"white", {1, 1, 1, 1}},
        {"black", {0, 0, 0, 1}},
        {"grey", {0.5f, 0.5f, 0.5f, 1}},
        {"gray", {0.5f, 0.5f, 0.5f, 1}},
    }};
    if (spec.empty()) return std::nullopt;
    if (spec.front() != '#') {
        for (const auto& [name, color] : kNames) {
            if (name == spec) return color;
        }
        return std::nullopt;
    }
    const std::string_view hex = spec.substr(1);
    // Every digit is checked first, so the lambdas below never work with HexDigit()'s -1.
    for (const char c : hex) {
        if (HexDigit(c) < 0) return std::nullopt;
    }
    // Dividing by 15 equals doubling the digit: 8 gives 8/15, the same as 88 gives as 136/255.
    // Without a fourth part, alpha is 1.
    const auto nibble = [&](std::size_t i) { return static_cast<float>(HexDigit(hex[i])) / 15.0f; };
    const auto byte = [&](std::size_t i) {
        return static_cast<float>(HexDigit(hex[i]) * 16 + HexDigit(hex[i + 1])) / 255.0f;
    };
    switch (hex.size()) {
        case 3:
            return Color{nibble(0), nibble(1), nibble(2), 1.0f};
        case 4:
            return Color{nibble(0), nibble(1), nibble(2), nibble(3)};
        case 6:
            return Color{byte(0), byte(2), byte(4), 1.0f};
        case 8:
            return Color{byte(0), byte(2), byte(4), byte(6)};
        default:
            return std::nullopt;
    }
}

// Open colours and sizes sit on two separate stacks, so tags of different kinds may overlap and a
// closing tag returns to the previous value of its own kind. Unclosed tags last to the end. The
// runs hold copies of the text and do not depend on `raw` afterwards.
std::vector<RichRun> ParseRichText(std::string_view raw) {
    std::vector<RichRun> runs;
    std::vector<Color> colors;
    std::vector<RichSize> sizes;
    float indent = 0.0f;
    auto style = [&](RichRun& r) {
        if (!colors.empty()) r.color = colors.back();
        // Only the innermost size applies; nested percentages are not multiplied here.
        if (!sizes.empty()) r.size = sizes.back();
        r.indent = indent;
    };
    for (const Token& t : Tokenize(raw)) {
        switch (t.kind) {
            case Token::Kind::text: {
                RichRun r;
                style(r);
                // Joins text whose style came out the same, as when the tags between cancel out:
                // "a<color=red></color>b" becomes one run "ab".
                if (!runs.empty() && runs.back().kind == RichRun::Kind::text &&
                    runs.back().color == r.color && runs.back().size == r.size &&
                    runs.back().indent == r.indent) {
                    runs.back().text += t.raw;
                } else {
                    r.text = std::string(t.raw);
                    runs.push_back(std::move(r));
                }
                break;
            }
            case Token::Kind::sprite: {
                RichRun r;
                r.kind = RichRun::Kind::sprite;
                r.sprite = t.sprite;
                style(r);
                runs.push_back(std::move(r));
                break;
            }
            case Token::Kind::lineBreak: {
                RichRun r;
                r.kind = RichRun::Kind::lineBreak;
                // A break carries a style too, so an empty line can take its height from the size
                // in force there.
                style(r);
                runs.push_back(std::move(r));
                break;
            }
            case Token::Kind::colorOpen:
                colors.push_back(t.color);
                break;
            case Token::Kind::colorClose:
                // A closing tag with nothing open is ignored and does not show up as text.
                if (!colors.empty()) colors.pop_back();
                break;
            case Token::Kind::sizeOpen:
                sizes.push_back(t.size);
                break;
            case Token::Kind::sizeClose:
                if (!sizes.empty()) sizes.pop_back();
                break;
            case Token::Kind::indentOpen:
                // Indents do not nest: a second one replaces the first, and closing goes back to
                // 0.
                indent = t.number;
                break;
            case Token::Kind::indentClose:
                indent = 0.0f;
                break;
        }
    }
    return runs;
}

int VisibleLength(std::string_view raw) {
    int n = 0;
    for (const Token& t : Tokenize(raw))
        n += Visible(t);
    return n;
}

// Keeps the tags it passes, so the shown part has the style it has in the full text. With
// "<color=red>ab</color>c", 1 gives "<color=red>a", left unclosed, and 2 gives
// "<color=red>ab</color>". A negative count acts as 0 and returns just the leading tags.
std::string RevealPrefix(std::string_view raw, int visible) {
    std::string out;
    int left = std::max(0, visible);
    for (const Token& t : Tokenize(raw)) {
        const int v = Visible(t);
        if (v == 0) {
            out += t.raw;
            continue;
        }
        // Checked after the tags, so those following the last shown character are still copied and
        // the loop ends at the next visible token.
        if (left == 0) break;
        if (t.kind == Token::Kind::text && v > left) {
            out += t.raw.substr(0, BytesOfCodePoints(t.raw, left));
            left = 0;
            break;
        }
        out += t.raw;
        left -= v;
    }
    return out;
}

// Entry n is the byte length of RevealPrefix(raw, n), so one pass serves all the steps of a
// reveal. There is one entry more than VisibleLength(): "ab<br>c" gives 0, 1, 6, 7, where the 6
// takes in the tag after b. An empty string gives a single 0. Keep the two functions in step when
// changing either.
std::vector<std::size_t> RevealCuts(std::string_view raw) {
    // Every reveal is a prefix of the text: it stops inside a text token, or else runs on
    // through the tags that follow the last character shown, up to the next visible one.
    std::vector<std::size_t> cuts;
    cuts.reserve(raw.size() + 1);  // at most one cut a byte, and the whole text
    std::size_t at = 0;
    bool waiting = true;  // the cut after the characters counted so far is still open
    for (const Token& t : Tokenize(raw)) {
        const int v = Visible(t);
        if (v > 0) {
            if (waiting) cuts.push_back(at);
            // Inside a text the cut after each character but the last is where the next
            // character starts.
            if (t.kind == Token::Kind::text) {
                int starts = 0;
                for (std::size_t i = 0; i < t.raw.size(); ++i) {
                    if ((static_cast<unsigned char>(t.raw[i]) & 0xC0) == 0x80) continue;
                    // The first character is skipped because the cut before it was added above,
                    // ahead of this loop.
                    if (starts++ > 0) cuts.push_back(at + i);
                }
            }
            waiting = true;
        }
        // Tags advance the offset as well, which works because tokens leave no bytes out.
        at += t.raw.size();
    }
    if (waiting) cuts.push_back(raw.size());
    return cuts;
}

// Removes visible characters from the front but keeps all tags, so the rest is styled as before:
// dropping 2 from "<color=red>ab</color>c" leaves "<color=red></color>c". A <br> in the dropped
// part stays, since it counts as 0, while a newline character goes.
std::string DropVisiblePrefix(std::string_view raw, int visible) {
    std::string out;
    int left = std::max(0, visible);
    for (const Token& t : Tokenize(raw)) {
        const int v = Visible(t);
        if (v == 0 || left == 0) {
            out += t.raw;
        } else if (t.kind == Token::Kind::text && v > left) {
            out += t.raw.substr(BytesOfCodePoints(t.raw, left));
            left = 0;
        } else {
            left -= v;
        }
    }
    return out;
}

// Goes through the parsed runs, so <br> and a newline character both come out as '\n', and sprites
// leave nothing behind.
std::string PlainText(std::string_view raw) {
    std::string out;
    for (const RichRun& r : ParseRichText(raw)) {
        if (r.kind == RichRun::Kind::text) out += r.text;
        if (r.kind == RichRun::Kind::lineBreak) out += '\n';
    }
    return out;
}

}  // namespace engine
