/*
 * Checks how components are found, reused and removed. The registry tests use CounterMgr, which
 * counts its Init calls, to show that one instance is set up once, that a second is thrown out,
 * and that a failed lookup does not block a later one. The pool tests follow objects through Get
 * and PushToPool, and the last test covers the clearing of children when their parent is disabled.
 */
#include <gtest/gtest.h>

#include "core/Pool.hpp"
#include "core/SingletonComponent.hpp"
#include "core/destroyOnDisable.hpp"
#include "support/EngineFixture.hpp"

namespace {

class CounterMgr : public delve::SingletonComponent<CounterMgr> {
  public:
    int inits = 0;

  protected:
    void Init() override { ++inits; }
};

class Pooled : public engine::Component {};

class RegistryTest : public delve::testing::EngineFixture {};

TEST_F(RegistryTest, InstBeforeWakeRunsInitOnceAndTheHookRunsNothingAgain) {
    engine().scenes().Register(
        "built", [](engine::Scene& s) { s.CreateObject("mgr").AddComponent<CounterMgr>(); });
    engine().scenes().LoadScene("built");
    step();
    CounterMgr* mgr = CounterMgr::Inst();
    ASSERT_NE(mgr, nullptr);
    // One Init in total, however many of the load, the step and the Inst() call tried to wake the
    // component.
    EXPECT_EQ(mgr->inits, 1);
    EXPECT_EQ(CounterMgr::Inst(), mgr);
}

TEST_F(RegistryTest, SecondCopyLogsAndDestroysItsWholeObject) {
    auto& first = scene().CreateObject("first").AddComponent<CounterMgr>();
    engine::GameObject& second = scene().CreateObject("second");
    // The returned reference is not kept, because adding the copy already destroys the object that
    // carries it.
    second.AddComponent<CounterMgr>();
    EXPECT_TRUE(second.isDestroyed());
    EXPECT_TRUE(engine().log().contains("CounterMgr is duplicated"));
    EXPECT_EQ(CounterMgr::Inst(), &first);
    EXPECT_EQ(first.inits, 1);
}

TEST_F(RegistryTest, MissingManagerIsReportedOnEveryUseAndLaterSceneFindsNewInstance) {
    // Nothing in this scene holds the manager. Each failed lookup logs its own line, so two calls
    // must give two.
    EXPECT_EQ(CounterMgr::Inst(), nullptr);
    EXPECT_EQ(CounterMgr::Inst(), nullptr);
    int lines = 0;
    for (const auto& l : engine().log().lines())
        lines += l.text == "CounterMgr is nothing";
    EXPECT_EQ(lines, 2);

    engine().scenes().Register(
        "again", [](engine::Scene& s) { s.CreateObject("mgr").AddComponent<CounterMgr>(); });
    engine().scenes().LoadScene("again");
    step();
    // The earlier null results were not remembered: the lookup finds the instance of the new
    // scene.
    ASSERT_NE(CounterMgr::Inst(), nullptr);
    EXPECT_EQ(CounterMgr::Inst()->inits, 1);
}

class PoolTest : public delve::testing::EngineFixture {
  protected:
    // The function builds the contents of each copy, giving it the component that the pool hands
    // out.
    engine::Prefab templ{"pooled", [](engine::GameObject& o) { o.AddComponent<Pooled>(); }};
};

TEST_F(PoolTest, EmptyPoolMakesCopiesAndReusesOldestFreedFirst) {
    engine::GameObject& parent = scene().CreateObject("parent");
    delve::Pool<Pooled> pool(&parent, templ);
    Pooled* a = pool.Get();
    Pooled* b = pool.Get();
    EXPECT_EQ(pool.allObj.size(), 2U);
    EXPECT_EQ(a->gameObject().parent(), &parent);
    // b goes back before a, so getting b first below shows a queue; a stack would return a.
    pool.PushToPool(b);
    pool.PushToPool(a);
    EXPECT_FALSE(a->gameObject().activeSelf());
    EXPECT_EQ(pool.Get(), b);
    Pooled* again = pool.Get();
    EXPECT_EQ(again, a);
    EXPECT_TRUE(again->gameObject().activeSelf());
    // allObj counts the objects made, not the free ones, so it stays at 2 when both are reused.
    EXPECT_EQ(pool.allObj.size(), 2U);
}

TEST_F(PoolTest, CopiesOfAnInactiveTemplateStayInactive) {
    // Copies take over the template's inactive state: a newly made one is not switched on by Get,
    // unlike the reused one above.
    templ.setActive(false);
    delve::Pool<Pooled> pool(nullptr, templ);
    EXPECT_FALSE(pool.Get()->gameObject().activeSelf());
}

TEST_F(PoolTest, DestroyOnDisableClearsDirectChildren) {
    engine::GameObject& holder = scene().CreateObject("holder");
    holder.AddComponent<delve::destroyOnDisable>();
    engine::GameObject& child = scene().CreateObject("child", &holder);
    // The Ref turns false once the object is gone, so it can be asked after the destruction, when
    // `child` itself must no longer be touched.
    engine::Ref<engine::GameObject> ref(child);
    holder.SetActive(false);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(holder.children().empty());
}

}  // namespace
