#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "engine/math/Vec.hpp"

namespace engine {

class GameObject;

// Position, rotation (degrees about z) and scale of an object relative to its parent.
class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    // Position, rotation and scale relative to the parent. Every change goes through the
    // setters so the scene learns that something moved (see Scene::moveEpoch).
    [[nodiscard]] Vec3 localPosition() const { return localPosition_; }
    [[nodiscard]] float localRotation() const { return localRotation_; }
    [[nodiscard]] Vec3 localScale() const { return localScale_; }
    void setLocalPosition(Vec3 value);
    void setLocalRotation(float value);
    void setLocalScale(Vec3 value);
    // The scene's move count when this transform last changed, or its object's parent,
    // activation or layer did; 0 if never.
    [[nodiscard]] std::uint64_t movedAt() const { return movedAt_; }
    // Records a change that may move the object in the world.
    void noteMoved();

    // The object this transform belongs to.
    [[nodiscard]] GameObject& gameObject() const { return owner_; }
    // The parent's transform, or nullptr at the root.
    [[nodiscard]] Transform* parent() const;

    // World position, composed through every parent.
    [[nodiscard]] Vec3 position() const;
    // Moves the object so that its world position becomes `world`.
    void setPosition(Vec3 world);
    // World scale, the product of every scale up the chain.
    [[nodiscard]] Vec3 lossyScale() const;
    // World rotation in degrees.
    [[nodiscard]] float rotation() const;

    // Maps a point from this transform's local space to world space.
    [[nodiscard]] Vec3 TransformPoint(Vec3 local) const;
    // Maps a world point into this transform's local space.
    [[nodiscard]] Vec3 InverseTransformPoint(Vec3 world) const;

    // World position, scale and rotation (degrees) at once.
    struct Pose {
        Vec3 position;
        Vec3 scale = Vec3::one();
        float rotation = 0.0f;
    };
    // The world pose, composed top-down in one walk and kept until something it was made
    // from changes.
    [[nodiscard]] const Pose& pose() const;
    // The same within a batch round (see version(round)).
    [[nodiscard]] const Pose& pose(std::uint64_t round) const;

    // A number that changes whenever the world pose may have changed (this transform's
    // local values, a parent's or the parent itself); callers compare it with the one
    // they saw last to skip work for objects that stood still.
    [[nodiscard]] std::uint64_t version() const;
    // The same for many transforms read together while none of them moves: `round` is a
    // number fresh from Scene::nextSequence() for the batch, and a parent already found
    // current in that round is not walked again. Defined in GameObject.hpp, where the
    // common case (nothing moved, parent vouched for) can be inlined into the caller.
    [[nodiscard]] inline std::uint64_t version(std::uint64_t round) const;

  private:
    // Whether the kept pose still matches this transform's and every parent's values: one
    // walk up that composes nothing, as almost every ask finds nothing moved. It stops at a
    // transform already found current in `round` (0: none).
    [[nodiscard]] bool poseCurrent(std::uint64_t round = 0) const;
    // Composes the pose again from the parent's (made current first).
    void recompose() const;

    // The local position, rotation and scale bit for bit, so a change between 0 and -0
    // (or to a NaN) still counts as a change.
    using LocalBits = std::array<std::uint32_t, 7>;
    GameObject& owner_;
    Vec3 localPosition_;
    float localRotation_ = 0.0f;
    Vec3 localScale_ = Vec3::one();
    std::uint64_t movedAt_ = 0;
    [[nodiscard]] LocalBits localBits() const;
    [[nodiscard]] bool localsAsSeen() const {
        const auto same = [](float v, std::uint32_t seen) {
            return std::bit_cast<std::uint32_t>(v) == seen;
        };
        return same(localPosition_.x, seen_[0]) && same(localPosition_.y, seen_[1]) &&
               same(localPosition_.z, seen_[2]) && same(localRotation_, seen_[3]) &&
               same(localScale_.x, seen_[4]) && same(localScale_.y, seen_[5]) &&
               same(localScale_.z, seen_[6]);
    }

    mutable Pose pose_;
    // The local values the pose was made from.
    mutable LocalBits seen_{};
    mutable const Transform* seenParent_ = nullptr;
    mutable std::uint64_t seenParentVersion_ = 0;
    mutable std::uint64_t version_ = 0;
    // The last batch round in which the pose was found current.
    mutable std::uint64_t currentIn_ = 0;
};

}  // namespace engine
