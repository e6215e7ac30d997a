/*
 * Keeps a target text and reveals a prefix of it on the label. addText extends the target, trim
 * cuts its front to the limit, Update moves the reveal index on in typewriter mode, and show turns
 * index and target into the label's text. The index counts visible characters, not bytes of the
 * string.
 */
#include "ui/logText.hpp"

#include <algorithm>

#include "engine/scene/GameObject.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RichText.hpp"
#include "ui/TextUtil.hpp"

namespace delve {

namespace {

std::size_t Visible(const std::string& text) {
    return static_cast<std::size_t>(engine::VisibleLength(text));
}

}  // namespace

void logText::Start() {
    if (const engine::Text* t = gameObject().GetComponent<engine::Text>()) {
        targetText_ = t->text;
    }
    textIndex_ = Visible(targetText_);
    show();
}

void logText::addText(const std::string& str) {
    if (typewriterMode) {
        // The index stays put, so Update reveals the new line from where it stood.
        targetText_ += "\n" + str;
        trim();
    } else {
        targetText_ = thisText_ + "\n" + str;
        trim();
        textIndex_ = Visible(targetText_);
        show();
    }
}

void logText::resetText() {
    targetText_.clear();
    textIndex_ = 0;
    show();
}

void logText::trim() {
    const int visible = engine::VisibleLength(targetText_);
    if (visible <= maxTextLength) return;
    // With a limit of 100 and 103 visible characters the first 3 go; a negative limit counts as 0.
    targetText_ = engine::DropVisiblePrefix(targetText_, visible - std::max(maxTextLength, 0));
    // A cut shows what is left whole.
    textIndex_ = Visible(targetText_);
    show();
}

void logText::show() {
    thisText_ = engine::RevealPrefix(targetText_, static_cast<int>(textIndex_));
    SetLabel(engine::Ref<engine::Text>(gameObject().GetComponent<engine::Text>()), thisText_);
}

void logText::Update() {
    if (!typewriterMode) return;
    const std::size_t total = Visible(targetText_);
    if (textIndex_ >= total) return;
    // A negative speed becomes 0 before the cast, which would otherwise turn it into a huge step;
    // min stops the index at the end.
    textIndex_ = std::min(total, textIndex_ + static_cast<std::size_t>(std::max(textSpeed, 0)));
    show();
}

}  // namespace delve
