/*
 * Passes the building calls of a Sequence handle on to its SequenceCore and logs the ones it
 * refuses. An empty handle counts as success, so placed never reaches through a null sequence_.
 * Each call returns the handle, so a chain carries on after a refusal.
 */
#include "engine/tween/Tween.hpp"

#include <string>

#include "engine/Engine.hpp"

namespace engine::tween {

Sequence& Sequence::Append(const Tween& tween) {
    return placed(!sequence_ || sequence_->Append(tween.core()), "Append");
}

Sequence& Sequence::Join(const Tween& tween) {
    return placed(!sequence_ || sequence_->Join(tween.core()), "Join");
}

Sequence& Sequence::Insert(float at, const Tween& tween) {
    return placed(!sequence_ || sequence_->Insert(at, tween.core()), "Insert");
}

Sequence& Sequence::AppendInterval(float seconds) {
    return placed(!sequence_ || sequence_->AppendInterval(seconds), "AppendInterval");
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    return placed(!sequence_ || sequence_->AppendCallback(std::move(fn)), "AppendCallback");
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> fn) {
    return placed(!sequence_ || sequence_->InsertCallback(at, std::move(fn)), "InsertCallback");
}

Sequence& Sequence::placed(bool ok, const char* what) {
    // The log is reached through the target's scene, so the target must be alive; otherwise the
    // refusal goes unlogged.
    if (!ok && sequence_->target.alive()) {
        sequence_->target.scene().engine().log().Error(
            std::string("[Sequence] ") + what +
            " refused: the sequence has started, or the tween is empty, has started or is "
            "placed already.");
    }
    return *this;
}

}  // namespace engine::tween
