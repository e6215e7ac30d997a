#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/Pool.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "support/EngineFixture.hpp"

namespace {

using engine::BoxCollider2D;
using engine::CircleCollider2D;
using engine::Collider2D;
using engine::GameObject;
using engine::RigidbodyType2D;
using engine::Vec2;
using engine::Vec3;

// Writes down every contact its object hears of, by the other object's name.
class Recorder : public engine::Component {
  public:
    std::vector<std::string> triggers;
    std::vector<std::string> collisions;

    void OnTriggerEnter2D(Collider2D& other) override {
        triggers.push_back(other.gameObject().name);
    }
    void OnCollisionEnter2D(Collider2D& other) override {
        collisions.push_back(other.gameObject().name);
    }
};

using Names = std::vector<std::string>;

class PhysicsTest : public delve::testing::EngineFixture {
  protected:
    engine::PhysicsWorld& world() { return scene().system<engine::PhysicsWorld>(); }

    // A recorded box collider; `body` adds a rigidbody of that type.
    GameObject& box(const std::string& name, Vec2 at, Vec2 size = {1.0f, 1.0f},
                    bool trigger = false, std::optional<RigidbodyType2D> body = std::nullopt) {
        GameObject& obj = scene().CreateObject(name);
        obj.transform().setLocalPosition(Vec3(at));
        obj.AddComponent<BoxCollider2D>(size).setTrigger(trigger);
        if (body) obj.AddComponent<engine::Rigidbody2D>(*body);
        obj.AddComponent<Recorder>();
        return obj;
    }
    static Recorder& rec(GameObject& obj) { return *obj.GetComponent<Recorder>(); }

    // A change to a box standing just beside a still trigger.
    using BlockChange = std::pair<const char*, void (*)(GameObject&)>;
    // Each change, made to a box 0.05 beside a still trigger that has not heard it, must
    // have the trigger hear the box on the next step; each change gets its own pair.
    void ExpectStillTriggerHearsBlockAfter(const std::vector<BlockChange>& changes) {
        float y = 0.0f;
        for (const auto& [what, change] : changes) {
            SCOPED_TRACE(what);
            GameObject& zone = box("zone", {0.0f, y}, {1.0f, 1.0f}, true);
            GameObject& block = box("block", {1.05f, y}, {1.0f, 1.0f});
            step(3);
            EXPECT_TRUE(rec(zone).triggers.empty());
            change(block);
            step();
            EXPECT_EQ(rec(zone).triggers, Names{"block"});
            y += 10.0f;
        }
    }
    static float y(GameObject& obj) { return obj.transform().position().y; }
};

TEST_F(PhysicsTest, SolidFallOntoGroundIsOneCollisionForBothAndTheTransformFollows) {
    GameObject& ground = box("ground", {0.0f, 0.0f}, {10.0f, 1.0f});
    GameObject& crate = box("crate", {0.0f, 3.0f}, {1.0f, 1.0f}, false, RigidbodyType2D::Dynamic);
    step(60);
    EXPECT_EQ(rec(crate).collisions, Names{"ground"});
    EXPECT_EQ(rec(ground).collisions, Names{"crate"});
    EXPECT_TRUE(rec(crate).triggers.empty());
    EXPECT_NEAR(y(crate), 1.0f, 0.05f);
    EXPECT_NEAR(crate.GetComponent<engine::Rigidbody2D>()->velocity().y, 0.0f, 0.01f);
}

// Moved by code into a solid, the way the hero walks into the exit or a coin at rest.
struct KinematicCase {
    const char* name;
    std::optional<RigidbodyType2D> target;
    Names targetHears;
};

class KinematicWalk : public PhysicsTest, public ::testing::WithParamInterface<KinematicCase> {};

TEST_P(KinematicWalk, ReportsOneCollisionToBothSides) {
    box("ground", {0.0f, -1.0f}, {20.0f, 1.0f});
    GameObject& target = box("target", {0.0f, 0.0f}, {1.0f, 1.0f}, false, GetParam().target);
    // Long enough for a resting dynamic body to fall asleep.
    step(60);
    GameObject& walker =
        box("walker", {-3.0f, 0.1f}, {1.0f, 1.0f}, false, RigidbodyType2D::Kinematic);
    for (int i = 0; i < 40 && rec(walker).collisions.empty(); ++i) {
        walker.transform().setLocalPosition(walker.transform().localPosition() +
                                            Vec3(0.1f, 0.0f, 0.0f));
        step();
    }
    step(10);
    EXPECT_EQ(rec(walker).collisions, Names{"target"});
    EXPECT_EQ(rec(target).collisions, GetParam().targetHears);
}

INSTANTIATE_TEST_SUITE_P(Targets, KinematicWalk,
                         ::testing::Values(KinematicCase{"LoneCollider", std::nullopt, {"walker"}},
                                           KinematicCase{"SleepingDynamic",
                                                         RigidbodyType2D::Dynamic,
                                                         {"ground", "walker"}}),
                         [](const auto& p) { return std::string(p.param.name); });

// A pooled shot meeting the kinematic hero: a lone trigger (an enemy's projectile) or a
// solid dynamic body without gravity (a pickup).
class PooledEntry : public PhysicsTest, public ::testing::WithParamInterface<bool> {
  protected:
    static const Names& heard(const Recorder& r) { return GetParam() ? r.triggers : r.collisions; }
};

TEST_P(PooledEntry, IsReportedOncePerEntryAlsoAfterPoolReuse) {
    const bool trigger = GetParam();
    GameObject& hero = box("hero", {0.0f, 0.0f}, {1.0f, 1.0f}, false, RigidbodyType2D::Kinematic);
    engine::Prefab shot("shot", [trigger](GameObject& o) {
        o.AddComponent<BoxCollider2D>(Vec2{0.3f, 0.3f}).setTrigger(trigger);
        if (!trigger) o.AddComponent<engine::Rigidbody2D>().setGravityScale(0.0f);
        o.AddComponent<Recorder>();
    });
    delve::Pool<Recorder> pool(nullptr, shot);

    Recorder* first = pool.Get();
    first->transform().setLocalPosition(Vec3(0.2f, 0.0f));
    step(10);
    EXPECT_EQ(heard(*first), Names{"hero"});
    EXPECT_EQ(heard(rec(hero)), Names{"shot"});
    EXPECT_EQ(first->triggers.size() + first->collisions.size(), 1U);

    // Back to the pool while overlapping, out again at once and placed far away: the old
    // overlap must not come back as a contact.
    pool.PushToPool(first);
    Recorder* again = pool.Get();
    ASSERT_EQ(again, first);
    again->transform().setLocalPosition(Vec3(5.0f, 0.0f));
    step(5);
    EXPECT_EQ(heard(*again), Names{"hero"});
    EXPECT_EQ(heard(rec(hero)), Names{"shot"});

    // Coming back into the hero is a fresh entry.
    again->transform().setLocalPosition(Vec3(0.3f, 0.0f));
    step(5);
    EXPECT_EQ(heard(*again), (Names{"hero", "hero"}));
    EXPECT_EQ(heard(rec(hero)), (Names{"shot", "shot"}));

    // Reused at once, still overlapping: that too is a fresh entry.
    pool.PushToPool(again);
    ASSERT_EQ(pool.Get(), again);
    again->transform().setLocalPosition(Vec3(0.3f, 0.0f));
    step(3);
    EXPECT_EQ(heard(rec(hero)), (Names{"shot", "shot", "shot"}));
}

INSTANTIATE_TEST_SUITE_P(Shots, PooledEntry, ::testing::Values(true, false),
                         [](const auto& p) { return p.param ? "Trigger" : "Solid"; });

// The swing effect: a trigger under the walking hero, without a body of its own or on a
// kinematic one; the enemy is a lone collider.
class ChildTrigger : public PhysicsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ChildTrigger, FollowsItsMovingParentAndStaysPutOnIt) {
    GameObject& hero = scene().CreateObject("hero");
    hero.transform().setLocalPosition(Vec3(-2.8f, 0.0f));
    std::optional<RigidbodyType2D> body;
    if (GetParam()) body = RigidbodyType2D::Kinematic;
    GameObject& swing = box("swing", {0.0f, 0.0f}, {0.4f, 0.4f}, true, body);
    swing.SetParent(&hero);
    swing.transform().setLocalPosition(Vec3(0.4f, 0.2f, -0.1f));
    GameObject& enemy = box("enemy", {3.0f, 0.0f}, {0.5f, 0.5f});
    step(5);
    EXPECT_TRUE(rec(enemy).triggers.empty());
    for (int i = 0; i < 180; ++i) {
        hero.transform().setLocalPosition(hero.transform().localPosition() +
                                          Vec3(1.0f / 30.0f, 0.0f, 0.0f));
        step();
    }
    EXPECT_EQ(rec(swing).triggers, Names{"enemy"});
    EXPECT_EQ(rec(enemy).triggers, Names{"swing"});
    EXPECT_EQ(swing.transform().localPosition(), Vec3(0.4f, 0.2f, -0.1f));
}

INSTANTIATE_TEST_SUITE_P(Bodies, ChildTrigger, ::testing::Values(false, true),
                         [](const auto& p) { return p.param ? "Kinematic" : "Lone"; });

TEST_F(PhysicsTest, LinecastSeesOnlyTheLayersOfItsMask) {
    GameObject& near = box("near", {1.0f, 0.0f}, {0.5f, 0.5f});
    near.setLayer(8);
    GameObject& far = box("far", {3.0f, 0.0f}, {0.5f, 0.5f}, true);
    far.setLayer(9);
    const Vec2 from{0.0f, 0.0f};
    const Vec2 to{5.0f, 0.0f};

    struct Case {
        int mask;
        const char* expected;
    };
    for (const Case& c : {Case{engine::LayerBit(9), "far"}, Case{engine::LayerBit(8), "near"},
                          Case{engine::LayerBit(8) | engine::LayerBit(9), "near"},
                          Case{engine::LayerBit(3), nullptr}}) {
        SCOPED_TRACE(c.mask);
        const auto hit = world().Linecast(from, to, c.mask);
        if (c.expected == nullptr) {
            EXPECT_FALSE(hit.has_value());
            continue;
        }
        ASSERT_TRUE(hit.has_value());
        EXPECT_EQ(hit->collider->gameObject().name, c.expected);
    }

    const auto hit = world().Linecast(from, to, engine::LayerBit(9));
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.x, 2.75f, 0.02f);
    EXPECT_NEAR(hit->fraction, 0.55f, 0.01f);
    EXPECT_NEAR(hit->distance, 2.75f, 0.02f);
    EXPECT_NEAR(hit->normal.x, -1.0f, 1e-4f);

    const auto all = world().LinecastAll(from, to);
    ASSERT_EQ(all.size(), 2U);
    EXPECT_EQ(all[0].collider->gameObject().name, "near");
    EXPECT_EQ(all[1].collider->gameObject().name, "far");

    world().queriesHitTriggers = false;
    EXPECT_FALSE(world().Linecast(from, to, engine::LayerBit(9)));
}

TEST_F(PhysicsTest, LinecastStartingInsideAColliderHitsItAtTheStart) {
    box("holder", {0.0f, 0.0f}, {1.0f, 1.0f});
    box("beyond", {3.0f, 0.0f}, {1.0f, 1.0f}).setLayer(4);
    const auto hit = world().Linecast({0.1f, 0.0f}, {4.0f, 0.0f});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->gameObject().name, "holder");
    EXPECT_EQ(hit->fraction, 0.0f);
    EXPECT_NEAR(hit->normal.x, -1.0f, 1e-5f);
    // The start counts only for colliders on the mask's layers.
    const auto masked = world().Linecast({0.1f, 0.0f}, {4.0f, 0.0f}, engine::LayerBit(4));
    ASSERT_TRUE(masked);
    EXPECT_EQ(masked->collider->gameObject().name, "beyond");
    // A line of no length is a point test.
    const auto point = world().Linecast({0.1f, 0.0f}, {0.1f, 0.0f});
    ASSERT_TRUE(point);
    EXPECT_EQ(point->collider->gameObject().name, "holder");
    EXPECT_FALSE(world().Linecast({1.5f, 0.0f}, {1.5f, 0.0f}));

    world().queriesStartInColliders = false;
    const auto from = world().Linecast({0.1f, 0.0f}, {4.0f, 0.0f});
    ASSERT_TRUE(from);
    EXPECT_EQ(from->collider->gameObject().name, "beyond");
}

TEST_F(PhysicsTest, LinecastFindsAnObjectWhereCodePutItInTheSameFrame) {
    GameObject& enemy = box("enemy", {10.0f, 0.0f}, {0.5f, 0.5f});
    step();
    enemy.transform().setLocalPosition(Vec3(1.0f, 0.0f));
    const auto hit = world().Linecast({0.0f, 0.0f}, {2.0f, 0.0f});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->gameObject().name, "enemy");
    EXPECT_FALSE(world().Linecast({9.0f, 0.0f}, {11.0f, 0.0f}));
}

// Changes that reach a body without its own transform being set; the next cast must see
// each of them even though nothing else moved since the last one.
struct UnmovedChange {
    const char* name;
    void (*change)(GameObject& holder, GameObject& target);
    Vec2 from;
    Vec2 to;
    int mask;
};

class CastAfterChange : public PhysicsTest, public ::testing::WithParamInterface<UnmovedChange> {};

TEST_P(CastAfterChange, SeesTheChange) {
    const UnmovedChange& c = GetParam();
    GameObject& holder = scene().CreateObject("holder");
    holder.transform().setLocalPosition(Vec3(9.0f, 0.0f));
    GameObject& target = box("target", {1.0f, 0.0f}, {0.5f, 0.5f});
    target.SetParent(&holder);
    step();
    EXPECT_FALSE(world().Linecast(c.from, c.to, c.mask));
    c.change(holder, target);
    const auto hit = world().Linecast(c.from, c.to, c.mask);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->gameObject().name, "target");
}

INSTANTIATE_TEST_SUITE_P(
    Changes, CastAfterChange,
    ::testing::Values(UnmovedChange{"ParentMoved",
                                    [](GameObject& h, GameObject&) {
                                        h.transform().setLocalPosition({});
                                    },
                                    {0.0f, 0.0f},
                                    {2.0f, 0.0f},
                                    engine::kAllLayers},
                      UnmovedChange{"Reparented",
                                    [](GameObject&, GameObject& obj) { obj.SetParent(nullptr); },
                                    {0.0f, 0.0f},
                                    {2.0f, 0.0f},
                                    engine::kAllLayers},
                      UnmovedChange{"ParentScaled",
                                    [](GameObject& h, GameObject&) {
                                        h.transform().setLocalScale({3.0f, 3.0f, 1.0f});
                                    },
                                    {11.0f, 0.0f},
                                    {13.0f, 0.0f},
                                    engine::kAllLayers},
                      UnmovedChange{"LayerChanged",
                                    [](GameObject&, GameObject& obj) { obj.setLayer(6); },
                                    {9.0f, 0.0f},
                                    {11.0f, 0.0f},
                                    engine::LayerBit(6)}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(PhysicsTest, LinecastHitsAnswersAsLinecastWouldWithoutLookingForTheNearest) {
    box("holder", {0.0f, 0.0f}, {1.0f, 1.0f}).setLayer(3);
    GameObject& wall = box("wall", {3.0f, 0.0f}, {0.5f, 2.0f});
    wall.setLayer(4);
    box("ghost", {6.0f, 0.0f}, {0.5f, 2.0f}, true).setLayer(5);
    GameObject& pooled = box("pooled", {9.0f, 0.0f}, {0.5f, 2.0f});
    pooled.setLayer(6);
    pooled.SetActive(false);
    GameObject& mover = box("mover", {20.0f, 0.0f}, {0.5f, 0.5f});
    mover.setLayer(7);
    step();
    // Moved by code after the step: both casts must find it where it now stands.
    mover.transform().setLocalPosition(Vec3(12.0f, 0.0f));

    struct Case {
        const char* name;
        Vec2 from;
        Vec2 to;
        int mask;
    };
    const int all = engine::kAllLayers;
    for (const bool triggers : {true, false}) {
        for (const bool startInside : {true, false}) {
            world().queriesHitTriggers = triggers;
            world().queriesStartInColliders = startInside;
            for (const Case& c : {
                     Case{"through the wall", {1.5f, 0.0f}, {5.0f, 0.0f}, all},
                     Case{"short of the wall", {1.5f, 0.0f}, {2.5f, 0.0f}, all},
                     Case{"wall masked out", {1.5f, 0.0f}, {5.0f, 0.0f}, engine::LayerBit(3)},
                     Case{"from inside the holder", {0.1f, 0.0f}, {0.2f, 0.0f}, all},
                     Case{"a point inside", {0.1f, 0.0f}, {0.1f, 0.0f}, engine::LayerBit(3)},
                     Case{"a point outside", {1.5f, 0.0f}, {1.5f, 0.0f}, all},
                     Case{"only the trigger", {4.0f, 0.0f}, {7.0f, 0.0f}, engine::LayerBit(5)},
                     Case{"only the pooled body", {8.0f, 0.0f}, {10.0f, 0.0f}, all},
                     Case{"where code moved it", {11.0f, 0.0f}, {13.0f, 0.0f}, all},
                     Case{"where it stood", {19.0f, 0.0f}, {21.0f, 0.0f}, all},
                 }) {
                SCOPED_TRACE(std::string(c.name) + (triggers ? ", triggers" : "") +
                             (startInside ? ", start inside" : ""));
                EXPECT_EQ(world().LinecastHits(c.from, c.to, c.mask),
                          world().Linecast(c.from, c.to, c.mask).has_value());
            }
        }
    }
    EXPECT_TRUE(world().LinecastHits({11.0f, 0.0f}, {13.0f, 0.0f}));
    EXPECT_FALSE(world().LinecastHits({8.0f, 0.0f}, {10.0f, 0.0f}));
    // A collider whose object changed layer is found on the new one only.
    wall.setLayer(9);
    EXPECT_TRUE(world().LinecastHits({1.5f, 0.0f}, {5.0f, 0.0f}, engine::LayerBit(9)));
    EXPECT_FALSE(world().LinecastHits({1.5f, 0.0f}, {5.0f, 0.0f}, engine::LayerBit(4)));
}

// Casts with one mask remember what they may meet; each change below decides that anew.
TEST_F(PhysicsTest, LinecastHitsSeesWhatCameWentOrChangedSinceTheLastCast) {
    world().queriesHitTriggers = false;
    GameObject& target = box("target", {0.0f, 0.0f});
    GameObject& other = scene().CreateObject("other");
    other.setLayer(5);
    const int mask = engine::LayerBit(5);
    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"on another layer", [] {}},
        {"moved onto the layer", [&] { target.setLayer(5); }},
        {"object switched off", [&] { target.SetActive(false); }},
        {"object back", [&] { target.SetActive(true); }},
        {"turned trigger", [&] { target.GetComponent<BoxCollider2D>()->setTrigger(true); }},
        {"solid again", [&] { target.GetComponent<BoxCollider2D>()->setTrigger(false); }},
        {"collider switched off", [&] { target.GetComponent<BoxCollider2D>()->setEnabled(false); }},
        {"a collider added elsewhere", [&] { other.AddComponent<BoxCollider2D>(); }},
        {"that one destroyed", [&] { scene().Destroy(*other.GetComponent<BoxCollider2D>()); }},
    };
    const std::vector<bool> hits = {false, true, false, true, false, true, false, true, false};
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(steps[i].first);
        steps[i].second();
        EXPECT_EQ(world().LinecastHits({-2.0f, 0.0f}, {2.0f, 0.0f}, mask), hits[i]);
        EXPECT_EQ(world().Linecast({-2.0f, 0.0f}, {2.0f, 0.0f}, mask).has_value(), hits[i]);
    }
}

TEST_F(PhysicsTest, ShapeFollowsTheObjectsRotationAndScale) {
    // A flat plank at the origin; the line at height 0.8 misses it until it turns upright
    // or grows tall.
    struct Case {
        float rotation;
        Vec3 scale;
        bool hit;
    };
    GameObject& plank = box("plank", {0.0f, 0.0f}, {2.0f, 0.2f});
    for (const Case& c :
         {Case{0.0f, Vec3::one(), false}, Case{90.0f, Vec3::one(), true},
          Case{0.0f, Vec3(1.0f, 9.0f, 1.0f), true}, Case{0.0f, Vec3(1.0f, 1.0f, 1.0f), false}}) {
        SCOPED_TRACE(c.rotation);
        SCOPED_TRACE(c.scale.y);
        plank.transform().setLocalRotation(c.rotation);
        plank.transform().setLocalScale(c.scale);
        EXPECT_EQ(world().Linecast({-2.0f, 0.8f}, {2.0f, 0.8f}).has_value(), c.hit);
    }
}

// The yes-or-no cast skips shapes by their bounds: each change below brings a plank that
// stood above the line onto it, so bounds from before the change would miss it.
TEST_F(PhysicsTest, LinecastHitsFindsShapesWhereTheirLastChangeLeftThem) {
    struct Case {
        const char* name;
        bool circle;
        bool falls;
        std::function<void(GameObject&)> change;
    };
    for (const Case& c : {
             Case{"fell in the step", false, true, [this](GameObject&) { step(60); }},
             Case{"resized", false, false,
                  [](GameObject& o) {
                      o.GetComponent<BoxCollider2D>()->setSize({0.4f, 3.0f});
                  }},
             Case{"offset", false, false,
                  [](GameObject& o) {
                      o.GetComponent<BoxCollider2D>()->setOffset({0.0f, -1.2f});
                  }},
             Case{"turned", false, false,
                  [](GameObject& o) { o.transform().setLocalRotation(90.0f); }},
             Case{"circle grown", true, false,
                  [](GameObject& o) { o.GetComponent<CircleCollider2D>()->setRadius(1.6f); }},
         }) {
        SCOPED_TRACE(c.name);
        GameObject& ground = box("ground", {0.0f, 0.3f}, {4.0f, 0.2f});
        GameObject& plank = scene().CreateObject("plank");
        plank.transform().setLocalPosition(Vec3(0.0f, 1.8f, 0.0f));
        if (c.circle) {
            plank.AddComponent<CircleCollider2D>(0.2f);
        } else {
            plank.AddComponent<BoxCollider2D>(Vec2{3.0f, 0.4f});
        }
        if (c.falls) plank.AddComponent<engine::Rigidbody2D>(RigidbodyType2D::Dynamic);
        const Vec2 left{-1.0f, 0.6f};
        const Vec2 right{1.0f, 0.6f};
        EXPECT_FALSE(world().LinecastHits(left, right));
        c.change(plank);
        EXPECT_TRUE(world().LinecastHits(left, right));
        EXPECT_TRUE(world().LinecastHits(right, left));
        EXPECT_TRUE(world().LinecastHits({0.0f, 0.6f}, {0.0f, 0.6f}));
        scene().Destroy(plank);
        scene().Destroy(ground);
        step();
    }
}

// A trigger and a box that both stand still, apart until the box's shape grows into the
// trigger: the overlap found apart before must not be taken for the new shape's.
TEST_F(PhysicsTest, ShapeThatGrowsIntoAStillTriggerIsReported) {
    const std::vector<BlockChange> growths = {
        {"size",
         [](GameObject& o) {
             o.GetComponent<BoxCollider2D>()->setSize({1.6f, 1.0f});
         }},
        {"offset",
         [](GameObject& o) {
             o.GetComponent<BoxCollider2D>()->setOffset({-0.3f, 0.0f});
         }},
        {"scale",
         [](GameObject& o) {
             o.transform().setLocalScale({1.6f, 1.0f, 1.0f});
         }},
    };
    ExpectStillTriggerHearsBlockAfter(growths);
}

// The same with a box moved, by the step or by code, from just inside the margin Box2D keeps
// around it to across the trigger's edge: only its tight bounds tell it was apart before.
TEST_F(PhysicsTest, ShapeMovedFromNearIntoAStillTriggerIsReported) {
    const std::vector<BlockChange> moves = {
        {"dynamic",
         [](GameObject& o) {
             auto& rb = o.AddComponent<engine::Rigidbody2D>(RigidbodyType2D::Dynamic);
             rb.setGravityScale(0.0f);
             rb.setVelocity({-6.0f, 0.0f});
         }},
        {"kinematic",
         [](GameObject& o) {
             o.AddComponent<engine::Rigidbody2D>(RigidbodyType2D::Kinematic)
                 .setVelocity({-6.0f, 0.0f});
         }},
        {"moved",
         [](GameObject& o) {
             o.AddComponent<engine::Rigidbody2D>(RigidbodyType2D::Kinematic)
                 .MovePosition(o.transform().position().xy() - Vec2{0.3f, 0.0f});
         }},
        {"placed",
         [](GameObject& o) {
             o.transform().setLocalPosition(o.transform().localPosition() - Vec3(0.3f, 0.0f));
         }},
    };
    ExpectStillTriggerHearsBlockAfter(moves);
}

// Where shapes all but touch: a box's skin is 0.01 thick and a circle is all skin, and
// shapes meet when their skins do. Gaps a little either side of that, faces and corners.
TEST_F(PhysicsTest, ShapesMeetWhenTheirSkinsTouch) {
    struct Case {
        const char* name;
        bool zoneCircle;
        bool blockCircle;
        float gap;  // between the cores along the line from the zone's centre to the block's
        bool diagonal;
        float turn;
        bool meets;
    };
    const float half = 0.5f;
    const float halfDiagonal = std::sqrt(0.5f);
    float y = 0.0f;
    for (const Case& c : {Case{"faces apart", false, false, 0.025f, false, 0.0f, false},
                          Case{"faces in the skins", false, false, 0.015f, false, 0.0f, true},
                          Case{"faces crossed", false, false, -0.01f, false, 0.0f, true},
                          Case{"corner apart", false, false, 0.03f, false, 45.0f, false},
                          Case{"corner in the skins", false, false, 0.01f, false, 45.0f, true},
                          Case{"corners apart", false, false, 0.025f, true, 0.0f, false},
                          Case{"corners in the skins", false, false, 0.015f, true, 0.0f, true},
                          Case{"circle off a face", false, true, 0.015f, false, 0.0f, false},
                          Case{"circle on a face", false, true, 0.005f, false, 0.0f, true},
                          Case{"circle off a corner", false, true, 0.015f, true, 0.0f, false},
                          Case{"circle on a corner", false, true, 0.005f, true, 0.0f, true},
                          Case{"box off a circle", true, false, 0.015f, false, 0.0f, false},
                          Case{"box on a circle", true, false, 0.005f, false, 0.0f, true},
                          Case{"circles apart", true, true, 0.002f, false, 0.0f, false},
                          Case{"circles crossed", true, true, -0.002f, false, 0.0f, true}}) {
        SCOPED_TRACE(c.name);
        GameObject& zone = scene().CreateObject("zone");
        zone.transform().setLocalPosition(Vec3(0.0f, y));
        if (c.zoneCircle) {
            zone.AddComponent<CircleCollider2D>(half).setTrigger(true);
        } else {
            zone.AddComponent<BoxCollider2D>().setTrigger(true);
        }
        zone.AddComponent<Recorder>();
        GameObject& block = scene().CreateObject("block");
        // From the zone's centre out to its core's edge or corner, across the gap, and on
        // to the block's centre.
        const float reachZone = c.zoneCircle ? 0.0f : (c.diagonal ? halfDiagonal : half);
        const bool cornerOn = c.diagonal != (c.turn != 0.0f);
        const float reachBlock = c.blockCircle ? half : (cornerOn ? halfDiagonal : half);
        const float out = (c.zoneCircle ? half : 0.0f) + reachZone + c.gap + reachBlock;
        const Vec2 along = c.diagonal ? Vec2{halfDiagonal, halfDiagonal} : Vec2{1.0f, 0.0f};
        block.transform().setLocalPosition(Vec3(along.x * out, y + along.y * out));
        block.transform().setLocalRotation(c.turn);
        if (c.blockCircle) {
            block.AddComponent<CircleCollider2D>(half);
        } else {
            block.AddComponent<BoxCollider2D>();
        }
        step();
        EXPECT_EQ(rec(zone).triggers.size(), c.meets ? 1U : 0U);
        y += 10.0f;
    }
}

// The same with the trigger's own shape, moved or grown past the margin Box2D keeps around
// the block: a trigger standing still keeps its bounds only while its pose and outline do.
TEST_F(PhysicsTest, StillTriggerThatMovesOrGrowsOntoAStillShapeIsReported) {
    const std::vector<std::pair<const char*, void (*)(GameObject&)>> changes = {
        {"moved",
         [](GameObject& o) {
             o.transform().setLocalPosition(o.transform().localPosition() + Vec3(1.0f, 0.0f));
         }},
        {"size",
         [](GameObject& o) {
             o.GetComponent<BoxCollider2D>()->setSize({3.0f, 1.0f});
         }},
        {"scale",
         [](GameObject& o) {
             o.transform().setLocalScale({3.0f, 1.0f, 1.0f});
         }},
    };
    float y = 0.0f;
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        GameObject& zone = box("zone", {0.0f, y}, {1.0f, 1.0f}, true);
        box("block", {1.6f, y}, {1.0f, 1.0f});
        step(3);
        EXPECT_TRUE(rec(zone).triggers.empty());
        change(zone);
        step();
        EXPECT_EQ(rec(zone).triggers, Names{"block"});
        y += 10.0f;
    }
}

// A trigger put over several shapes at once hears of them in the order Box2D's tree hands
// them out, not the order they were made in: a seeded run plays the same only if it stays.
TEST_F(PhysicsTest, TriggerPutOverSeveralShapesHearsOfThemInTheBroadPhasesOrder) {
    for (const auto& [name, x, yy] :
         {std::tuple{"a", -1.5f, 0.0f}, std::tuple{"b", 1.5f, 0.2f}, std::tuple{"c", 0.0f, -0.4f},
          std::tuple{"d", -0.6f, 0.5f}, std::tuple{"e", 0.9f, -0.2f}})
        box(name, {x, yy}, {0.4f, 0.4f});
    GameObject& zone = box("zone", {0.0f, 8.0f}, {4.0f, 2.0f}, true);
    step(2);
    zone.transform().setLocalPosition(Vec3(0.0f, 0.0f));
    step();
    EXPECT_EQ(rec(zone).triggers, (Names{"e", "b", "c", "d", "a"}));
}

// A shape that overlaps a wall without meeting it (two static bodies) starts to meet it
// when it turns into one the overlap scan starts from.
TEST_F(PhysicsTest, ShapeThatTurnsTriggerOrKinematicMeetsWhatItAlreadyOverlaps) {
    struct Case {
        const char* name;
        void (*turn)(GameObject&);
        bool trigger;
    };
    float y = 0.0f;
    for (const Case& c :
         {Case{"trigger", [](GameObject& o) { o.GetComponent<BoxCollider2D>()->setTrigger(true); },
               true},
          Case{"kinematic",
               [](GameObject& o) {
                   o.GetComponent<engine::Rigidbody2D>()->setBodyType(RigidbodyType2D::Kinematic);
               },
               false}}) {
        SCOPED_TRACE(c.name);
        box("wall", {0.0f, y});
        GameObject& shape = box("shape", {0.3f, y}, {1.0f, 1.0f}, false, RigidbodyType2D::Static);
        step(3);
        EXPECT_TRUE(rec(shape).triggers.empty() && rec(shape).collisions.empty());
        c.turn(shape);
        step();
        EXPECT_EQ(c.trigger ? rec(shape).triggers : rec(shape).collisions, Names{"wall"});
        y += 10.0f;
    }
}

// A falling body's transform is written from the simulation each frame: what hangs below
// it follows, and what code changes on it afterwards still reaches its body.
TEST_F(PhysicsTest, BodyMovedByTheSimulationCarriesItsChildrenAndHearsLaterChanges) {
    GameObject& crate = box("crate", {0.0f, 3.0f}, {1.0f, 1.0f}, false, RigidbodyType2D::Dynamic);
    GameObject& flag = box("flag", {0.0f, 0.0f}, {0.2f, 0.2f});
    flag.SetParent(&crate);
    flag.transform().setLocalPosition({2.0f, 0.0f, 0.0f});
    step(30);
    const float fell = y(crate);
    ASSERT_LT(fell, 0.0f);
    const auto hit = world().Linecast({2.0f, fell + 0.5f}, {2.0f, fell - 0.5f});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->gameObject().name, "flag");
    crate.setLayer(6);
    EXPECT_TRUE(world().LinecastHits({-1.0f, fell}, {1.0f, fell}, engine::LayerBit(6)));
    crate.transform().setLocalScale({4.0f, 1.0f, 1.0f});
    EXPECT_TRUE(
        world().LinecastHits({1.5f, fell + 1.0f}, {1.5f, fell - 1.0f}, engine::LayerBit(6)));
}

// Two ways to take a body out of the simulation and put it back.
struct OutCase {
    const char* name;
    void (*takeOut)(GameObject&);
    void (*putBack)(GameObject&);
};

class BodyOut : public PhysicsTest, public ::testing::WithParamInterface<OutCase> {};

TEST_P(BodyOut, StopsMovingMeetingAndBeingCastUntilItIsBack) {
    GameObject& sensor = box("sensor", {0.0f, -2.0f}, {4.0f, 1.0f}, true);
    GameObject& crate = box("crate", {0.0f, 0.0f}, {1.0f, 1.0f}, false, RigidbodyType2D::Dynamic);
    step(5);
    const float heldAt = y(crate);
    GetParam().takeOut(crate);
    step(30);
    EXPECT_EQ(y(crate), heldAt);
    EXPECT_TRUE(rec(sensor).triggers.empty());
    EXPECT_FALSE(world().Linecast({-2.0f, heldAt}, {2.0f, heldAt}));

    // Code places it inside the sensor while it is out; back in, it starts from there.
    crate.transform().setLocalPosition(Vec3(0.0f, -2.0f));
    GetParam().putBack(crate);
    step();
    EXPECT_LT(y(crate), -2.0f);
    EXPECT_EQ(rec(sensor).triggers, Names{"crate"});
    const auto hits = world().LinecastAll({-2.0f, y(crate)}, {2.0f, y(crate)});
    EXPECT_TRUE(std::any_of(hits.begin(), hits.end(), [&](const engine::RaycastHit2D& h) {
        return &h.collider->gameObject() == &crate;
    }));
}

// What changes on the object while the body is out, and is not a move (those the body
// is put back at), reaches the shape once the body is back.
TEST_P(BodyOut, CatchesUpWithTheScaleAndLayerItMissedWhileOut) {
    GameObject& crate = box("crate", {0.0f, 0.0f}, {1.0f, 1.0f}, false, RigidbodyType2D::Kinematic);
    step();
    GetParam().takeOut(crate);
    step();
    crate.transform().setLocalScale(Vec3(3.0f, 1.0f, 1.0f));
    crate.setLayer(9);
    step();
    GetParam().putBack(crate);
    EXPECT_TRUE(world().LinecastHits({1.2f, 5.0f}, {1.2f, -5.0f}, 1 << 9));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, BodyOut,
    ::testing::Values(
        OutCase{"Deactivated", [](GameObject& o) { o.SetActive(false); },
                [](GameObject& o) { o.SetActive(true); }},
        OutCase{"NotSimulated",
                [](GameObject& o) { o.GetComponent<engine::Rigidbody2D>()->setSimulated(false); },
                [](GameObject& o) { o.GetComponent<engine::Rigidbody2D>()->setSimulated(true); }}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(PhysicsTest, BodySwitchedOffAndOnWithinAFrameMeetsWhatItOverlapsAgain) {
    // Whichever of its rigidbody and collider the object switches off first.
    for (const bool colliderFirst : {true, false}) {
        SCOPED_TRACE(colliderFirst);
        GameObject& sensor = box("sensor", {0.0f, 0.0f}, {4.0f, 4.0f}, true);
        GameObject& crate = scene().CreateObject("crate");
        if (colliderFirst) crate.AddComponent<BoxCollider2D>(Vec2{1.0f, 1.0f});
        crate.AddComponent<engine::Rigidbody2D>(RigidbodyType2D::Kinematic);
        if (!colliderFirst) crate.AddComponent<BoxCollider2D>(Vec2{1.0f, 1.0f});
        step();
        crate.SetActive(false);
        crate.SetActive(true);
        step();
        EXPECT_EQ(rec(sensor).triggers, (Names{"crate", "crate"}));
        scene().Destroy(sensor);
        scene().Destroy(crate);
        step();
    }
}

TEST_F(PhysicsTest, TriggersReportInTheWorldsOrderHoweverOftenBodiesWentOffAndOn) {
    GameObject& target = box("target", {0.0f, 0.0f});
    box("a", {0.0f, 0.0f}, {1.0f, 1.0f}, true);
    GameObject& b = box("b", {0.0f, 0.0f}, {1.0f, 1.0f}, true);
    box("c", {0.0f, 0.0f}, {1.0f, 1.0f}, true);
    b.SetActive(false);
    b.SetActive(true);
    step();
    // Newest body first, as Box2D lists them; b keeps its place.
    EXPECT_EQ(rec(target).triggers, (Names{"c", "b", "a"}));
}

TEST_F(PhysicsTest, ReactivatedBodyStartsAtRest) {
    GameObject& crate = box("crate", {0.0f, 0.0f}, {1.0f, 1.0f}, false, RigidbodyType2D::Dynamic);
    auto& rb = *crate.GetComponent<engine::Rigidbody2D>();
    step(10);
    ASSERT_LT(rb.velocity().y, -1.0f);
    crate.SetActive(false);
    crate.SetActive(true);
    EXPECT_EQ(rb.velocity(), (Vec2{0.0f, 0.0f}));
}

// Reacts to a contact by taking the other object out of the world, the way a pickup is
// collected, optionally handing it straight back out of its pool.
class Collector : public engine::Component {
  public:
    delve::Pool<Recorder>* pool = nullptr;
    int heard = 0;

    void OnTriggerEnter2D(Collider2D& other) override {
        ++heard;
        auto* item = other.gameObject().GetComponent<Recorder>();
        pool->PushToPool(item);
        if (reuse) pool->Get();
    }
    bool reuse = false;
};

TEST_F(PhysicsTest, ContactIsDroppedWhenAnEarlierOneOfTheFrameTookItsObjectOut) {
    for (const bool reuse : {false, true}) {
        SCOPED_TRACE(reuse);
        engine::Prefab itemPrefab("item", [](GameObject& o) {
            o.AddComponent<CircleCollider2D>(0.2f);
            o.AddComponent<engine::Rigidbody2D>(RigidbodyType2D::Kinematic);
            o.AddComponent<Recorder>();
        });
        delve::Pool<Recorder> pool(nullptr, itemPrefab);
        Recorder* item = pool.Get();
        item->transform().setLocalPosition(Vec3(0.0f, 10.0f));
        std::vector<Collector*> collectors;
        for (const float x : {-0.55f, 0.55f}) {
            GameObject& c = box("collector", {x, 0.0f}, {1.0f, 1.0f}, true);
            auto& collector = c.AddComponent<Collector>();
            collector.pool = &pool;
            collector.reuse = reuse;
            collectors.push_back(&collector);
        }
        step();
        // Both collectors start to overlap the item in the same step.
        item->transform().setLocalPosition(Vec3(0.0f, 0.0f));
        step();
        EXPECT_EQ(collectors[0]->heard + collectors[1]->heard, 1);
        for (Collector* c : collectors)
            scene().Destroy(c->gameObject());
        scene().Destroy(item->gameObject());
        step();
    }
}

TEST_F(PhysicsTest, LayerMatrixKeepsApartLayersThatDoNotMeet) {
    world().SetLayerCollision(8, 9, false);
    EXPECT_FALSE(world().GetLayerCollision(9, 8));
    GameObject& ground = box("ground", {0.0f, 0.0f}, {10.0f, 1.0f});
    ground.setLayer(9);
    GameObject& ghost = box("ghost", {0.0f, 3.0f}, {1.0f, 1.0f}, false, RigidbodyType2D::Dynamic);
    ghost.setLayer(8);
    GameObject& sensor = box("sensor", {0.0f, -3.0f}, {4.0f, 1.0f}, true);
    sensor.setLayer(9);
    GameObject& net = box("net", {0.0f, -6.0f}, {4.0f, 1.0f}, true);
    step(45);
    EXPECT_LT(y(ghost), -6.0f + 1.0f);
    EXPECT_TRUE(rec(ghost).collisions.empty());
    EXPECT_TRUE(rec(sensor).triggers.empty());
    EXPECT_EQ(rec(net).triggers, Names{"ghost"});

    // Turning the pair back on catches what already overlaps.
    world().SetLayerCollision(8, 9, true);
    ground.transform().setLocalPosition(ghost.transform().localPosition());
    ground.GetComponent<BoxCollider2D>()->setTrigger(true);
    step();
    EXPECT_EQ(rec(ghost).triggers, (Names{"net", "ground"}));
}

TEST_F(PhysicsTest, ForcesAndImpulsesActOnTheSetMassWhateverTheColliderSize) {
    for (const float side : {0.2f, 2.0f}) {
        SCOPED_TRACE(side);
        GameObject& coin = box("coin", {0.0f, 0.0f}, {side, side}, false, RigidbodyType2D::Dynamic);
        auto& jumper = *coin.GetComponent<engine::Rigidbody2D>();
        jumper.AddImpulse({0.6f, 3.0f});
        EXPECT_FLOAT_EQ(jumper.velocity().x, 0.6f);
        EXPECT_FLOAT_EQ(jumper.velocity().y, 3.0f);

        GameObject& held = box("held", {5.0f, 0.0f}, {side, side}, false, RigidbodyType2D::Dynamic);
        auto& lifted = *held.GetComponent<engine::Rigidbody2D>();
        lifted.setMass(2.0f);
        for (int i = 0; i < 9; ++i) {
            lifted.AddForce({0.0f, 2.0f * 9.81f});
            step();
        }
        // Box2D's integration: velocity first, then position, every 1/30 s.
        float expected = 0.0f;
        for (int k = 1; k <= 9; ++k)
            expected += (3.0f - 9.81f * static_cast<float>(k) / 30.0f) / 30.0f;
        EXPECT_NEAR(y(coin), expected, 1e-3f);
        EXPECT_NEAR(y(held), 0.0f, 1e-4f);
        scene().Destroy(coin);
        scene().Destroy(held);
        step();
    }
}

TEST_F(PhysicsTest, GameSpeedChangesNothingButHowFastTheSameStepsCome) {
    auto fallAfterOneSecond = [this](float timeScale) {
        engine().time().timeScale = timeScale;
        GameObject& crate =
            box("crate", {0.0f, 0.0f}, {1.0f, 1.0f}, false, RigidbodyType2D::Dynamic);
        step(static_cast<int>(30.0f / timeScale));
        const float fallen = y(crate);
        scene().Destroy(crate);
        step();
        return fallen;
    };
    EXPECT_FLOAT_EQ(fallAfterOneSecond(1.0f), fallAfterOneSecond(3.0f));

    engine().time().timeScale = 0.0f;
    GameObject& still = box("still", {0.0f, 0.0f}, {1.0f, 1.0f}, false, RigidbodyType2D::Dynamic);
    step(10);
    EXPECT_EQ(y(still), 0.0f);
}

TEST_F(PhysicsTest, MovePositionArrivesInOneStepAndKeepsTheBodyStill) {
    GameObject& lift = box("lift", {0.0f, 0.0f}, {1.0f, 0.2f}, false, RigidbodyType2D::Kinematic);
    auto& rb = *lift.GetComponent<engine::Rigidbody2D>();
    rb.MovePosition({1.0f, 2.0f});
    step();
    EXPECT_EQ(lift.transform().position().xy(), (Vec2{1.0f, 2.0f}));
    EXPECT_EQ(rb.velocity(), (Vec2{0.0f, 0.0f}));
}

TEST_F(PhysicsTest, ColliderJoinsARigidbodyAddedLaterAndFallsBackWhenItGoes) {
    GameObject& crate = box("crate", {0.0f, 0.0f});
    auto& rb = crate.AddComponent<engine::Rigidbody2D>();
    step(10);
    const float fallen = y(crate);
    EXPECT_LT(fallen, -0.3f);
    EXPECT_TRUE(world().Linecast({-2.0f, fallen}, {2.0f, fallen}));
    EXPECT_EQ(world().bodyCount(), 1);

    scene().Destroy(rb);
    step(10);
    EXPECT_EQ(y(crate), fallen);
    EXPECT_TRUE(world().Linecast({-2.0f, fallen}, {2.0f, fallen}));
    EXPECT_EQ(world().bodyCount(), 1);
}

// A rigidbody that woke with nothing to bring over still takes in a collider that fell back
// onto a body of its own later, the next time it wakes.
TEST_F(PhysicsTest, RigidbodyWakingAgainTakesInAColliderThatFellBackSince) {
    GameObject& crate = box("crate", {0.0f, 0.0f});
    auto& first = crate.AddComponent<engine::Rigidbody2D>();
    auto& second = crate.AddComponent<engine::Rigidbody2D>();
    step(1);
    EXPECT_EQ(world().bodyCount(), 2);

    scene().Destroy(first);
    step(1);
    EXPECT_EQ(world().bodyCount(), 2);
    const float before = y(crate);

    second.setEnabled(false);
    second.setEnabled(true);
    step(10);
    EXPECT_EQ(world().bodyCount(), 1);
    const float fallen = y(crate);
    EXPECT_LT(fallen, before - 0.3f);
    EXPECT_TRUE(world().Linecast({-2.0f, fallen}, {2.0f, fallen}));
}

}  // namespace
