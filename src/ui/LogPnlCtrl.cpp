#include "ui/LogPnlCtrl.hpp"

#include "dungeon/RunJournal.hpp"
#include "engine/scene/GameObject.hpp"
#include "ui/TextUtil.hpp"

namespace delve {

namespace {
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
        routineStep();
    }
}

void LogPnlCtrl::routineStep() {
    if (logQueue.empty()) {
        isWorking = false;
        routineWait_.Clear();
        return;
    }
    const float wait = logQueue.size() < kBurstQueue ? logSpd : kBurstSpd;
    const std::string line = std::move(logQueue.front());
    logQueue.pop_front();
    updateLog(line);
    routineWait_.Arm(time(), wait);
}

void LogPnlCtrl::updateLog(const std::string& str) {
    for (std::size_t i = logStr.size() - 1; i > 0; --i)
        logStr[i] = logStr[i - 1];
    logStr[0] = str;
    for (std::size_t i = 0; i < logTextList.size(); ++i) {
        if (i == 0) {
            SetLabel(logTextList[0], "");
            typing_.Start(logStr[0], kTypeSeconds);
        } else if (i < logStr.size()) {
            SetLabel(logTextList[i], logStr[i]);
        } else {
            SetLabel(logTextList[i], "---");
        }
    }
}

void LogPnlCtrl::clearLog() {
    routineWait_.Clear();
    isWorking = false;
    logQueue.clear();
    for (std::string& entry : logStr)
        entry.clear();
    for (const auto& line : logTextList)
        SetLabel(line, "");
}

void LogPnlCtrl::Update() {
    if (typing_.running() && !logTextList.empty()) {
        SetLabel(logTextList[0], typing_.Advance(time().deltaTime));
    }
    if (isWorking && routineWait_.Fire(time())) routineStep();
}

}  // namespace delve
