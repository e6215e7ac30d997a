#pragma once

#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/ui/Graphic.hpp"
#include "ui/menu/MenuPanels.hpp"

namespace engine {
class Button;
class Toggle;
}  // namespace engine

namespace delve {

class FloorSlider;

// The settings page of the footer menu: the restart floor, giving up the run, the sound and
// music switches, the way to the tutorial, and the collection of the twenty special rings
// with the ones owned in full colour.
class SettingsPnl : public engine::Component, public IMenuPage {
  public:
    // Ids of the special rings, in the order of spAccImgList.
    static constexpr int FirstSpAcc = 310;
    static constexpr int SpAccCount = 20;

    engine::Ref<FloorSlider> floorSlider;
    // Label and description of each row, and the collection's label.
    engine::Ref<engine::Text> restartLabel;
    engine::Ref<engine::Text> restartDes;
    engine::Ref<engine::Text> returnLabel;
    engine::Ref<engine::Text> returnDes;
    engine::Ref<engine::Text> soundLabel;
    engine::Ref<engine::Text> soundDes;
    engine::Ref<engine::Text> howToLabel;
    engine::Ref<engine::Text> howToDes;
    engine::Ref<engine::Text> spAccLabel;
    engine::Ref<engine::Button> returnBtn;
    engine::Ref<engine::Button> howToBtn;
    engine::Ref<engine::Toggle> soundTgl;
    engine::Ref<engine::Toggle> bgmTgl;
    // One image per special ring, ring 310 first.
    std::vector<engine::Ref<engine::Image>> spAccImgList;
    // The tint of a ring not owned: a faint shadow.
    engine::Color notOwnedCol{0.0f, 0.0f, 0.0f, 64.0f / 255.0f};

    [[nodiscard]] bool IsActive() const override;
    // Colours the collection from the inventory, then shows the page.
    void Show() override;
    void Hide() override;

  protected:
    // Wired when the page first opens: it starts hidden.
    void Awake() override;
};

}  // namespace delve
