/*
 * Creates the main screen's skeleton in code: a canvas, and on it a header, a footer and an
 * inventory panel that starts hidden. SetupUI makes the objects through the panel and button
 * helpers and places them with the static Set operations, which other code can use too. It also
 * stores the canvas rectangle, and CreateMainImg does nothing until that is set. Awake keeps the
 * first builder registered and destroys a later one.
 */
#include "ui/UIBuilder.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Layout.hpp"
#include "engine/ui/UiFactory.hpp"
#include "engine/ui/UiSystem.hpp"

namespace delve {

namespace {

constexpr float kHalfBlack = 128.0f / 255.0f;
constexpr float kFaintBlack = 32.0f / 255.0f;
// Shared by the footer and the inventory list.
constexpr int kMenuButtons = 5;

// Makes the children share the whole strip, in width and height. In a footer 320 wide, five equal
// buttons get (320 - 8 - 4 * 2) / 5 = 60.8 each, and 42 - 8 = 34 in height.
void Row(engine::LayoutGroup& group) {
    group.setPadding({4, 4, 4, 4});
    group.setSpacing(2);
    group.setChildControlWidth(true);
    group.setChildControlHeight(true);
    group.setChildForceExpandWidth(true);
    group.setChildForceExpandHeight(true);
}

}  // namespace

void UIBuilder::Awake() {
    // An empty reference, or one that already points here, falls through to the registration
    // below.
    if (UIBuilder* other = instance.get(); other != nullptr && other != this) {
        scene().Destroy(*this);
        return;
    }
    instance = this;
}

engine::GameObject& UIBuilder::panel(const std::string& name, engine::GameObject& parent,
                                     engine::Color color) {
    return engine::CreateImage(scene(), name, parent, color).gameObject();
}

void UIBuilder::button(const std::string& name, engine::GameObject& parent,
                       const std::string& label) {
    engine::CreateButton(scene(), name, parent, label, {0.5f, 0.5f, 0.5f, 1.0f});
}

void UIBuilder::SetupUI() {
    engine::GameObject& canvas = engine::CreateCanvas(scene(), "Canvas");
    auto* cv = canvas.GetComponent<engine::Canvas>();
    cv->setScaleMode(engine::Canvas::ScaleMode::scaleWithScreenSize);
    cv->setReferenceResolution({320, 480});
    // Matches the height alone: the canvas is 480 units high on every screen and its width follows
    // the shape. At 1080 x 1920 the scale is 4 and the canvas 270 wide, so nothing here may count
    // on 320.
    cv->setMatchWidthOrHeight(1.0f);
    mainCanvas = canvas.GetComponent<engine::RectTransform>();
    // Called for its effect, not its result: asking for the system is what sets up the input
    // dispatcher.
    scene().system<engine::UiSystem>();

    engine::GameObject& header = panel("headerPnl", canvas, {0, 0, 0, kHalfBlack});
    SetTopStretch(*header.GetComponent<engine::RectTransform>(), 0, 0, 0, 32);
    engine::Text& money = engine::CreateText(scene(), "Text", header, "0 G\n0 S", 12);
    money.alignment = engine::TextAnchor::middleRight;
    // The right margin of 6 keeps the right-aligned figures off the screen edge.
    SetStretch(*money.gameObject().GetComponent<engine::RectTransform>(), 0, 0, 6, 0);

    engine::GameObject& footer = panel("footerPnl", canvas, {0, 0, 0, kHalfBlack});
    // Covers the heights 50 to 92 and leaves the 50 units below it free.
    SetBottomStretch(*footer.GetComponent<engine::RectTransform>(), 0, 50, 0, 42);
    Row(footer.AddComponent<engine::HorizontalLayoutGroup>());
    for (int i = 0; i < kMenuButtons; ++i)
        button("footerBtn", footer, "menu" + std::to_string(i));

    engine::GameObject& inv = panel("invPnl", canvas, {0, 0, 0, kHalfBlack});
    SetStretch(*inv.GetComponent<engine::RectTransform>(), 0, 0, 0, 0);
    inv.AddComponent<engine::Button>();
    engine::GameObject& bg = panel("_BG", inv, engine::Color::white());
    SetSize(*bg.GetComponent<engine::RectTransform>(), 200, 200);
    engine::GameObject& list = panel("_Btn", bg, {0, 0, 0, kFaintBlack});
    // The bottom margin of 32 is the room of the page strip made below; the two numbers must
    // change together.
    SetStretch(*list.GetComponent<engine::RectTransform>(), 0, 0, 0, 32);
    auto& column = list.AddComponent<engine::VerticalLayoutGroup>();
    column.setPadding({4, 4, 4, 4});
    column.setSpacing(2);
    column.setChildControlWidth(true);
    column.setChildForceExpandWidth(true);
    // The heights are set by hand in the loop, so the group must not control them. Five rows take
    // 5 * 24 + 4 * 2 + 8 = 136 of the 168 units available.
    column.setChildControlHeight(false);
    column.setChildForceExpandHeight(false);
    for (int i = 0; i < kMenuButtons; ++i) {
        button("invBtn", list, "menu" + std::to_string(i));
        // The button helper returns nothing, so the new button is fetched as the last child,
        // before another is added.
        auto* rt = list.children().back()->GetComponent<engine::RectTransform>();
        rt->SetSizeWithCurrentAnchors(engine::Axis::vertical, 24);
    }
    engine::GameObject& page = panel("_Page", bg, {0, 0, 0, kFaintBlack});
    SetBottomStretch(*page.GetComponent<engine::RectTransform>(), 0, 0, 0, 32);
    Row(page.AddComponent<engine::HorizontalLayoutGroup>());
    button("pageBtn", page, "<");
    button("pageBtn", page, ">");
    inv.SetActive(false);
}

void UIBuilder::CreateMainImg() {
    engine::RectTransform* canvas = mainCanvas.get();
    if (canvas == nullptr) return;
    engine::GameObject& img = panel("bgImg", canvas->gameObject(), engine::Color::white());
    SetTopStretch(*img.GetComponent<engine::RectTransform>(), 0, 0, 0, 200);
}

// Offsets run from the parent's corners with y pointing up, so the right and top margins are
// negated to point inwards.
void UIBuilder::SetStretch(engine::RectTransform& rt, float left, float top, float right,
                           float bottom) {
    rt.setAnchors({0, 0}, {1, 1});
    rt.setOffsetMin({left, bottom});
    rt.setOffsetMax({-right, -top});
}

// The pivot lies on the top edge, so the position places that edge and the height extends
// downwards; posY is negated because y points up. Margins of 20 left and 0 right give a width 20
// less than the parent's and a shift of 10 to the right.
void UIBuilder::SetTopStretch(engine::RectTransform& rt, float left, float posY, float right,
                              float height) {
    rt.setAnchors({0, 1}, {1, 1});
    rt.setPivot({0.5f, 1});
    rt.setSizeDelta({-(left + right), height});
    rt.setAnchoredPosition({(left - right) / 2, -posY});
}

// Mirrors SetTopStretch with the pivot on the bottom edge: the height extends upwards from posY,
// which keeps its sign.
void UIBuilder::SetBottomStretch(engine::RectTransform& rt, float left, float posY, float right,
                                 float height) {
    rt.setAnchors({0, 0}, {1, 0});
    rt.setPivot({0.5f, 0});
    rt.setSizeDelta({-(left + right), height});
    rt.setAnchoredPosition({(left - right) / 2, posY});
}

// Leaves the pivot as it is, so the rectangle is centred only while its pivot is the middle.
void UIBuilder::SetSize(engine::RectTransform& rt, float x, float y) {
    rt.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt.setSizeDelta({x, y});
    rt.setAnchoredPosition({0, 0});
}

}  // namespace delve
