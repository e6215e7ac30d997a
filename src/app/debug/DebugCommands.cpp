/*
 * Turns a command name and an optional argument, given apart or as one spec, into a checked
 * DebugCall. ParseDebugSpec splits the text and hands the parts to ParseDebugCall, which looks the
 * name up in kDebugCommands and reads numbers with WholeNumber. The result points into that
 * constant table, so the pointer stays valid for the whole run. The error text is written only on
 * failure.
 */
#include "app/debug/DebugCommands.hpp"

#include <charconv>

namespace delve {
namespace {

std::string CommandNames() {
    std::string names;
    for (const DebugCommand& c : kDebugCommands) {
        if (!names.empty()) names += ", ";
        names += c.name;
    }
    return names;
}

std::optional<int> WholeNumber(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole text must be one int: "12x" stops at the x, "+5" and " 5" do not start a number,
    // and "3000000000" overflows, so these give nullopt.
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

}  // namespace

std::optional<DebugCall> ParseDebugCall(std::string_view name, std::optional<std::string_view> arg,
                                        std::string& error) {
    const std::string quoted = "\"" + std::string(name) + "\"";
    for (const DebugCommand& c : kDebugCommands) {
        if (c.name != name) continue;
        if (!c.takesNumber) {
            if (arg) {
                error = "developer command " + quoted + " takes no argument";
                return std::nullopt;
            }
            return DebugCall{&c, 0};
        }
        const std::optional<int> number = arg ? WholeNumber(*arg) : std::nullopt;
        if (!number) {
            error = "developer command " + quoted + " needs a whole number" +
                    (arg ? ", not \"" + std::string(*arg) + "\""
                         : " (as " + std::string(name) + "=100)");
            return std::nullopt;
        }
        return DebugCall{&c, *number};
    }
    error = "unknown developer command " + quoted + " (the commands are " + CommandNames() + ")";
    return std::nullopt;
}

std::optional<DebugCall> ParseDebugSpec(std::string_view spec, std::string& error) {
    // Only the first '=' splits: "AddExp=50" gives "AddExp" and "50", while "AddExp=" passes an
    // empty argument, which WholeNumber refuses.
    const auto eq = spec.find('=');
    if (eq == std::string_view::npos) return ParseDebugCall(spec, std::nullopt, error);
    return ParseDebugCall(spec.substr(0, eq), spec.substr(eq + 1), error);
}

}  // namespace delve
