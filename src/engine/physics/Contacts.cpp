#include <algorithm>
#include <bit>
#include <cstdint>

#include "engine/physics/PhysicsInternal.hpp"
#include "engine/scene/GameObject.hpp"

namespace engine {
namespace {

std::uint64_t pairKey(std::uint32_t a, std::uint32_t b) {
    return (std::uint64_t{std::min(a, b)} << 32U) | std::max(a, b);
}

// Gathers the fixtures whose bounds meet one query box, in the tree's order.
class Gather : public b2QueryCallback {
  public:
    explicit Gather(std::vector<b2Fixture*>& out) : out_(out) {}
    bool ReportFixture(b2Fixture* fixture) override {
        out_.push_back(fixture);
        return true;
    }

  private:
    std::vector<b2Fixture*>& out_;
};

// Bounds this far apart hold shapes that Box2D's overlap test (which has them touch within
// a millionth) cannot find overlapping, whatever its rounding; a third of the pairs the
// broad phase hands over fail here for a few compares instead of a distance query.
constexpr float kApart = 0.01f;

bool apart(const b2AABB& a, const b2AABB& b) {
    return a.lowerBound.x > b.upperBound.x + kApart || b.lowerBound.x > a.upperBound.x + kApart ||
           a.lowerBound.y > b.upperBound.y + kApart || b.lowerBound.y > a.upperBound.y + kApart;
}

// Bit for bit: a pose that changed in any way is tested again.
bool samePose(const b2Transform& a, const b2Transform& b) {
    const auto bits = [](float v) { return std::bit_cast<std::uint32_t>(v); };
    return bits(a.p.x) == bits(b.p.x) && bits(a.p.y) == bits(b.p.y) && bits(a.q.s) == bits(b.q.s) &&
           bits(a.q.c) == bits(b.q.c);
}

// Whether the tracker (rather than Box2D) reports this pair, and as which kind.
enum class Handled { No, Trigger, Collision };

Handled classify(const b2Fixture& scanned, const b2Fixture& other) {
    if (scanned.IsSensor() || other.IsSensor()) return Handled::Trigger;
    // A solid kinematic body meets what Box2D will not pair it with.
    const b2BodyType mine = scanned.GetBody()->GetType();
    const b2BodyType theirs = other.GetBody()->GetType();
    if (mine == b2_kinematicBody && theirs != b2_dynamicBody) return Handled::Collision;
    return Handled::No;
}

}  // namespace

PendingContact makePending(Collider2D& a, Collider2D& b, bool trigger) {
    return {Ref<Collider2D>(a), Ref<Collider2D>(b), ColliderAccess::generation(a),
            ColliderAccess::generation(b), trigger};
}

void OverlapTracker::Scan(b2World& world, const std::vector<b2Body*>& live,
                          std::uint64_t colliderChanges, const LayerMatrix& layers,
                          std::vector<PendingContact>& began) {
    if (scannedAt_ != colliderChanges) {
        scannedAt_ = colliderChanges;
        scanned_.clear();
        for (b2Body* body : live) {
            const bool kinematic = body->GetType() == b2_kinematicBody;
            for (b2Fixture* f = body->GetFixtureList(); f != nullptr; f = f->GetNext()) {
                if (f->IsSensor() || kinematic) scanned_.push_back(f);
            }
        }
    }
    next_.clear();
    std::vector<b2Fixture*>& candidates = candidates_;
    Gather gather(candidates);
    for (b2Fixture* f : scanned_) {
        b2Body* body = f->GetBody();
        Collider2D& mine = *colliderOf(*f);
        b2AABB box;
        f->GetShape()->ComputeAABB(&box, body->GetTransform(), 0);
        candidates.clear();
        world.QueryAABB(&gather, box);
        for (b2Fixture* g : candidates) {
            if (g->GetBody() == body) continue;
            Collider2D& theirs = *colliderOf(*g);
            if (&theirs.gameObject() == &mine.gameObject()) continue;
            const Handled kind = classify(*f, *g);
            if (kind == Handled::No) continue;
            if (!layers.collide(ColliderAccess::layer(mine), ColliderAccess::layer(theirs)))
                continue;
            if (!overlaps(*f, box, *g)) continue;
            const std::uint64_t key = pairKey(ColliderAccess::id(mine), ColliderAccess::id(theirs));
            if (std::find(next_.begin(), next_.end(), key) != next_.end()) continue;
            next_.push_back(key);
            if (!std::binary_search(overlapping_.begin(), overlapping_.end(), key))
                began.push_back(makePending(mine, theirs, kind == Handled::Trigger));
        }
    }
    std::sort(next_.begin(), next_.end());
    overlapping_.swap(next_);
    std::sort(nextTested_.begin(), nextTested_.end(),
              [](const Tested& a, const Tested& b) { return a.key < b.key; });
    tested_.swap(nextTested_);
    nextTested_.clear();
}

bool OverlapTracker::overlaps(b2Fixture& f, const b2AABB& box, b2Fixture& g) {
    const Collider2D& mine = *colliderOf(f);
    const Collider2D& theirs = *colliderOf(g);
    const std::uint64_t key =
        (std::uint64_t{ColliderAccess::id(mine)} << 32U) | ColliderAccess::id(theirs);
    const Tested probe{key,
                       ColliderAccess::shapeStamp(mine),
                       ColliderAccess::shapeStamp(theirs),
                       f.GetBody()->GetTransform(),
                       g.GetBody()->GetTransform(),
                       false};
    const auto seen = std::lower_bound(tested_.begin(), tested_.end(), key,
                                       [](const Tested& t, std::uint64_t k) { return t.key < k; });
    Tested& now = nextTested_.emplace_back(probe);
    if (seen != tested_.end() && seen->key == key && seen->shapeStamp == probe.shapeStamp &&
        seen->otherShapeStamp == probe.otherShapeStamp && samePose(seen->pose, probe.pose) &&
        samePose(seen->otherPose, probe.otherPose)) {
        now.overlap = seen->overlap;
        return now.overlap;
    }
    b2AABB theirBox;
    g.GetShape()->ComputeAABB(&theirBox, probe.otherPose, 0);
    now.overlap = !apart(box, theirBox) &&
                  b2TestOverlap(f.GetShape(), 0, g.GetShape(), 0, probe.pose, probe.otherPose);
    return now.overlap;
}

void OverlapTracker::Forget(std::uint32_t id) {
    std::erase_if(overlapping_, [id](std::uint64_t key) {
        return static_cast<std::uint32_t>(key >> 32U) == id ||
               static_cast<std::uint32_t>(key) == id;
    });
}

void BeginContactCollector::BeginContact(b2Contact* contact) {
    Collider2D& a = *colliderOf(*contact->GetFixtureA());
    Collider2D& b = *colliderOf(*contact->GetFixtureB());
    out_.push_back(makePending(a, b, false));
}

bool LayerContactFilter::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    if (a->IsSensor() || b->IsSensor()) return false;
    return layers_.collide(ColliderAccess::layer(*colliderOf(*a)),
                           ColliderAccess::layer(*colliderOf(*b)));
}

}  // namespace engine
