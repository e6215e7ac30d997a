#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vec.hpp"

namespace engine {

class GameObject;

// Something that mirrors a transform's world pose elsewhere (a physics body). It goes on
// its list, once until the list is taken, whenever a change may have moved that pose, so
// the mirror visits only what moved instead of asking every transform it follows.
struct PoseFollower {
    // The list it goes on; the follower belongs to no transform without one.
    std::vector<PoseFollower*>* movedList = nullptr;
    // On the list now; whoever takes the list clears this.
    bool listed = false;
    // The next follower of the same transform.
    PoseFollower* nextOfTransform = nullptr;
};

// Position, rotation (degrees about z) and scale of an object relative to its parent.
class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    // Position, rotation and scale relative to the parent. Every change goes through the
    // setters, so the kept world poses below and the followers learn of it.
    [[nodiscard]] Vec3 localPosition() const { return localPosition_; }
    [[nodiscard]] float localRotation() const { return localRotation_; }
    [[nodiscard]] Vec3 localScale() const { return localScale_; }
    void setLocalPosition(Vec3 value);
    void setLocalRotation(float value);
    void setLocalScale(Vec3 value);
    // Records a change that may move the object in the world: its local values, parent,
    // activation or layer. The world poses of its subtree are composed again when next
    // asked for, and their followers are listed.
    void noteMoved();
    // Counts every change of localPosition as a layout change of the scene until its
    // layout plans again: a layout group reads where its children stand.
    void watchForLayout();

    // Lists `follower` on every change that may move this transform from now on, until
    // it is taken off again; its list must outlive that.
    void addFollower(PoseFollower& follower);
    void removeFollower(PoseFollower& follower);

    // The object this transform belongs to.
    [[nodiscard]] GameObject& gameObject() const { return owner_; }
    // The parent's transform, or nullptr at the root.
    [[nodiscard]] Transform* parent() const;

    // World position, composed through every parent.
    [[nodiscard]] Vec3 position() const { return pose().position; }
    // Moves the object so that its world position becomes `world`.
    void setPosition(Vec3 world);
    // World scale, the product of every scale up the chain.
    [[nodiscard]] Vec3 lossyScale() const { return pose().scale; }
    // World rotation in degrees.
    [[nodiscard]] float rotation() const { return pose().rotation; }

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
    // The world pose, kept from the last time it was composed until a change above or
    // here marks it stale.
    [[nodiscard]] const Pose& pose() const {
        if (stale_) recompose();
        return pose_;
    }
    // A number that changes whenever the world pose is composed again; callers compare it
    // with the one they saw last to skip work for objects that stood still.
    [[nodiscard]] std::uint64_t version() const {
        (void)pose();
        return version_;
    }

  private:
    // Composes the pose again from the parent's (made current first).
    void recompose() const;
    // Marks this fresh pose and every fresh one below stale, listing their followers. A
    // stale pose only has stale ones below it (a pose is composed after its parent's),
    // so the walk ends where it meets one.
    void markStale();
    // A watched localPosition changed: a layout change while the watch's plan holds.
    void noteLayoutMove();

    GameObject& owner_;
    Vec3 localPosition_;
    float localRotation_ = 0.0f;
    Vec3 localScale_ = Vec3::one();
    PoseFollower* followers_ = nullptr;
    // The scene's layout plan this transform is watched under, 0 when it is not.
    std::uint64_t layoutPlan_ = 0;

    mutable Pose pose_;
    mutable std::uint64_t version_ = 0;
    mutable bool stale_ = true;
};

}  // namespace engine
