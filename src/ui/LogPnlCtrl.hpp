#pragma once

#include <array>
#include <deque>
#include <string>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/time/Routine.hpp"
#include "engine/time/RoutineRunner.hpp"
#include "engine/tween/Tween.hpp"

namespace engine {
class Text;
}  // namespace engine

namespace delve {

class RunJournal;

// The battle log: lines scroll in one after another, newest on top, each typed out.
class LogPnlCtrl : public engine::Component {
  public:
    // Entries kept in the history.
    static constexpr int kHistory = 7;

    // The visible lines, newest first.
    std::vector<engine::Ref<engine::Text>> logTextList;
    // Lines waiting to be shown.
    std::deque<std::string> logQueue;
    // The history, entry 0 the newest.
    std::array<std::string, kHistory> logStr{};
    // The showing routine is running.
    bool isWorking = false;
    // Seconds between two lines.
    float logSpd = 0.1f;
    // The running showing routine, kept so a clear can stop it.
    engine::RoutineHandle logRoutine;
    // Where every accepted line is also recorded, if set.
    engine::Ref<RunJournal> journal;

    // Queues a line; dropped while the panel is inactive.
    void Log(const std::string& str);
    // Empties the log at once.
    void clearLog();
    // Puts one line on top.
    void updateLog(const std::string& str);

  private:
    // Shows the queued lines one by one, faster while many wait, until none is left.
    engine::Routine ShowLog();

    // The top line being typed out; a clear lets it finish.
    engine::tween::Tween typing_;
};

}  // namespace delve
