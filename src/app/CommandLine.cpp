/*
 * Turns the argument list into one CommandLine, or into an error text and no result.
 * ParseCommandLine walks the arguments once from left to right, checks most values as it reads
 * them, and stops at the first bad one. Checks that depend on several options wait until the walk
 * is over, so the order in which the options are given does not matter to them. The mode of a run
 * is settled last, from the headless and screenshot flags gathered on the way, and stays window
 * when neither was given.
 */
#include "app/CommandLine.hpp"

#include <charconv>
#include <cmath>

#include "app/debug/DebugCommands.hpp"

namespace delve {
namespace {

// Sane ranges of the headless run: one frame to four months of game time, a tenth of the
// normal speed to a hundred times it.
constexpr double kMinSeconds = 1.0 / 30.0;
constexpr double kMaxSeconds = 1e7;
constexpr float kMinSpeed = 0.1f;
constexpr float kMaxSpeed = 100.0f;
// A picture from a small phone's to a tall tablet's, in pixels per side.
constexpr int kMinSide = 200;
constexpr int kMaxSide = 4096;

// Succeeds only when the whole text is the number: for "12x" from_chars stops at the x, so ptr
// differs from end and the result is false. Empty text, a leading space, a plus sign and a value
// too large for T fail too, as does a minus sign when T is unsigned. A floating T still lets "inf"
// and "nan" through, so callers test isfinite themselves.
template <class T>
bool parseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// "WxH" with both sides within range.
bool parseSize(const std::string& text, int& width, int& height) {
    // "540x960" gives 540 and 960, while "300x400x500" fails because "400x500", the rest after the
    // first x, is not a number. On failure width may already be overwritten, so the caller must
    // drop the result.
    const std::size_t x = text.find('x');
    if (x == std::string::npos) return false;
    if (!parseNumber(text.substr(0, x), width) || !parseNumber(text.substr(x + 1), height))
        return false;
    return width >= kMinSide && width <= kMaxSide && height >= kMinSide && height <= kMaxSide;
}

// Codes match exactly, so "EN" is refused. For the main scene the accepted code goes through
// StrToEnum<LangType>, so a new language has to be known there as well as here, in the usage text
// and in the --lang error.
bool isLanguage(const std::string& s) {
    return s == "ja" || s == "en" || s == "zhcn" || s == "zhtw" || s == "ko";
}

}  // namespace

std::string UsageText() {
    return "usage: delve [--data-dir DIR] [--lang ja|en|zhcn|zhtw|ko] [--legacy-save]\n"
           "             [--debug CMD[=ARG]]... [--dev]\n"
           "       delve --headless --seconds N [--seed S] [--speed K] [--report] [--autoplay]\n"
           "             [--scene title|main|howto] [--script FILE]\n"
           "       delve --screenshot PATH --scene title|main|howto [--frames N] [--size WxH]\n"
           "             [--script FILE] [--report]\n"
           "       delve [--scene title|main|howto] [--script FILE] [--report] (in the window)\n"
           "       delve --version\n";
}

std::string UnknownSceneMessage(const std::string& scene, const std::vector<std::string>& known) {
    std::string list;
    for (const std::string& name : known)
        list += (list.empty() ? "" : ", ") + name;
    return "unknown scene \"" + scene + "\" (the scenes are: " + list + ")";
}

std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args,
                                            std::string& error) {
    CommandLine cl;
    bool headless = false;
    bool screenshot = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& opt = args[i];
        // Takes the next argument as the value of opt and moves i past it, so the loop does not
        // read it as an option. Whatever follows is taken, even text that starts with dashes. opt
        // was bound before i moves, so it still names the option itself.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = "option " + opt + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (opt == "--version") {
            // The walk goes on, so a bad option after --version is still an error.
            cl.mode = CommandLine::Mode::version;
        } else if (opt == "--help" || opt == "-h") {
            cl.mode = CommandLine::Mode::help;
        } else if (opt == "--headless") {
            headless = true;
        } else if (opt == "--report") {
            cl.report = true;
        } else if (opt == "--autoplay") {
            cl.autoplay = true;
        } else if (opt == "--legacy-save") {
            cl.legacySave = true;
        } else if (opt == "--dev") {
            cl.devPanel = true;
        } else if (opt == "--debug") {
            if (!value(v)) return std::nullopt;
            if (!ParseDebugSpec(v, error)) {
                error.insert(0, "--debug: ");
                return std::nullopt;
            }
            cl.debugCommands.push_back(v);
        } else if (opt == "--data-dir") {
            if (!value(v)) return std::nullopt;
            if (v.empty()) {
                error = "--data-dir needs a folder";
                return std::nullopt;
            }
            cl.dataDir = v;
        } else if (opt == "--lang") {
            if (!value(v)) return std::nullopt;
            if (!isLanguage(v)) {
                error = "--lang must be one of ja, en, zhcn, zhtw, ko (got \"" + v + "\")";
                return std::nullopt;
            }
            cl.lang = v;
        } else if (opt == "--seconds") {
            if (!value(v)) return std::nullopt;
            // At least one frame, so the game is loaded; at most some four months of play.
            if (!parseNumber(v, cl.seconds) || !std::isfinite(cl.seconds) ||
                cl.seconds < kMinSeconds || cl.seconds > kMaxSeconds) {
                error =
                    "--seconds must be a number of seconds from 1/30 (a frame) to 10000000 (got "
                    "\"" +
                    v.substr(0, 40) + "\")";
                return std::nullopt;
            }
            cl.secondsGiven = true;
        } else if (opt == "--seed") {
            if (!value(v)) return std::nullopt;
            if (!parseNumber(v, cl.seed)) {
                error = "--seed must be a whole number, 0 or more (got \"" + v + "\")";
                return std::nullopt;
            }
            cl.seedGiven = true;
        } else if (opt == "--speed") {
            if (!value(v)) return std::nullopt;
            // The limits are floats like cl.speed, so "0.1" rounds to exactly kMinSpeed and is
            // accepted. The isfinite test is needed for "nan", for which both range comparisons
            // are false.
            if (!parseNumber(v, cl.speed) || !std::isfinite(cl.speed) || cl.speed < kMinSpeed ||
                cl.speed > kMaxSpeed) {
                error =
                    "--speed must be a number from 0.1 to 100 (got \"" + v.substr(0, 40) + "\")";
                return std::nullopt;
            }
        } else if (opt == "--screenshot") {
            if (!value(cl.screenshotPath)) return std::nullopt;
            screenshot = true;
        } else if (opt == "--size") {
            if (!value(v)) return std::nullopt;
            if (!parseSize(v, cl.width, cl.height)) {
                error = "--size must be WxH, each side from 200 to 4096 pixels (got \"" +
                        v.substr(0, 40) + "\")";
                return std::nullopt;
            }
            cl.sizeGiven = true;
        } else if (opt == "--scene") {
            if (!value(v)) return std::nullopt;
            // Any name is accepted here; the headless run looks it up among the registered scenes
            // and reports a wrong one through UnknownSceneMessage.
            cl.scene = v;
        } else if (opt == "--script") {
            if (!value(v)) return std::nullopt;
            if (v.empty()) {
                error = "--script needs a file";
                return std::nullopt;
            }
            cl.script = v;
        } else if (opt == "--frames") {
            if (!value(v)) return std::nullopt;
            if (!parseNumber(v, cl.frames) || cl.frames < 1 || cl.frames > 100000) {
                error = "--frames must be a whole number from 1 to 100000 (got \"" + v + "\")";
                return std::nullopt;
            }
        } else {
            error = "unknown option \"" + opt + "\"";
            return std::nullopt;
        }
    }
    // Version and help skip the checks below, so "--version --size 300x300" passes without
    // --screenshot.
    if (cl.mode == CommandLine::Mode::version || cl.mode == CommandLine::Mode::help) return cl;
    if (headless && screenshot) {
        error = "--headless and --screenshot cannot be combined";
        return std::nullopt;
    }
    if (cl.sizeGiven && !screenshot) {
        error = "--size belongs to --screenshot";
        return std::nullopt;
    }
    if (headless) {
        // A headless run needs something to end it. Without --seconds its loop asks the script for
        // its state through a pointer that is null when no script was given, so one of the two
        // must be present.
        if (!cl.secondsGiven && !cl.script) {
            error = "--headless needs --seconds N (or a --script to follow)";
            return std::nullopt;
        }
        cl.mode = CommandLine::Mode::headless;
    } else if (screenshot) {
        if (cl.screenshotPath.empty()) {
            error = "--screenshot needs a file path";
            return std::nullopt;
        }
        cl.mode = CommandLine::Mode::screenshot;
    } else if (cl.secondsGiven || cl.seedGiven || cl.autoplay) {
        error = "--seconds, --seed and --autoplay belong to --headless";
        return std::nullopt;
    }
    return cl;
}

}  // namespace delve
