#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace delve {

// One line of a driving script: what to do, and when.
struct ScriptAction {
    enum class Kind { tap, slide, keyBack, speed, shot, debug };

    // The line it came from, counted from 1.
    int line = 0;
    // Seconds of real time since the scene on screen started.
    double at = 0.0;
    Kind kind = Kind::tap;
    // tap, slide: the object's name or path; shot: the picture's file; debug: the command.
    std::string target;
    // debug: the command's argument, empty when it has none.
    std::string argument;
    // speed: the factor; slide: the value.
    float number = 0.0f;
};

// The first line of a script that cannot be read, and what is wrong with it.
struct ScriptError {
    int line = 0;
    std::string message;
};

// A script read into its actions, or the reason it could not be.
struct ScriptReading {
    std::vector<ScriptAction> actions;
    std::optional<ScriptError> error;
};

// The latest time a line may give, in seconds.
inline constexpr double kMaxScriptTime = 100000.0;

// Reads the text of a script: lines "T ACTION ARGS", where T is seconds, '#' starts a
// comment and blank lines are skipped. Pure: touches no file and no game.
ScriptReading ReadScript(std::string_view text);

}  // namespace delve
