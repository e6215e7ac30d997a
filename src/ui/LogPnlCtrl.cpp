/*
 * Feeds log lines to the panel one at a time. Log queues a line and starts ShowLog unless it is
 * already running; ShowLog takes lines off the front and passes each to updateLog, which shifts
 * the history and redraws the rows. isWorking guards against a second routine, so it must be
 * cleared whenever the routine ends or is stopped.
 */
#include "ui/LogPnlCtrl.hpp"

#include "dungeon/RunJournal.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/Graphic.hpp"
#include "ui/TextUtil.hpp"

namespace delve {

namespace {
// A burst of six or more waiting lines scrolls twice as fast.
constexpr float kBurstSpd = 0.05f;
constexpr std::size_t kBurstQueue = 6;
constexpr float kTypeSeconds = 0.4f;
}  // namespace

void LogPnlCtrl::Log(const std::string& str) {
    if (!gameObject().activeInHierarchy()) return;
    logQueue.push_back(str);
    if (journal) journal->log.push_back(str);
    if (!isWorking) {
        isWorking = true;
        logRoutine = engine::StartRoutine(*this, ShowLog());
    }
}

engine::Routine LogPnlCtrl::ShowLog() {
    while (!logQueue.empty()) {
        // Counted before this line is taken out: six waiting give 0.05 seconds, five give logSpd.
        const float wait = logQueue.size() < kBurstQueue ? logSpd : kBurstSpd;
        const std::string line = std::move(logQueue.front());
        logQueue.pop_front();
        updateLog(line);
        // Also waits after the last line, so one logged meanwhile is picked up by this same loop.
        co_await engine::WaitForSeconds(wait);
    }
    isWorking = false;
}

void LogPnlCtrl::updateLog(const std::string& str) {
    // Runs from the oldest end, since going forwards would copy entry 0 into every slot. The
    // oldest entry drops out.
    for (std::size_t i = logStr.size() - 1; i > 0; --i)
        logStr[i] = logStr[i - 1];
    logStr[0] = str;
    for (std::size_t i = 0; i < logTextList.size(); ++i) {
        if (i == 0) {
            // A line still being typed is cut off here and appears in full one row down, from
            // logStr.
            typing_.Kill();
            SetLabel(logTextList[0], "");
            engine::Text* top = logTextList[0].get();
            if (top == nullptr) continue;
            typing_ = engine::tween::DOText(
                          *top, [top](const std::string& shown) { top->text = shown; }, logStr[0],
                          kTypeSeconds)
                          .SetEase(engine::tween::Ease::Linear);
        } else if (i < logStr.size()) {
            SetLabel(logTextList[i], logStr[i]);
        } else {
            SetLabel(logTextList[i], "---");
        }
    }
}

void LogPnlCtrl::clearLog() {
    logRoutine.Stop();
    // The stopped routine never reaches its own reset, and with the flag left set Log would start
    // no new one.
    isWorking = false;
    logQueue.clear();
    for (std::string& entry : logStr)
        entry.clear();
    for (const auto& line : logTextList)
        SetLabel(line, "");
}

}  // namespace delve
