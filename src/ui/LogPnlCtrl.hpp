#pragma once

#include <array>
#include <deque>
#include <string>
#include <vector>

#include "dungeon/Countdown.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "ui/RichTyping.hpp"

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
    // Where every accepted line is also recorded, if set.
    engine::Ref<RunJournal> journal;

    // Queues a line; dropped while the panel is inactive.
    void Log(const std::string& str);
    // Empties the log at once.
    void clearLog();
    // Puts one line on top.
    void updateLog(const std::string& str);

  protected:
    void Update() override;

  private:
    // One step of the showing routine: show a line, or end when none waits.
    void routineStep();
    // The routine's wait before its next step, on game time.
    Countdown routineWait_;
    // The top line being typed out; a clear does not stop it.
    TypingLine typing_;
};

}  // namespace delve
