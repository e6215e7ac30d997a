#pragma once

#include <string>

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {
class GameObject;
}

namespace delve {

// Builds the skeleton of the main screen in code (canvas, header, footer, inventory), and
// offers the layout operations the screens use. One builder is registered at a time.
class UIBuilder : public engine::Component {
  public:
    // The registered builder.
    static inline engine::Ref<UIBuilder> instance;
    // The canvas rectangle SetupUI made.
    engine::Ref<engine::RectTransform> mainCanvas;

    // Builds the canvas, the input dispatcher, the header, the footer and the inventory.
    void SetupUI();
    // A white panel "bgImg" along the top of the canvas, 200 units tall.
    void CreateMainImg();

    // Fills the parent, inset by the four margins.
    static void SetStretch(engine::RectTransform& rt, float left, float top, float right,
                           float bottom);
    // Full width less the margins, `height` tall, top edge `posY` below the parent's top.
    static void SetTopStretch(engine::RectTransform& rt, float left, float posY, float right,
                              float height);
    // Full width less the margins, `height` tall, bottom edge `posY` above the parent's bottom.
    static void SetBottomStretch(engine::RectTransform& rt, float left, float posY, float right,
                                 float height);
    // Centred in the parent, `x` wide and `y` tall.
    static void SetSize(engine::RectTransform& rt, float x, float y);

  protected:
    void Awake() override;

  private:
    engine::GameObject& panel(const std::string& name, engine::GameObject& parent,
                              engine::Color color);
    void button(const std::string& name, engine::GameObject& parent, const std::string& label);
};

}  // namespace delve
