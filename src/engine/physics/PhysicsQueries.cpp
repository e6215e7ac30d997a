#include <algorithm>

#include "engine/physics/PhysicsInternal.hpp"
#include "engine/scene/GameObject.hpp"

namespace engine {
namespace {

// The filter every query applies: layer in the mask, triggers only when asked for.
struct QueryFilter {
    int layerMask = kAllLayers;
    bool hitTriggers = true;

    [[nodiscard]] bool accepts(b2Fixture& f) const {
        if (f.IsSensor() && !hitTriggers) return false;
        return InLayerMask(ColliderAccess::layer(*colliderOf(f)), layerMask);
    }
};

// Colliders that hold the start point, found through a tiny box around it.
class StartPointQuery : public b2QueryCallback {
  public:
    StartPointQuery(const QueryFilter& filter, b2Vec2 point, std::vector<Collider2D*>& out)
        : filter_(filter), point_(point), out_(out) {}

    bool ReportFixture(b2Fixture* fixture) override {
        if (filter_.accepts(*fixture) && fixture->TestPoint(point_))
            out_.push_back(colliderOf(*fixture));
        return true;
    }

  private:
    const QueryFilter& filter_;
    b2Vec2 point_;
    std::vector<Collider2D*>& out_;
};

// Collects the fixtures the segment enters; when `closestOnly`, clips the segment to each
// hit so Box2D only reports nearer ones afterwards.
class SegmentQuery : public b2RayCastCallback {
  public:
    SegmentQuery(const QueryFilter& filter, bool closestOnly, std::vector<RaycastHit2D>& out)
        : filter_(filter), closestOnly_(closestOnly), out_(out) {}

    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override {
        if (!filter_.accepts(*fixture)) return -1.0f;
        RaycastHit2D hit;
        hit.collider = colliderOf(*fixture);
        hit.point = fromB2(point);
        hit.normal = fromB2(normal);
        hit.fraction = fraction;
        out_.push_back(hit);
        return closestOnly_ ? fraction : 1.0f;
    }

  private:
    const QueryFilter& filter_;
    bool closestOnly_;
    std::vector<RaycastHit2D>& out_;
};

std::vector<RaycastHit2D> castSegment(b2World& world, const QueryFilter& filter,
                                      bool startInColliders, Vec2 from, Vec2 to, bool closestOnly) {
    std::vector<RaycastHit2D> hits;
    const Vec2 span = to - from;
    const float length = span.length();
    if (startInColliders) {
        std::vector<Collider2D*> holders;
        StartPointQuery query(filter, toB2(from), holders);
        b2AABB box;
        box.lowerBound = toB2(from) - b2Vec2(b2_epsilon, b2_epsilon);
        box.upperBound = toB2(from) + b2Vec2(b2_epsilon, b2_epsilon);
        world.QueryAABB(&query, box);
        const Vec2 back = length > 0.0f ? span * (-1.0f / length) : Vec2{};
        for (Collider2D* c : holders)
            hits.push_back({c, from, back, 0.0f, 0.0f});
        if (closestOnly && !hits.empty()) {
            hits.resize(1);
            return hits;
        }
    }
    // Box2D cannot cast a segment of no length; only the start point counts then.
    if (length > 0.0f) {
        const std::size_t before = hits.size();
        SegmentQuery query(filter, closestOnly, hits);
        world.RayCast(&query, toB2(from), toB2(to));
        for (std::size_t i = before; i < hits.size(); ++i)
            hits[i].distance = hits[i].fraction * length;
    }
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
        return a.fraction < b.fraction;
    });
    // A start point on an edge can be found both ways; keep the first.
    std::vector<const Collider2D*> seen;
    std::erase_if(hits, [&seen](const RaycastHit2D& h) {
        if (std::find(seen.begin(), seen.end(), h.collider) != seen.end()) return true;
        seen.push_back(h.collider);
        return false;
    });
    return hits;
}

}  // namespace

std::optional<RaycastHit2D> PhysicsWorld::Linecast(Vec2 from, Vec2 to, int layerMask) {
    SyncTransforms();
    const QueryFilter filter{layerMask, queriesHitTriggers};
    std::vector<RaycastHit2D> hits =
        castSegment(impl_->world, filter, queriesStartInColliders, from, to, true);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

bool PhysicsWorld::LinecastHits(Vec2 from, Vec2 to, int layerMask) {
    SyncTransforms();
    const b2Vec2 start = toB2(from);
    const b2Vec2 end = toB2(to);
    // As (to - from).length() > 0, without the square root.
    const Vec2 span = to - from;
    const bool segment = span.x * span.x + span.y * span.y > 0.0f;
    b2RayCastInput input;
    input.p1 = start;
    input.p2 = end;
    input.maxFraction = 1.0f;
    // Box2D keeps each shape's bounds around it wherever it stands, so a shape whose bounds
    // miss the box around the segment holds neither its start nor any point of it. The
    // margin leaves the exact tests to decide every case their rounding could.
    const b2Vec2 margin(b2_linearSlop, b2_linearSlop);
    b2AABB reach;
    reach.lowerBound = b2Min(start, end) - margin;
    reach.upperBound = b2Max(start, end) + margin;
    // The few colliders the mask lets through are tested directly: the tree walk that
    // finds the nearest costs more than testing them all when any hit will do.
    for (const Impl::CastShape& shape : impl_->castShapes(layerMask, queriesHitTriggers)) {
        b2Fixture& f = *shape.fixture;
        for (int child = 0; child < shape.children; ++child) {
            if (!b2TestOverlap(reach, f.GetAABB(child))) continue;
            if (queriesStartInColliders && f.TestPoint(start)) return true;
            b2RayCastOutput out;
            if (segment && f.RayCast(&out, input, child)) return true;
        }
    }
    return false;
}

const std::vector<PhysicsWorld::Impl::CastShape>& PhysicsWorld::Impl::castShapes(int layerMask,
                                                                                 bool hitTriggers) {
    for (CastSet& set : castSets) {
        if (set.layerMask != layerMask || set.hitTriggers != hitTriggers) continue;
        if (set.madeAt != colliderChanges) fillCastSet(set);
        return set.shapes;
    }
    return addCastSet(layerMask, hitTriggers).shapes;
}

PhysicsWorld::Impl::CastSet& PhysicsWorld::Impl::addCastSet(int layerMask, bool hitTriggers) {
    // Beyond this many masks the oldest list makes room.
    constexpr std::size_t kKeptMasks = 8;
    if (castSets.size() == kKeptMasks) castSets.erase(castSets.begin());
    CastSet& set = castSets.emplace_back(CastSet{layerMask, hitTriggers, 0, {}});
    fillCastSet(set);
    return set;
}

void PhysicsWorld::Impl::fillCastSet(CastSet& set) {
    set.madeAt = colliderChanges;
    set.shapes.clear();
    const QueryFilter wants{set.layerMask, set.hitTriggers};
    const auto wanted = static_cast<std::uint32_t>(set.layerMask);
    for (b2Body* body : live) {
        if ((linkOf(*body)->colliderLayers & wanted) == 0) continue;
        for (b2Fixture* f = body->GetFixtureList(); f != nullptr; f = f->GetNext()) {
            if (wants.accepts(*f)) set.shapes.push_back({f, f->GetShape()->GetChildCount()});
        }
    }
}

std::vector<RaycastHit2D> PhysicsWorld::LinecastAll(Vec2 from, Vec2 to, int layerMask) {
    SyncTransforms();
    const QueryFilter filter{layerMask, queriesHitTriggers};
    return castSegment(impl_->world, filter, queriesStartInColliders, from, to, false);
}

}  // namespace engine
