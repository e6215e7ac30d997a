/*
 * Parses data-set JSON by hand. A Cursor moves forward through the text, the Read functions take
 * typed values from it, and ReadRecord uses a table of field names and member pointers to put each
 * value into its struct. ScanDataSet drives them over the three top-level lists. Failure is a
 * plain false handed straight up, with no message and no rewinding, so after one the cursor and
 * the half-filled output are of no further use and the scan ends with nullopt.
 */
#include "core/data/DataSetScan.hpp"

#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string>
#include <variant>
#include <vector>

#include "engine/text/Utf8.hpp"

namespace delve {
namespace {

// Deeper than any data set goes; beyond it the thorough reader takes over.
constexpr int kMaxDepth = 64;

// A JSON number as the thorough reader classifies it: a whole number (no fraction, no
// exponent) or any other.
struct ScannedNumber {
    bool whole = false;
    std::int64_t integer = 0;  // when whole
    double real = 0.0;         // always
};

// Walks the text; every method returns false the moment the text is not what it expects.
class Cursor {
  public:
    // Keeps only pointers into the caller's text, so that text must outlive the cursor.
    explicit Cursor(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

    // The next character after white space, or '\0' at the end.
    char Peek() {
        SkipSpace();
        return p_ < end_ ? *p_ : '\0';
    }

    // On a mismatch only white space is consumed, so callers can try one character and then
    // another, as Eat(',') followed by Eat(']') does.
    bool Eat(char c) {
        if (Peek() != c) return false;
        ++p_;
        return true;
    }

    // Allows white space after the last token but nothing else.
    bool AtEnd() {
        SkipSpace();
        return p_ == end_;
    }

    // Decodes into `out`, reusing its storage. For ab\nc the first run copies ab, Escape adds a
    // line feed, and the second run copies c before the closing quote ends the string. On failure
    // `out` may hold the part before the fault.
    bool String(std::string& out) {
        out.clear();
        if (!Eat('"')) return false;
        while (p_ < end_) {
            // Copy a whole run of plain characters and UTF-8 sequences at once.
            const char* run = p_;
            while (p_ < end_) {
                if (Plain(*p_)) {
                    ++p_;
                } else if (const std::ptrdiff_t n = Utf8Size(); n > 0) {
                    p_ += n;
                } else {
                    break;
                }
            }
            out.append(run, p_);
            // The text ran out before a closing quote; this has to be tested before *p_ is read
            // below.
            if (p_ == end_) return false;
            if (*p_ == '"') {
                ++p_;
                return true;
            }
            // An escape, or a control character or broken UTF-8, which fail.
            if (*p_ != '\\' || !Escape(out)) return false;
        }
        return false;
    }

    // Checks the JSON number grammar itself because from_chars is laxer and would accept 007 or a
    // bare "1." as numbers.
    bool Num(ScannedNumber& out) {
        SkipSpace();
        const char* start = p_;
        if (p_ < end_ && *p_ == '-') ++p_;
        // A leading zero stands alone: for 012 only the 0 is taken, and the caller then fails on
        // the 1 where it wants a comma or a bracket.
        if (p_ < end_ && *p_ == '0') {
            ++p_;
        } else if (!Digits()) {
            return false;
        }
        bool whole = true;
        if (p_ < end_ && *p_ == '.') {
            ++p_;
            if (!Digits()) return false;
            whole = false;
        }
        if (p_ < end_ && (*p_ == 'e' || *p_ == 'E')) {
            ++p_;
            if (p_ < end_ && (*p_ == '+' || *p_ == '-')) ++p_;
            if (!Digits()) return false;
            whole = false;
        }
        out.whole = whole;
        // The length below includes a minus sign, so 18 digits pass without one and 17 with one;
        // the largest, 999999999999999999, is well within 64 bits.
        if (whole) {
            // Past 18 digits a whole number may no longer fit; leave those to the other reader.
            if (p_ - start > 18) return false;
            const auto r = std::from_chars(start, p_, out.integer);
            if (r.ec != std::errc{} || r.ptr != p_) return false;
            out.real = static_cast<double>(out.integer);
            return true;
        }
        // A value beyond the range of a double, such as 1e999, comes back as result_out_of_range
        // and fails.
        const auto r = std::from_chars(start, p_, out.real);
        return r.ec == std::errc{} && r.ptr == p_;
    }

    // Any value, checked and thrown away.
    bool Skip(int depth) {
        // Callers start at depth 1, so values down to level 64 pass and level 65 fails, which
        // bounds the recursion.
        if (depth > kMaxDepth) return false;
        switch (Peek()) {
            case '{': {
                ++p_;
                if (Eat('}')) return true;
                do {
                    // Nested values may overwrite scratch_, since no key or string read here is
                    // looked at again. Repeated keys inside a skipped object go unnoticed.
                    if (!String(scratch_) || !Eat(':') || !Skip(depth + 1)) return false;
                } while (Eat(','));
                return Eat('}');
            }
            case '[': {
                ++p_;
                if (Eat(']')) return true;
                do {
                    if (!Skip(depth + 1)) return false;
                } while (Eat(','));
                return Eat(']');
            }
            case '"':
                return String(scratch_);
            case 't':
                return Word("true");
            case 'f':
                return Word("false");
            case 'n':
                return Word("null");
            // The end of the text and stray characters land here too, and Num refuses them.
            default: {
                ScannedNumber n;
                return Num(n);
            }
        }
    }

  private:
    static bool Plain(char c) {
        const auto u = static_cast<unsigned char>(c);
        return u >= 0x20 && u < 0x80 && c != '"' && c != '\\';
    }

    void SkipSpace() {
        while (p_ < end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t'))
            ++p_;
    }

    // False when there is not one digit, which is how "1." and "2e+" are refused.
    bool Digits() {
        const char* start = p_;
        while (p_ < end_ && *p_ >= '0' && *p_ <= '9')
            ++p_;
        return p_ != start;
    }

    // Compares the letters only: truex matches true here and fails at the caller's next Eat. The
    // length test keeps the view from reaching past the end.
    bool Word(std::string_view word) {
        if (static_cast<std::size_t>(end_ - p_) < word.size() ||
            std::string_view(p_, word.size()) != word)
            return false;
        p_ += word.size();
        return true;
    }

    // The one-letter escapes; \u is the other reader's.
    bool Escape(std::string& out) {
        // Both the backslash and the letter after it must be present before p_[1] is read.
        if (end_ - p_ < 2) return false;
        char c = p_[1];
        switch (c) {
            case '"':
            case '\\':
            case '/':
                break;
            case 'b':
                c = '\b';
                break;
            case 'f':
                c = '\f';
                break;
            case 'n':
                c = '\n';
                break;
            case 'r':
                c = '\r';
                break;
            case 't':
                c = '\t';
                break;
            default:
                return false;
        }
        out.push_back(c);
        p_ += 2;
        return true;
    }

    // The length of the well-formed UTF-8 sequence at the cursor, or 0 when there is none.
    [[nodiscard]] std::ptrdiff_t Utf8Size() const {
        return static_cast<std::ptrdiff_t>(engine::Utf8SequenceLength(
            std::string_view(p_, static_cast<std::size_t>(end_ - p_)), 0));
    }

    const char* p_;
    const char* end_;
    std::string scratch_;
};

// Where a field of record type R goes, and so what kind of value it takes.
template <class R>
using FieldSlot =
    std::variant<int R::*, float R::*, std::string R::*, std::vector<std::string> R::*,
                 std::array<int, 8> R::*, std::array<float, 2> R::*>;

// Ties a JSON field name to the member that stores it; the member's type decides which reader
// ReadValue picks.
template <class R>
struct RecordField {
    std::string_view name;
    FieldSlot<R> slot;
};

// Accepts 2147483647 but not 2147483648. A fraction or an exponent clears `whole`, so 5.0 and 5e0
// are refused as well.
bool ReadInt(Cursor& in, int& out) {
    ScannedNumber n;
    if (!in.Num(n) || !n.whole || n.integer < std::numeric_limits<int>::min() ||
        n.integer > std::numeric_limits<int>::max())
        return false;
    out = static_cast<int>(n.integer);
    return true;
}

// Takes whole numbers too, so 3 is stored as 3.0.
bool ReadFloat(Cursor& in, float& out) {
    ScannedNumber n;
    if (!in.Num(n)) return false;
    out = static_cast<float>(n.real);
    return true;
}

// Decodes each string directly in its new slot; an empty list is accepted.
bool ReadStrList(Cursor& in, std::vector<std::string>& out) {
    out.clear();
    if (!in.Eat('[')) return false;
    if (in.Eat(']')) return true;
    do {
        if (!in.String(out.emplace_back())) return false;
    } while (in.Eat(','));
    return in.Eat(']');
}

// Wants exactly N elements: with N = 8, seven fail at the missing comma and nine fail at the
// closing bracket.
template <class T, std::size_t N, class ReadOne>
bool ReadArray(Cursor& in, std::array<T, N>& out, ReadOne readOne) {
    if (!in.Eat('[')) return false;
    for (std::size_t i = 0; i < N; ++i) {
        if (i > 0 && !in.Eat(',')) return false;
        if (!readOne(in, out[i])) return false;
    }
    return in.Eat(']');
}

// The alternative held by the slot fixes T at compile time. A new member type needs an entry in
// FieldSlot and a branch here; without the branch it would go to the final ReadArray call.
template <class R>
bool ReadValue(Cursor& in, R& record, const FieldSlot<R>& slot) {
    return std::visit(
        [&](auto member) {
            auto& target = record.*member;
            using T = std::remove_reference_t<decltype(target)>;
            if constexpr (std::is_same_v<T, int>) {
                return ReadInt(in, target);
            } else if constexpr (std::is_same_v<T, float>) {
                return ReadFloat(in, target);
            } else if constexpr (std::is_same_v<T, std::string>) {
                return in.String(target);
            } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
                return ReadStrList(in, target);
            } else if constexpr (std::is_same_v<T, std::array<int, 8>>) {
                return ReadArray(in, target, ReadInt);
            } else {
                return ReadArray(in, target, ReadFloat);
            }
        },
        slot);
}

// One record: every field of `fields` exactly once, anything else skipped.
template <class R, std::size_t N>
bool ReadRecord(Cursor& in, const std::array<RecordField<R>, N>& fields, R& record,
                std::string& name) {
    // `seen` gives each field one bit, so 64 fields are the limit.
    static_assert(N <= 64);
    std::uint64_t seen = 0;
    std::size_t guess = 0;  // the files list the fields in one order, so try the next one first
    if (!in.Eat('{')) return false;
    if (!in.Eat('}')) {
        do {
            if (!in.String(name) || !in.Eat(':')) return false;
            std::size_t at = N;
            for (std::size_t k = 0; k < N; ++k) {
                // Starts at the expected field and wraps around. In the enemy table, after key at
                // 0 `guess` is 1 and index matches on the first try; after the last field `guess`
                // is N, which wraps to 0.
                const std::size_t i = (guess + k) % N;
                if (fields[i].name == name) {
                    at = i;
                    break;
                }
            }
            if (at == N) {
                if (!in.Skip(1)) return false;
                // In a do-while, continue jumps to the condition, so the comma after a skipped
                // field is still consumed.
                continue;
            }
            const std::uint64_t bit = std::uint64_t{1} << at;
            // The repeat test runs first, so a second value never overwrites the first.
            if ((seen & bit) != 0 || !ReadValue(in, record, fields[at].slot)) return false;
            seen |= bit;
            guess = at + 1;
        } while (in.Eat(','));
        if (!in.Eat('}')) return false;
    }
    // For the seven enemy fields this is 127; a record without rate, which is bit 5, reaches only
    // 95 and fails. Shifting a 64-bit one by 64 places is undefined, hence the separate case.
    const std::uint64_t all = N == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << N) - 1;
    return seen == all && !record.key.empty();
}

// Builds each record in place at the end of `out`. A failed one stays there half filled, so the
// caller must drop the whole list. `name` is a buffer lent by the caller so that its storage
// serves field after field.
template <class R, std::size_t N>
bool ReadRecords(Cursor& in, const std::array<RecordField<R>, N>& fields, std::vector<R>& out,
                 std::string& name) {
    if (!in.Eat('[')) return false;
    if (in.Eat(']')) return true;
    do {
        if (!ReadRecord(in, fields, out.emplace_back(), name)) return false;
    } while (in.Eat(','));
    return in.Eat(']');
}

// ReadRecord demands every row listed here, so after a row is added, a data set lacking that field
// is no longer accepted by this scan. The array size must grow with the list. Rows in file order
// match fastest, but any order works.
const std::array<RecordField<ItemDBData>, 30> kItemFields = {{
    {"key", &ItemDBData::key},
    {"index", &ItemDBData::index},
    {"rare", &ItemDBData::rare},
    {"lv", &ItemDBData::lv},
    {"num", &ItemDBData::num},
    {"price", &ItemDBData::price},
    {"hp", &ItemDBData::hp},
    {"exp", &ItemDBData::exp},
    {"food", &ItemDBData::food},
    {"lvuplmt", &ItemDBData::lvuplmt},
    {"evoto", &ItemDBData::evoto},
    {"atkl", &ItemDBData::atkl},
    {"atkh", &ItemDBData::atkh},
    {"defl", &ItemDBData::defl},
    {"defh", &ItemDBData::defh},
    {"menu", &ItemDBData::menu},
    {"countable", &ItemDBData::countable},
    {"eqflg", &ItemDBData::eqflg},
    {"scflg", &ItemDBData::scflg},
    {"actv", &ItemDBData::actv},
    {"atkf", &ItemDBData::atkf},
    {"tag", &ItemDBData::tag},
    {"cat", &ItemDBData::cat},
    {"sort", &ItemDBData::sort},
    {"img", &ItemDBData::img},
    {"fx1", &ItemDBData::fx1},
    {"fx2", &ItemDBData::fx2},
    {"type", &ItemDBData::type},
    {"name", &ItemDBData::name},
    {"des", &ItemDBData::des},
}};

// The array types of stats and rate demand eight whole numbers and two numbers, no more and no
// fewer.
const std::array<RecordField<EnemyDBData>, 7> kEnemyFields = {{
    {"key", &EnemyDBData::key},
    {"index", &EnemyDBData::index},
    {"tag", &EnemyDBData::tag},
    {"image", &EnemyDBData::image},
    {"stats", &EnemyDBData::stats},
    {"rate", &EnemyDBData::rate},
    {"name", &EnemyDBData::name},
}};

// The number of languages is not checked: a lang list of any length is accepted.
const std::array<RecordField<LangDBData>, 2> kTextFields = {{
    {"key", &LangDBData::key},
    {"lang", &LangDBData::lang},
}};

}  // namespace

// The three lists may come in any order and may be empty, but all must be present. Other top-level
// members are checked for syntax and dropped.
std::optional<DataSet> ScanDataSet(std::string_view text) {
    Cursor in(text);
    std::vector<ItemDBData> items;
    std::vector<EnemyDBData> enemies;
    std::vector<LangDBData> texts;
    // Each list at most once: with a repeat the other reader keeps the last one.
    bool haveItems = false;
    bool haveEnemies = false;
    bool haveTexts = false;
    std::string name;
    std::string fieldName;
    if (!in.Eat('{') || in.Eat('}')) return std::nullopt;
    do {
        if (!in.String(name) || !in.Eat(':')) return std::nullopt;
        // Stays false for a repeated list: its have flag closes the matching branch, and the last
        // branch excludes its name.
        bool ok = false;
        if (name == "ItemDB" && !haveItems) {
            ok = haveItems = ReadRecords(in, kItemFields, items, fieldName);
        } else if (name == "EnemyDB" && !haveEnemies) {
            ok = haveEnemies = ReadRecords(in, kEnemyFields, enemies, fieldName);
        } else if (name == "LangDB" && !haveTexts) {
            ok = haveTexts = ReadRecords(in, kTextFields, texts, fieldName);
        } else if (name != "ItemDB" && name != "EnemyDB" && name != "LangDB") {
            ok = in.Skip(1);
        }
        if (!ok) return std::nullopt;
    } while (in.Eat(','));
    // The closing brace must also be the last thing in the text apart from white space.
    if (!in.Eat('}') || !in.AtEnd() || !haveItems || !haveEnemies || !haveTexts)
        return std::nullopt;
    return DataSet(std::move(items), std::move(enemies), std::move(texts));
}

}  // namespace delve
