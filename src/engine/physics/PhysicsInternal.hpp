#pragma once

// Box2D-facing pieces shared by the files of this folder; nothing outside includes it.

#include <box2d/box2d.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <vector>

#include "engine/math/Vec.hpp"
#include "engine/physics/BodyLink.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/LayerMask.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/Transform.hpp"

namespace engine {

inline b2Vec2 toB2(Vec2 v) {
    return {v.x, v.y};
}
inline Vec2 fromB2(const b2Vec2& v) {
    return {v.x, v.y};
}
inline float toRadians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180.0f;
}
inline float toDegrees(float radians) {
    return radians * 180.0f / std::numbers::pi_v<float>;
}

inline BodyLink* linkOf(b2Body& body) {
    return reinterpret_cast<BodyLink*>(body.GetUserData().pointer);  // NOLINT
}
inline Collider2D* colliderOf(b2Fixture& fixture) {
    return reinterpret_cast<Collider2D*>(fixture.GetUserData().pointer);  // NOLINT
}

// Puts `body` at the object's world `position` and `rotation` and remembers both poses.
inline void placeAt(b2Body& body, BodyLink& link, Vec2 position, float rotation) {
    link.syncedPosition = position;
    link.syncedRotation = rotation;
    body.SetTransform(toB2(position), toRadians(rotation));
    link.bodyPosition = fromB2(body.GetPosition());
    link.bodyAngle = body.GetAngle();
}

// Puts `body` where its object now stands and remembers both poses.
inline void placeAtObject(b2Body& body, BodyLink& link) {
    const Transform::Pose& pose = link.transform->pose();
    placeAt(body, link, pose.position.xy(), pose.rotation);
}

// The collider state the world's machinery reads.
struct ColliderAccess {
    static std::uint32_t id(const Collider2D& c) { return c.id_; }
    static std::uint32_t generation(const Collider2D& c) { return c.generation_; }
    static std::uint32_t shapeStamp(const Collider2D& c) { return c.shapeStamp_; }
    static int layer(const Collider2D& c) { return c.layer_; }
    static const b2Fixture* fixture(const Collider2D& c) { return c.fixture_; }
};

// Which layers meet which: one mask of partner layers per layer, kept symmetric.
class LayerMatrix {
  public:
    LayerMatrix() { partners_.fill(~std::uint32_t{0}); }
    [[nodiscard]] bool collide(int a, int b) const {
        return ((partners_[index(a)] >> index(b)) & 1U) != 0;
    }
    void set(int a, int b, bool on) {
        const std::uint32_t bitA = std::uint32_t{1} << index(a);
        const std::uint32_t bitB = std::uint32_t{1} << index(b);
        partners_[index(a)] = on ? (partners_[index(a)] | bitB) : (partners_[index(a)] & ~bitB);
        partners_[index(b)] = on ? (partners_[index(b)] | bitA) : (partners_[index(b)] & ~bitA);
    }
    // Layers outside 0..31 count as layer 0, for contacts and casts alike.
    static int index(int layer) { return (layer >= 0 && layer < kLayerCount) ? layer : 0; }

  private:
    std::array<std::uint32_t, kLayerCount> partners_{};
};

// A contact that began during a step, held until the step is over. The generations tell
// whether either collider left the world (and maybe came back) since.
struct PendingContact {
    Ref<Collider2D> a;
    Ref<Collider2D> b;
    std::uint32_t generationA = 0;
    std::uint32_t generationB = 0;
    bool trigger = false;
};

PendingContact makePending(Collider2D& a, Collider2D& b, bool trigger);

// What b2TestOverlap says of the first child of each shape at these poses. Plain geometry
// answers for polygons and circles unless they are within a hair of touching, when Box2D's
// own distance query does.
bool shapesOverlap(const b2Shape& a, const b2Transform& xfA, const b2Shape& b,
                   const b2Transform& xfB);

// Contacts that Box2D does not make: every pair with a trigger in it, and solid pairs of
// a kinematic body with a static or kinematic one. A scan after each step finds the pairs
// that overlap now and reports those that did not at the previous scan.
class OverlapTracker {
  public:
    // `live`: the bodies switched on, in the world's order; `colliderChanges`: the world's
    // count of changes to them, their shapes and types.
    void Scan(b2World& world, const std::vector<b2Body*>& live, std::uint64_t colliderChanges,
              const LayerMatrix& layers, std::vector<PendingContact>& began);
    // Drops every pair of collider `id`, so its next overlap counts as a new one.
    void Forget(std::uint32_t id);

  private:
    // A shape the scan starts from, with its bounds at the pose and outline it had when
    // they were last worked out.
    struct Scanned {
        b2Fixture* fixture;
        b2AABB box;
        b2Transform pose;
        std::uint32_t shapeStamp;
        bool boxed;
    };
    // A pair that began, held until the scanned shape's pairs are all known.
    struct Fresh {
        b2Fixture* other;
        bool trigger;
    };
    // The outcome of the exact test of a scanned collider against another, with what it
    // was worked out from: the same shapes at the same poses give the same answer, and
    // most pairs (the removers and the ground, say) stand still for many steps.
    struct Tested {
        std::uint64_t key;  // scanned collider's id high, the other's low
        std::uint32_t shapeStamp;
        std::uint32_t otherShapeStamp;
        b2Transform pose;
        b2Transform otherPose;
        bool overlap;
    };

    // Lists the scanned shapes and the broad phase's proxies afresh.
    void relist(const std::vector<b2Body*>& live);
    // Finds what `s` overlaps now among the proxies whose bounds meet its box, as a query
    // of the broad phase's tree would (which it makes only to tell the order of two or more
    // pairs that begin together), and reports the pairs that began.
    void scan(b2World& world, Scanned& s, const LayerMatrix& layers,
              std::vector<PendingContact>& began);
    // Whether the shapes of `f` and `g` overlap, from the last scan's tests when it made
    // the same one.
    bool overlaps(b2Fixture& f, b2Fixture& g);

    // Pair keys; the few pairs of a scan fit flat vectors that keep their memory.
    std::vector<std::uint64_t> overlapping_;  // sorted
    std::vector<std::uint64_t> next_;
    std::vector<Fresh> fresh_;
    std::vector<b2Fixture*> candidates_;
    // The triggers and kinematic bodies' shapes a scan starts from, in the world's order,
    // and the proxies of all shapes, as they stood at a count of the world's collider
    // changes. Testing a box against each proxy's bounds costs less than walking the tree
    // with it: the world holds a few dozen proxies at most.
    std::vector<Scanned> scanned_;
    std::vector<const b2FixtureProxy*> proxies_;
    std::uint64_t scannedAt_ = ~std::uint64_t{0};
    // The tests of the last scan, sorted by key, and those of the scan under way.
    std::vector<Tested> tested_;
    std::vector<Tested> nextTested_;
};

// Collects Box2D's solid begin-contacts; game code runs only after the step.
class BeginContactCollector : public b2ContactListener {
  public:
    explicit BeginContactCollector(std::vector<PendingContact>& out) : out_(out) {}
    void BeginContact(b2Contact* contact) override;

  private:
    std::vector<PendingContact>& out_;
};

// Lets Box2D build solid contacts only between layers that meet. Triggers never get a
// Box2D contact: the overlap tracker reports them, whatever the bodies.
class LayerContactFilter : public b2ContactFilter {
  public:
    explicit LayerContactFilter(const LayerMatrix& layers) : layers_(layers) {}
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

  private:
    const LayerMatrix& layers_;
};

struct PhysicsWorld::Impl {
    Impl();

    // Bodies come and go, and switch on and off, only through these, so `live` stays true.
    b2Body* createBody(b2BodyDef& def, BodyLink& link);
    void destroyBody(b2Body& body);
    void setEnabled(b2Body& body, bool on);
    // Bodies or shapes came, went or switched: the line casts' lists and the overlap scan's
    // are made again.
    void noteBodiesChanged() { ++colliderChanges; }
    // Lists a body that came or came back with the moved ones: its object may have moved,
    // turned, grown or changed layer while it was away, and the next sync sees to it.
    void listMoved(BodyLink& link) {
        if (link.listed) return;
        link.listed = true;
        moved.push_back(&link);
    }
    // A shape a line cast may meet and its number of children, each with bounds of its own.
    struct CastShape {
        b2Fixture* fixture;
        int children;
    };
    // The shapes of switched-on bodies that a line cast with this mask may meet, in the
    // world's order.
    const std::vector<CastShape>& castShapes(int layerMask, bool hitTriggers);

    b2World world;
    LayerMatrix layers;
    std::vector<PendingContact> began;
    BeginContactCollector collector{began};
    LayerContactFilter filter{layers};
    OverlapTracker overlaps;
    std::uint32_t nextColliderId = 1;

    // A body moved by MovePosition this frame and the velocity it gets back after.
    struct Move {
        Rigidbody2D* body;
        b2Vec2 keptVelocity;
    };
    // Kept between frames so stepping does not allocate.
    std::vector<Move> moves;
    // Whether any body was ever asked to MovePosition: until then stepping need not look
    // for moves. It stays set, as a body switched off keeps its move until it is back.
    bool movesAsked = false;
    // Whether a force was added since Box2D last cleared them: without one there is
    // nothing to clear, and clearing walks every body, pooled ones too.
    bool forcesAdded = false;
    // Box2D's own measure of its steps, in seconds.
    double box2dStepSeconds = 0.0;
    // The bodies switched on, in the order of the world's body list: the per-frame loops
    // skip the many that pools keep switched off.
    std::vector<b2Body*> live;
    std::uint64_t nextBodySerial = 1;
    // The bodies whose transforms may have moved since the last sync, in no order, and those
    // that came or came back since: no other body can have anything to sync.
    std::vector<PoseFollower*> moved;
    // Counts the changes that decide what a line cast may meet and where the overlap scan
    // starts from: bodies and shapes that came, went or switched, colliders that changed
    // layer or trigger flag, bodies that changed type.
    std::uint64_t colliderChanges = 0;
    // What casts with one mask may meet, as it stood at a count of colliderChanges; the game
    // casts with a few masks only.
    struct CastSet {
        int layerMask = 0;
        bool hitTriggers = true;
        std::uint64_t madeAt = 0;
        std::vector<CastShape> shapes;
    };
    std::vector<CastSet> castSets;
    // Keeps a list for a mask not seen yet, filled.
    CastSet& addCastSet(int layerMask, bool hitTriggers);
    // Lists what casts with the set's mask may meet now.
    void fillCastSet(CastSet& set);
};

}  // namespace engine
