#include <algorithm>
#include <bit>
#include <cstdint>
#include <type_traits>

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

// Bit for bit: a pose that changed in any way counts as changed.
bool samePose(const b2Transform& a, const b2Transform& b) {
    const auto bits = [](float v) { return std::bit_cast<std::uint32_t>(v); };
    return bits(a.p.x) == bits(b.p.x) && bits(a.p.y) == bits(b.p.y) && bits(a.q.s) == bits(b.q.s) &&
           bits(a.q.c) == bits(b.q.c);
}

// b2TestOverlap of two bounds (touching counts), without its intermediate vectors.
bool meet(const b2AABB& a, const b2AABB& b) {
    return b.lowerBound.x <= a.upperBound.x && a.lowerBound.x <= b.upperBound.x &&
           b.lowerBound.y <= a.upperBound.y && a.lowerBound.y <= b.upperBound.y;
}

// Shapes this far apart by their bounds are apart by far more than Box2D's touching distance
// and the float rounding of their bounds at the field's coordinates.
constexpr float kBoundsSlack = 1e-2f;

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

// A shape's proxy in the broad phase: Box2D hands out the bounds each proxy keeps, and
// those lead the proxy's record.
static_assert(std::is_standard_layout_v<b2FixtureProxy>);
const b2FixtureProxy* proxyOf(const b2Fixture& f, std::int32_t child) {
    return reinterpret_cast<const b2FixtureProxy*>(&f.GetAABB(child));  // NOLINT
}

}  // namespace

void OverlapTracker::Scan(b2World& world, const std::vector<b2Body*>& live,
                          std::uint64_t colliderChanges, const LayerMatrix& layers,
                          std::vector<PendingContact>& began) {
    if (scannedAt_ != colliderChanges) {
        scannedAt_ = colliderChanges;
        relist(live);
    }
    next_.clear();
    for (Scanned& s : scanned_)
        scan(world, s, layers, began);
    std::sort(next_.begin(), next_.end());
    overlapping_.swap(next_);
    std::sort(nextTested_.begin(), nextTested_.end(),
              [](const Tested& a, const Tested& b) { return a.key < b.key; });
    tested_.swap(nextTested_);
    nextTested_.clear();
}

void OverlapTracker::relist(const std::vector<b2Body*>& live) {
    scanned_.clear();
    proxies_.clear();
    for (b2Body* body : live) {
        const bool kinematic = body->GetType() == b2_kinematicBody;
        for (b2Fixture* f = body->GetFixtureList(); f != nullptr; f = f->GetNext()) {
            if (f->IsSensor() || kinematic) scanned_.push_back({f, {}, {}, 0, false});
            for (std::int32_t child = 0; child < f->GetShape()->GetChildCount(); ++child)
                proxies_.push_back(proxyOf(*f, child));
        }
    }
}

void OverlapTracker::scan(b2World& world, Scanned& s, const LayerMatrix& layers,
                          std::vector<PendingContact>& began) {
    b2Fixture& f = *s.fixture;
    b2Body* body = f.GetBody();
    Collider2D& mine = *colliderOf(f);
    const std::uint32_t stamp = ColliderAccess::shapeStamp(mine);
    if (!s.boxed || stamp != s.shapeStamp || !samePose(body->GetTransform(), s.pose)) {
        f.GetShape()->ComputeAABB(&s.box, body->GetTransform(), 0);
        s.pose = body->GetTransform();
        s.shapeStamp = stamp;
        s.boxed = true;
    }
    const b2AABB& box = s.box;
    b2AABB near = box;
    near.lowerBound -= b2Vec2(kBoundsSlack, kBoundsSlack);
    near.upperBound += b2Vec2(kBoundsSlack, kBoundsSlack);
    const b2BroadPhase& broadPhase = world.GetContactManager().m_broadPhase;
    fresh_.clear();
    for (const b2FixtureProxy* proxy : proxies_) {
        // Box2D refreshes these bounds on every move (the step's and SetTransform, which a
        // reshape goes through too), so they always cover the shape where it stands now.
        if (!meet(proxy->aabb, near)) continue;
        if (!meet(broadPhase.GetFatAABB(proxy->proxyId), box)) continue;
        b2Fixture& g = *proxy->fixture;
        if (g.GetBody() == body) continue;
        Collider2D& theirs = *colliderOf(g);
        if (&theirs.gameObject() == &mine.gameObject()) continue;
        const Handled kind = classify(f, g);
        if (kind == Handled::No) continue;
        if (!layers.collide(ColliderAccess::layer(mine), ColliderAccess::layer(theirs))) continue;
        if (!overlaps(f, g)) continue;
        const std::uint64_t key = pairKey(ColliderAccess::id(mine), ColliderAccess::id(theirs));
        if (std::find(next_.begin(), next_.end(), key) != next_.end()) continue;
        next_.push_back(key);
        if (!std::binary_search(overlapping_.begin(), overlapping_.end(), key))
            fresh_.push_back({&g, kind == Handled::Trigger});
    }
    if (fresh_.size() > 1) {
        // They are heard of in the order the tree hands out their shapes.
        candidates_.clear();
        Gather gather(candidates_);
        world.QueryAABB(&gather, box);
        auto next = fresh_.begin();
        for (b2Fixture* g : candidates_) {
            const auto at =
                std::find_if(next, fresh_.end(), [g](const Fresh& p) { return p.other == g; });
            if (at != fresh_.end()) std::iter_swap(next++, at);
        }
    }
    for (const Fresh& p : fresh_)
        began.push_back(makePending(mine, *colliderOf(*p.other), p.trigger));
}

bool OverlapTracker::overlaps(b2Fixture& f, b2Fixture& g) {
    const Collider2D& mine = *colliderOf(f);
    const Collider2D& theirs = *colliderOf(g);
    const std::uint64_t key =
        (std::uint64_t{ColliderAccess::id(mine)} << 32U) | ColliderAccess::id(theirs);
    Tested& now = nextTested_.emplace_back();
    now.key = key;
    now.shapeStamp = ColliderAccess::shapeStamp(mine);
    now.otherShapeStamp = ColliderAccess::shapeStamp(theirs);
    now.pose = f.GetBody()->GetTransform();
    now.otherPose = g.GetBody()->GetTransform();
    const auto seen = std::lower_bound(tested_.begin(), tested_.end(), key,
                                       [](const Tested& t, std::uint64_t k) { return t.key < k; });
    if (seen != tested_.end() && seen->key == key && seen->shapeStamp == now.shapeStamp &&
        seen->otherShapeStamp == now.otherShapeStamp && samePose(seen->pose, now.pose) &&
        samePose(seen->otherPose, now.otherPose)) {
        now.overlap = seen->overlap;
    } else {
        now.overlap = shapesOverlap(*f.GetShape(), now.pose, *g.GetShape(), now.otherPose);
    }
    return now.overlap;
}

void OverlapTracker::Forget(std::uint32_t id) {
    std::erase_if(overlapping_, [id](std::uint64_t key) {
        return static_cast<std::uint32_t>(key >> 32U) == id ||
               static_cast<std::uint32_t>(key) == id;
    });
}

}  // namespace engine
