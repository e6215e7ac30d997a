/*
 * Turns the text of a script into timed actions, or into the number of the first bad line and the
 * reason. ReadScript takes one line at a time, Words splits it, Number reads its time, and Parse
 * checks the verb and its arguments. The result is all or nothing: a bad line also discards the
 * actions read before it. Whether a named object or debug command exists is not decided here but
 * left to ScriptRunner.
 */
#include "app/script/ScriptReader.hpp"

#include <charconv>
#include <cmath>

#include "engine/ui/UiQuery.hpp"

namespace delve {

namespace {

using Kind = ScriptAction::Kind;

// The carriage return counts as a space, so files with Windows line ends leave no stray character
// on the last word. The newline is absent because ReadScript has already split on it.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

// A '#' cuts the line even inside a word, so "tap a#b" yields "tap" and "a". There is no quoting,
// so a name or path cannot contain spaces. The words are views into the script's text and are
// valid no longer than it is.
std::vector<std::string_view> Words(std::string_view line) {
    if (const std::size_t hash = line.find('#'); hash != std::string_view::npos)
        line = line.substr(0, hash);
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsSpace(line[i]))
            ++i;
        const std::size_t start = i;
        while (i < line.size() && !IsSpace(line[i]))
            ++i;
        // Trailing spaces bring the loop here with nothing collected, and the test keeps an empty
        // word out.
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

// A word as a message quotes it: a runaway one is cut short.
std::string InQuotes(std::string_view word) {
    constexpr std::size_t kLongest = 40;
    if (word.size() > kLongest) return "\"" + std::string(word.substr(0, kLongest)) + "...\"";
    return "\"" + std::string(word) + "\"";
}

// The whole word has to be a number: "1.5s" stops at the "s" and is refused. from_chars also
// accepts "inf" and "nan", which the last test turns away. `out` may have been written even when
// the result is false.
template <class T>
bool Number(std::string_view word, T& out) {
    const char* end = word.data() + word.size();
    const auto [ptr, ec] = std::from_chars(word.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

// Fills `action` from the words after the time; the reason when they do not fit.
std::optional<std::string> Parse(const std::vector<std::string_view>& w, ScriptAction& action) {
    // Needs at least two words, which ReadScript ensures; with fewer, the subtraction below would
    // wrap round to a huge count.
    const std::string_view verb = w[1];
    const std::size_t args = w.size() - 2;
    // Gives the complaint when the argument count is out of range and nothing when it fits. "3
    // tap" has no arguments and yields "tap takes a name". It has to run before w[2] or w[3] is
    // read.
    auto needs = [&](std::size_t least, std::size_t most, const char* form) {
        return args >= least && args <= most
                   ? std::nullopt
                   : std::optional<std::string>(std::string(verb) + " takes " + form);
    };
    if (verb == "tap" || verb == "slide") {
        const bool slide = verb == "slide";
        if (auto e = needs(slide ? 2 : 1, slide ? 2 : 1, slide ? "a name and a value" : "a name"))
            return e;
        if (engine::SplitUiPath(w[2]).empty())
            return InQuotes(w[2]) + " is not a name or a path like panel/button";
        action.kind = slide ? Kind::slide : Kind::tap;
        action.target = std::string(w[2]);
        // Any finite value passes, as the slider's own range is not known here.
        if (slide && !Number(w[3], action.number))
            return InQuotes(w[3]) + " is not a number to set the slider to";
        return std::nullopt;
    }
    if (verb == "key") {
        if (args != 1 || w[2] != "back") return std::string("key takes \"back\"");
        action.kind = Kind::keyBack;
        return std::nullopt;
    }
    if (verb == "speed") {
        if (auto e = needs(1, 1, "a factor")) return e;
        // Both ends matter: 100 is accepted, while 0 and 100.5 are refused.
        if (!Number(w[2], action.number) || action.number <= 0.0f || action.number > 100.0f)
            return "speed must be above 0 and at most 100 (got " + InQuotes(w[2]) + ")";
        action.kind = Kind::speed;
        return std::nullopt;
    }
    if (verb == "shot") {
        if (auto e = needs(1, 1, "a file path")) return e;
        action.kind = Kind::shot;
        action.target = std::string(w[2]);
        return std::nullopt;
    }
    if (verb == "debug") {
        if (auto e = needs(1, 2, "a command and at most one argument")) return e;
        action.kind = Kind::debug;
        action.target = std::string(w[2]);
        if (args == 2) action.argument = std::string(w[3]);
        return std::nullopt;
    }
    return "unknown action " + InQuotes(verb) + " (try tap, slide, key, speed, shot or debug)";
}

}  // namespace

ScriptReading ReadScript(std::string_view text) {
    ScriptReading reading;
    int lineNo = 0;
    std::size_t pos = 0;
    // The `<=` lets a text that ends in a newline give one more, empty line, which is then
    // skipped. A last line without a newline is read like the others.
    while (pos <= text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        // Counted before blank and comment lines are skipped, so the number matches what an editor
        // shows.
        ++lineNo;
        const std::vector<std::string_view> w = Words(line);
        if (w.empty()) continue;
        auto fail = [&](std::string message) {
            reading.actions.clear();
            reading.error = ScriptError{lineNo, std::move(message)};
            return reading;
        };
        ScriptAction action;
        action.line = lineNo;
        // Times need not rise from line to line, since the order in the file decides. The limit is
        // also spelled out in the message, so a change to kMaxScriptTime has to be made there too.
        if (!Number(w[0], action.at) || action.at < 0.0 || action.at > kMaxScriptTime)
            return fail(InQuotes(w[0]) + " is not a time in seconds from 0 to 100000; lines read " +
                        "\"T ACTION ARGS\"");
        if (w.size() < 2) return fail("an action should follow the time");
        if (auto problem = Parse(w, action)) return fail(*problem);
        reading.actions.push_back(std::move(action));
    }
    return reading;
}

}  // namespace delve
