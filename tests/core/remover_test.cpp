/*
 * Drops two bodies onto a border that carries a remover and checks that both are destroyed while
 * the border survives, first with a trigger collider and then with a solid one.
 */
#include <gtest/gtest.h>

#include "core/remover.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "support/EngineFixture.hpp"

namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

class RemoverTest : public delve::testing::EngineFixture {
  protected:
    GameObject& edge(bool trigger) {
        GameObject& obj = scene().CreateObject("edge");
        obj.transform().setLocalPosition(Vec3(0.0f, -3.0f));
        obj.AddComponent<engine::BoxCollider2D>(Vec2{10.0f, 1.0f}).setTrigger(trigger);
        obj.AddComponent<delve::remover>();
        return obj;
    }
    GameObject& faller(const char* name, float x) {
        GameObject& obj = scene().CreateObject(name);
        obj.transform().setLocalPosition(Vec3(x, 0.0f));
        obj.AddComponent<engine::CircleCollider2D>(0.2f);
        obj.AddComponent<engine::Rigidbody2D>();
        return obj;
    }
};

TEST_F(RemoverTest, DestroysWhatEntersItsTriggerOrCollidesWithItAndStays) {
    for (const bool trigger : {true, false}) {
        SCOPED_TRACE(trigger);
        GameObject& border = edge(trigger);
        // Ref turns false once its object is destroyed, where a plain reference would be left
        // dangling.
        engine::Ref<GameObject> first = faller("first", -1.0f);
        engine::Ref<GameObject> second = faller("second", 1.0f);
        step(45);
        EXPECT_FALSE(first);
        EXPECT_FALSE(second);
        EXPECT_FALSE(border.isDestroyed());
        // The one body left is the border, which counts although it has no Rigidbody2D.
        EXPECT_EQ(scene().system<engine::PhysicsWorld>().bodyCount(), 1);
        // The second round builds its own border, so this one has to go first.
        scene().Destroy(border);
        step();
    }
}

}  // namespace
