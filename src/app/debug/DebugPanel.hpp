#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "ui/ScreenKit.hpp"

namespace engine {
class Text;
}

namespace delve {

class DebugMgr;

// The developer panel ("debugPnl"): one button per command, named after it, and for the
// commands that take a number an argument field ("<command>Arg") with ÷10, −1, +1 and ×10
// steps ("div", "dec", "inc", "mul").
class DebugPanel : public engine::Component {
  public:
    // The commands' arguments as the fields show them.
    std::map<std::string, int, std::less<>> args;
    std::map<std::string, engine::Ref<engine::Text>, std::less<>> argTexts;

    // Runs `command` with the argument its field shows.
    void RunCommand(std::string_view command);
    // Changes the argument of `command` by one of the field's steps.
    void Step(std::string_view command, std::string_view step);

  private:
    friend DebugPanel& BuildDebugPanel(engine::Scene& scene, const kit::Art& art, DebugMgr& mgr);
    engine::Ref<DebugMgr> mgr_;
};

// Builds the panel, shown, on a canvas of its own above the screen and its panels.
DebugPanel& BuildDebugPanel(engine::Scene& scene, const kit::Art& art, DebugMgr& mgr);

}  // namespace delve
