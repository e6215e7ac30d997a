#include "engine/ui/LineBreak.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {

// The smallest unit of layout: a word, a space, one ideograph or kana, a sprite, or a
// forced line break.
struct Atom {
    enum class Kind { word, wide, space, sprite, lineBreak };
    Kind kind = Kind::word;
    std::size_t run = 0;
    std::string text;
    char32_t first = 0;
    char32_t last = 0;
    bool number = false;
    // A space that takes no room and is not drawn.
    bool silent = false;
    float width = 0.0f;
};

// Decodes the code point at `i` and moves `i` past it; a broken byte reads as itself.
char32_t Next(std::string_view s, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(s[i]);
    const std::size_t len = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (i + len > s.size()) {
        ++i;
        return lead;
    }
    char32_t c = len == 1   ? lead
                 : len == 2 ? (lead & 0x1FU)
                 : len == 3 ? (lead & 0x0FU)
                            : (lead & 0x07U);
    for (std::size_t k = 1; k < len; ++k)
        c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3FU);
    i += len;
    return c;
}

// Japanese and Chinese characters: a line may break on either side of one. Korean is
// left out on purpose, it breaks between words like Latin text.
bool IsWide(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF9F) ||
           (c >= 0x20000 && c <= 0x3FFFF);
}

// Marks that close what came before: a line must not start with one.
bool NoLineStart(char32_t c) {
    static constexpr std::array<char32_t, 64> kMarks = {
        U'、', U'。', U'，', U'．', U'・', U'：', U'；', U'？', U'！', U'ー', U'～', U'…',  U'‥',
        U'」', U'』', U'）', U'】', U'〕', U'〉', U'》', U'〗', U'〙', U'］', U'｝', U'’',  U'”',
        U'〟', U'ぁ', U'ぃ', U'ぅ', U'ぇ', U'ぉ', U'っ', U'ゃ', U'ゅ', U'ょ', U'ゎ', U'ァ', U'ィ',
        U'ゥ', U'ェ', U'ォ', U'ッ', U'ャ', U'ュ', U'ョ', U'ヮ', U'ヵ', U'ヶ', U'々', U'ゝ', U'ゞ',
        U'ヽ', U'ヾ', U'％', U')',  U']',  U'}',  U'!',  U'?',  U',',  U'.',  U':',  U';'};
    return std::ranges::find(kMarks, c) != kMarks.end() || c == U'%';
}

// Marks that open what follows: a line must not end with one.
bool NoLineEnd(char32_t c) {
    static constexpr std::array<char32_t, 16> kMarks = {U'「', U'『', U'（', U'【', U'〔', U'〈',
                                                        U'《', U'〖', U'〘', U'［', U'｛', U'‘',
                                                        U'“',  U'(',  U'[',  U'{'};
    return std::ranges::find(kMarks, c) != kMarks.end();
}

// Full-width marks drawn in half their em: the blank half already parts them from what
// follows, so a space after one would open a gap twice as wide as the text's others.
bool CarriesOwnSpace(char32_t c) {
    static constexpr std::array<char32_t, 19> kMarks = {
        U'、', U'。', U'，', U'．', U'：', U'；', U'！', U'？', U'」', U'』',
        U'）', U'】', U'〕', U'〉', U'》', U'〗', U'〙', U'］', U'｝'};
    return std::ranges::find(kMarks, c) != kMarks.end();
}

bool IsNumber(std::string_view word) {
    bool digit = false;
    for (const char c : word) {
        if (c >= '0' && c <= '9') {
            digit = true;
        } else if (c != ',' && c != '.' && c != '+' && c != '-') {
            return false;
        }
    }
    return digit;
}

Atom MakeAtom(Atom::Kind kind, std::size_t run, std::string_view text = {}, char32_t c = 0,
              float width = 0.0f) {
    Atom a;
    a.kind = kind;
    a.run = run;
    a.text = std::string(text);
    a.first = c;
    a.last = c;
    a.width = width;
    return a;
}

std::vector<Atom> Atomize(const std::vector<RichRun>& runs, const MeasureText& measure) {
    std::vector<Atom> atoms;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const RichRun& run = runs[r];
        if (run.kind == RichRun::Kind::lineBreak) {
            atoms.push_back(MakeAtom(Atom::Kind::lineBreak, r));
            continue;
        }
        if (run.kind == RichRun::Kind::sprite) {
            atoms.push_back(MakeAtom(Atom::Kind::sprite, r, {}, 0xFFFC, measure(run, {})));
            continue;
        }
        Atom word = MakeAtom(Atom::Kind::word, r);
        auto flush = [&] {
            if (word.text.empty()) return;
            word.number = IsNumber(word.text);
            word.width = measure(run, word.text);
            atoms.push_back(std::move(word));
            word = MakeAtom(Atom::Kind::word, r);
        };
        const std::string_view s = run.text;
        for (std::size_t i = 0; i < s.size();) {
            const std::size_t start = i;
            const char32_t c = Next(s, i);
            const std::string_view cp = s.substr(start, i - start);
            if (c == U' ' || IsWide(c)) {
                flush();
                const Atom::Kind kind = c == U' ' ? Atom::Kind::space : Atom::Kind::wide;
                Atom a = MakeAtom(kind, r, cp, c, measure(run, cp));
                if (kind == Atom::Kind::space && !atoms.empty()) {
                    const Atom& before = atoms.back();
                    a.silent = before.silent ||
                               (before.kind == Atom::Kind::wide && CarriesOwnSpace(before.last));
                    if (a.silent) a.width = 0.0f;
                }
                atoms.push_back(std::move(a));
                continue;
            }
            if (word.text.empty()) word.first = c;
            word.last = c;
            word.text += cp;
        }
        flush();
    }
    return atoms;
}

// Whether a line may start at atom `i` (spaces before it are dropped when one does).
// Loose points also break between a sprite and its amount and before a closing number,
// for a glued piece too wide for a line of its own.
std::vector<bool> BreakPoints(const std::vector<Atom>& atoms, bool loose) {
    using Kind = Atom::Kind;
    std::vector<bool> canBreak(atoms.size(), false);
    for (std::size_t i = 0; i < atoms.size(); ++i) {
        const Atom& a = atoms[i];
        if (a.kind == Kind::space || a.kind == Kind::lineBreak) continue;
        std::size_t p = i;
        bool spaced = false;
        while (p > 0 && atoms[p - 1].kind == Kind::space) {
            --p;
            spaced = true;
        }
        if (p == 0 || atoms[p - 1].kind == Kind::lineBreak) continue;
        const Atom& before = atoms[p - 1];
        if (NoLineStart(a.first) || NoLineEnd(before.last)) continue;
        if (!loose && before.kind == Kind::sprite && (!spaced || a.number)) continue;
        if (!loose && a.number) {
            // Only closing marks after it until the end: it would stand alone.
            std::size_t k = i + 1;
            while (k < atoms.size() && atoms[k].kind != Kind::lineBreak &&
                   atoms[k].kind != Kind::space && NoLineStart(atoms[k].first))
                ++k;
            if (k == atoms.size() || atoms[k].kind == Kind::lineBreak) continue;
        }
        canBreak[i] = spaced || before.kind == Kind::wide || a.kind == Kind::wide ||
                      a.kind == Kind::sprite || (loose && before.kind == Kind::sprite);
    }
    return canBreak;
}

class Placer {
  public:
    Placer(const std::vector<RichRun>& runs, const LineLayout& layout, const MeasureText& measure)
        : runs_(runs), layout_(layout), measure_(measure), lines_(1) {}

    [[nodiscard]] float indentOf(const Atom& a) const {
        return runs_[a.run].indent * layout_.indentScale;
    }
    [[nodiscard]] float x() const { return x_; }
    [[nodiscard]] bool lineEmpty() const { return lines_.back().pieces.empty(); }
    [[nodiscard]] float room() const { return layout_.width - x_; }

    void newLine(float indent) {
        lines_.emplace_back();
        x_ = indent;
    }
    void lineBreak(const Atom& a) {
        lines_.back().breakRun = a.run;
        skip();
        newLine(indentOf(a));
    }
    // A visible character that takes no room (a space dropped at a break).
    void skip() { ++seen_; }

    void place(const Atom& a) {
        if (a.silent) {
            skip();
            return;
        }
        place(a, a.text, a.width);
    }
    void place(const Atom& a, std::string_view text, float width) {
        x_ = std::max(x_, indentOf(a));
        const int count = a.kind == Atom::Kind::sprite ? 1 : CodePoints(text);
        const int shown =
            layout_.maxVisible < 0 ? count : std::clamp(layout_.maxVisible - seen_, 0, count);
        seen_ += count;
        TextLine& line = lines_.back();
        float next = x_ + width;
        if (shown > 0) {
            std::string part(text);
            float partWidth = width;
            if (shown < count) {
                part = Prefix(text, shown);
                partWidth = measure_(runs_[a.run], part);
            }
            LinePiece* last = line.pieces.empty() ? nullptr : &line.pieces.back();
            if (last != nullptr && a.kind != Atom::Kind::sprite && !last->text.empty() &&
                last->run == a.run && std::abs(last->x + last->width - x_) < 0.01f) {
                // Measured whole, as it will be drawn: rounding the advance of every word
                // on its own would let a long line creep into what follows it.
                last->text += part;
                last->width = measure_(runs_[a.run], last->text);
                if (shown == count) next = last->x + last->width;
            } else {
                line.pieces.push_back({a.run, std::move(part), x_, partWidth});
            }
        }
        x_ = next;
        line.width = std::max(line.width, x_);
    }

    // Places a piece too wide for any line, cutting it between characters.
    void placeCut(const Atom& a) {
        if (a.kind != Atom::Kind::word) {
            if (!lineEmpty() && a.width > room()) newLine(indentOf(a));
            place(a);
            return;
        }
        std::string_view rest = a.text;
        while (!rest.empty()) {
            if (!lineEmpty() && measure_(runs_[a.run], rest.substr(0, FirstLength(rest))) > room())
                newLine(indentOf(a));
            // The longest start that fits, and at least one character.
            std::size_t take = FirstLength(rest);
            std::size_t i = take;
            while (i < rest.size()) {
                std::size_t j = i;
                Next(rest, j);
                if (measure_(runs_[a.run], rest.substr(0, j)) > room()) break;
                take = i = j;
            }
            const std::string_view part = rest.substr(0, take);
            place(a, part, measure_(runs_[a.run], part));
            rest.remove_prefix(take);
            if (!rest.empty()) newLine(indentOf(a));
        }
    }

    std::vector<TextLine> take() { return std::move(lines_); }

  private:
    static int CodePoints(std::string_view s) {
        int n = 0;
        for (std::size_t i = 0; i < s.size(); ++n)
            Next(s, i);
        return n;
    }
    static std::string Prefix(std::string_view s, int count) {
        std::size_t i = 0;
        for (int n = 0; n < count && i < s.size(); ++n)
            Next(s, i);
        return std::string(s.substr(0, i));
    }
    static std::size_t FirstLength(std::string_view s) {
        std::size_t i = 0;
        Next(s, i);
        return i;
    }

    const std::vector<RichRun>& runs_;
    const LineLayout& layout_;
    const MeasureText& measure_;
    std::vector<TextLine> lines_;
    float x_ = 0.0f;
    int seen_ = 0;
};

}  // namespace

std::vector<TextLine> BreakLines(const std::vector<RichRun>& runs, const LineLayout& layout,
                                 const MeasureText& measure) {
    using Kind = Atom::Kind;
    const std::vector<Atom> atoms = Atomize(runs, measure);
    const std::vector<bool> strict = BreakPoints(atoms, false);
    const std::vector<bool> loose = BreakPoints(atoms, true);
    Placer out(runs, layout, measure);

    // One past the last atom of the chunk whose body starts at `body`.
    auto chunkEnd = [&](std::size_t body, const std::vector<bool>& canBreak) {
        std::size_t end = body;
        if (body < atoms.size() && atoms[body].kind != Kind::lineBreak) ++end;
        while (end > body && end < atoms.size() && atoms[end].kind != Kind::lineBreak) {
            std::size_t k = end;
            while (k < atoms.size() && atoms[k].kind == Kind::space)
                ++k;
            if (k == atoms.size() || atoms[k].kind == Kind::lineBreak || canBreak[k]) break;
            end = k + 1;
        }
        return end;
    };
    auto widthOf = [&](std::size_t from, std::size_t to) {
        float w = 0.0f;
        for (std::size_t k = from; k < to; ++k)
            w += atoms[k].width;
        return w;
    };

    std::size_t i = 0;
    while (i < atoms.size()) {
        if (atoms[i].kind == Kind::lineBreak) {
            out.lineBreak(atoms[i++]);
            continue;
        }
        // A chunk: the spaces before a break point, then everything up to the next one.
        std::size_t body = i;
        while (body < atoms.size() && atoms[body].kind == Kind::space)
            ++body;
        std::size_t end = chunkEnd(body, strict);
        float width = widthOf(body, end);
        if (layout.wrap && body < end && width > layout.width - out.indentOf(atoms[body])) {
            // Breaking before the number is the lesser evil: cutting a word is worse.
            end = chunkEnd(body, loose);
            width = widthOf(body, end);
        }
        const float spaces = widthOf(i, body);

        const bool overflow =
            layout.wrap && !out.lineEmpty() && out.x() + spaces + width > layout.width;
        if (overflow && body < end) {
            for (std::size_t k = i; k < body; ++k)
                out.skip();
            out.newLine(out.indentOf(atoms[body]));
        } else {
            for (std::size_t k = i; k < body; ++k) {
                if (layout.wrap && !out.lineEmpty() && atoms[k].width > out.room()) {
                    out.skip();
                } else {
                    out.place(atoms[k]);
                }
            }
        }
        const bool tooWide = layout.wrap && out.x() + width > layout.width;
        for (std::size_t k = body; k < end; ++k) {
            if (tooWide && out.x() + atoms[k].width > layout.width) {
                out.placeCut(atoms[k]);
            } else {
                out.place(atoms[k]);
            }
        }
        i = end;
    }
    return out.take();
}

}  // namespace engine
