#include <algorithm>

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
                          const LayerMatrix& layers, std::vector<PendingContact>& began) {
    next_.clear();
    std::vector<b2Fixture*>& candidates = candidates_;
    Gather gather(candidates);
    for (b2Body* body : live) {
        const bool kinematic = body->GetType() == b2_kinematicBody;
        for (b2Fixture* f = body->GetFixtureList(); f != nullptr; f = f->GetNext()) {
            if (!f->IsSensor() && !kinematic) continue;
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
                b2AABB theirBox;
                g->GetShape()->ComputeAABB(&theirBox, g->GetBody()->GetTransform(), 0);
                if (apart(box, theirBox) ||
                    !b2TestOverlap(f->GetShape(), 0, g->GetShape(), 0, body->GetTransform(),
                                   g->GetBody()->GetTransform())) {
                    continue;
                }
                const std::uint64_t key =
                    pairKey(ColliderAccess::id(mine), ColliderAccess::id(theirs));
                if (std::find(next_.begin(), next_.end(), key) != next_.end()) continue;
                next_.push_back(key);
                if (!std::binary_search(overlapping_.begin(), overlapping_.end(), key))
                    began.push_back(makePending(mine, theirs, kind == Handled::Trigger));
            }
        }
    }
    std::sort(next_.begin(), next_.end());
    overlapping_.swap(next_);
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
