/*
 * Exercises the scene graph: component hooks, activity, destruction, prefabs, transforms,
 * background loading and scene systems. Probe and similar components append a line per hook to one
 * shared journal, which is compared with an exact list, so a change in hook order shows up.
 * AddComponent, SetActive and Destroy can run hooks inside the call, while Start and the update
 * passes wait for step; the j.clear() calls cut set-up out of what is compared. The pose tests
 * also choose when to read, since a read decides what is current when the next change comes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Prefab.hpp"
#include "support/EngineFixture.hpp"

namespace {

using engine::GameObject;

// Records its hooks into a shared journal.
class Probe : public engine::Component {
  public:
    explicit Probe(std::shared_ptr<std::vector<std::string>> journal, std::string id = "p")
        : journal_(std::move(journal)), id_(std::move(id)) {}

  protected:
    void Awake() override { journal_->push_back(id_ + ".Awake"); }
    void OnEnable() override { journal_->push_back(id_ + ".OnEnable"); }
    void OnDisable() override { journal_->push_back(id_ + ".OnDisable"); }
    void Start() override { journal_->push_back(id_ + ".Start"); }
    void Update() override { journal_->push_back(id_ + ".Update"); }
    void OnDestroy() override { journal_->push_back(id_ + ".OnDestroy"); }

  private:
    std::shared_ptr<std::vector<std::string>> journal_;
    std::string id_;
};

// The journal outlives the scene, whose teardown still runs hooks.
class SceneTest : public delve::testing::EngineFixture {
  protected:
    std::shared_ptr<std::vector<std::string>> journal =
        std::make_shared<std::vector<std::string>>();
    // Bound to *journal, so it must stay declared after it. Probes append through the shared
    // pointer and the tests read through j.
    std::vector<std::string>& j = *journal;
};

// Awake and OnEnable run inside AddComponent, before any frame. Start waits for the first step,
// goes ahead of Update there, and does not return in the second.
TEST_F(SceneTest, HooksRunInOrderAndStartPrecedesFirstUpdate) {
    GameObject& obj = scene().CreateObject("a");
    obj.AddComponent<Probe>(journal);
    EXPECT_EQ(j, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
    step();
    step();
    EXPECT_EQ(
        j, (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.Start", "p.Update", "p.Update"}));
}

// The probe is added under an inactive parent, so its Awake is held back until the parent is first
// switched on. The later off and on bring OnDisable and OnEnable but no second Awake. The child's
// activeSelf stays true because only the parent was switched.
TEST_F(SceneTest, DeactivatingParentDisablesChildrenAndWakesLateObjectsOnce) {
    GameObject& parent = scene().CreateObject("parent");
    GameObject& child = scene().CreateObject("child", &parent);
    parent.SetActive(false);
    child.AddComponent<Probe>(journal, "c");
    EXPECT_TRUE(j.empty()) << "an inactive object does not wake";
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());
    parent.SetActive(true);
    parent.SetActive(false);
    parent.SetActive(true);
    EXPECT_EQ(j, (std::vector<std::string>{"c.Awake", "c.OnEnable", "c.OnDisable", "c.OnEnable"}));
}

// Going inactive, destroys another object.
class Killer : public engine::Component {
  public:
    explicit Killer(GameObject& victim) : victim_(victim) {}

  protected:
    void OnDisable() override { scene().Destroy(victim_); }

  private:
    GameObject& victim_;
};

TEST_F(SceneTest, SwitchingAParentReachesEveryChildLeftAndSkipsOnesItsHooksDestroy) {
    // Few children and many take different ways through the walk.
    for (const int count : {3, 9, 12}) {
        SCOPED_TRACE(count);
        j.clear();
        GameObject& parent = scene().CreateObject("parent");
        std::vector<GameObject*> kids;
        for (int i = 0; i < count; ++i) {
            kids.push_back(&scene().CreateObject("kid", &parent));
            kids.back()->AddComponent<Probe>(journal, std::to_string(i));
        }
        // Added after kid 0's Probe, so 0.OnDisable is journaled first and the last kid dies right
        // behind it, while the parent is still switching its children.
        kids.front()->AddComponent<Killer>(*kids.back());
        const std::string last = std::to_string(count - 1);
        // With 3 kids the full list is 0.OnDisable, 2.OnDisable, 2.OnDestroy, 1.OnDisable,
        // 0.OnEnable, 1.OnEnable. The destroyed kid must not be visited again, and its removal
        // must not make the walk miss a neighbour.
        std::vector<std::string> expected{"0.OnDisable", last + ".OnDisable", last + ".OnDestroy"};
        for (int i = 1; i < count - 1; ++i)
            expected.push_back(std::to_string(i) + ".OnDisable");
        for (int i = 0; i < count - 1; ++i)
            expected.push_back(std::to_string(i) + ".OnEnable");
        j.clear();
        parent.SetActive(false);
        parent.SetActive(true);
        EXPECT_EQ(j, expected);
        scene().Destroy(parent);
    }
}

TEST_F(SceneTest, DestroyedTargetsReadAsAbsentAndAreFreedAfterTheFrame) {
    GameObject& obj = scene().CreateObject("a");
    GameObject& child = scene().CreateObject("b", &obj);
    auto& probe = child.AddComponent<Probe>(journal);
    engine::Ref<GameObject> ref(obj);
    engine::Ref<Probe> probeRef(probe);
    // Destroying the parent takes the child and its component along. By the time the call returns
    // both Refs read false and OnDestroy has run; only the lookup by name is checked after a
    // frame.
    scene().Destroy(obj);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(probeRef);
    EXPECT_EQ(j.back(), "p.OnDestroy");
    step();
    EXPECT_EQ(scene().FindObject("a"), nullptr);
    EXPECT_EQ(scene().FindObject("b"), nullptr);
}

TEST_F(SceneTest, PrefabCopiesKeepTheTemplatesActiveStateAndWakeAfterTheBuilder) {
    int valueSeenAtAwake = -1;
    struct Valued : engine::Component {
        int value = 0;
        int* seen = nullptr;
        // Dereferences seen unchecked, so it relies on the builder having finished before Awake.
        // If Awake ran inside AddComponent, as it does on an active object in the scene, seen
        // would still be null.
        void Awake() override { *seen = value; }
    };
    engine::Prefab active("thing", [&](GameObject& o) {
        auto& v = o.AddComponent<Valued>();
        v.seen = &valueSeenAtAwake;
        v.value = 7;
    });
    engine::Prefab inactive(
        "thing", [](GameObject&) {}, false);
    EXPECT_TRUE(active.Instantiate(scene()).activeSelf());
    EXPECT_EQ(valueSeenAtAwake, 7);
    EXPECT_FALSE(inactive.Instantiate(scene()).activeSelf());
}

TEST_F(SceneTest, WorldPositionComposesThroughParents) {
    GameObject& parent = scene().CreateObject("parent");
    parent.transform().setLocalPosition({1, 2, 0});
    parent.transform().setLocalScale({2, 2, 1});
    GameObject& child = scene().CreateObject("child", &parent);
    child.transform().setLocalPosition({1, 1, 0});
    // World position is the parent's position plus its scale times the local one: x is 1 + 2 * 1 =
    // 3 and y is 2 + 2 * 1 = 4. Writing a world position solves this backwards: (0 - 1) / 2 = -0.5
    // and (0 - 2) / 2 = -1.
    EXPECT_EQ(child.transform().position(), (engine::Vec3{3, 4, 0}));
    child.transform().setPosition({0, 0, 0});
    EXPECT_EQ(child.transform().localPosition(), (engine::Vec3{-0.5f, -1, 0}));
}

TEST_F(SceneTest, LastSiblingMovesToTheEndOfItsParentsChildren) {
    GameObject& parent = scene().CreateObject("parent");
    GameObject& a = scene().CreateObject("a", &parent);
    GameObject& b = scene().CreateObject("b", &parent);
    a.SetAsLastSibling();
    EXPECT_EQ(parent.children(), (std::vector<GameObject*>{&b, &a}));
    // Sibling indexes count from 0, and moving a to the end closes the gap it leaves, so b drops
    // from 1 to 0.
    EXPECT_EQ(a.GetSiblingIndex(), 1);
    EXPECT_EQ(b.GetSiblingIndex(), 0);
}

TEST_F(SceneTest, BackgroundLoadHoldsAtNinetyPercentUntilAllowed) {
    engine().scenes().Register("next", [](engine::Scene& s) { s.CreateObject("marker"); });
    auto load = engine().scenes().LoadSceneAsync("next");
    load->allowSceneActivation = false;
    step();
    step();
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_FALSE(load->isDone);
    EXPECT_EQ(scene().FindObject("marker"), nullptr);
    load->allowSceneActivation = true;
    // One step after permission is enough to finish the load and make the marker visible through
    // scene().
    step();
    EXPECT_TRUE(load->isDone);
    ASSERT_NE(scene().FindObject("marker"), nullptr);
}

// Switches another object's component on or off from its own Update.
class Switcher : public engine::Component {
  public:
    Switcher(std::shared_ptr<std::vector<std::string>> journal, engine::Component& target, bool on)
        : journal_(std::move(journal)), target_(target), on_(on) {}

  protected:
    void Update() override {
        // Written before the switch, so that a hook the switch triggers follows it in the journal.
        journal_->push_back("switch");
        target_.setEnabled(on_);
    }

  private:
    std::shared_ptr<std::vector<std::string>> journal_;
    engine::Component& target_;
    bool on_;
};

TEST_F(SceneTest, ComponentsSwitchedDuringAPassKeepTheirPlaceInIt) {
    // Later objects switched on mid-pass update in the same pass; earlier ones wait.
    GameObject& early = scene().CreateObject("early");
    GameObject& middle = scene().CreateObject("middle");
    GameObject& late = scene().CreateObject("late");
    auto& e = early.AddComponent<Probe>(journal, "e");
    auto& l = late.AddComponent<Probe>(journal, "l");
    step();
    e.setEnabled(false);
    l.setEnabled(false);
    // Both switchers are added after the probes but sit on middle, so they run between early and
    // late: the order of the objects decides, not the order of adding. e is enabled when its turn
    // has passed and waits a frame, while l is still ahead and updates at once.
    middle.AddComponent<Switcher>(journal, e, true);
    middle.AddComponent<Switcher>(journal, l, true);
    j.clear();
    step();
    EXPECT_EQ(
        j, (std::vector<std::string>{"switch", "e.OnEnable", "switch", "l.OnEnable", "l.Update"}));
    j.clear();
    step();
    // The switchers set enabled to true again in this frame and no OnEnable follows: writing the
    // value already held runs no hook.
    EXPECT_EQ(j, (std::vector<std::string>{"e.Update", "switch", "switch", "l.Update"}));
}

TEST_F(SceneTest, AComponentSwitchedOffEarlierInThePassMissesIt) {
    GameObject& first = scene().CreateObject("first");
    GameObject& second = scene().CreateObject("second");
    auto& target = second.AddComponent<Probe>(journal, "t");
    // The Start pass is over before the first Update, so t gets its Start even though this
    // switcher disables it before its turn to update.
    first.AddComponent<Switcher>(journal, target, false);
    step();
    EXPECT_EQ(std::count(j.begin(), j.end(), "t.Update"), 0);
    EXPECT_EQ(std::count(j.begin(), j.end(), "t.Start"), 1) << "Start ran in its own pass";
}

// Has only a LateUpdate of its own.
class LateProbe : public engine::Component {
  public:
    LateProbe(std::shared_ptr<std::vector<std::string>> journal, std::string id)
        : journal_(std::move(journal)), id_(std::move(id)) {}

  protected:
    void LateUpdate() override { journal_->push_back(id_ + ".LateUpdate"); }

  private:
    std::shared_ptr<std::vector<std::string>> journal_;
    std::string id_;
};

TEST_F(SceneTest, EachPassKeepsItsComponentsInOrderAfterOthersLeaveItAndAcrossASwitchOff) {
    GameObject& a = scene().CreateObject("a");
    GameObject& b = scene().CreateObject("b");
    // The probe u is added before v, yet v updates first because a was created before b. LateProbe
    // has no Update and Probe no LateUpdate, so each of the two passes involves a different pair
    // of the four components.
    a.AddComponent<LateProbe>(journal, "la");
    auto& lb = b.AddComponent<LateProbe>(journal, "lb");
    b.AddComponent<Probe>(journal, "u");
    a.AddComponent<Probe>(journal, "v");
    step();
    step();
    lb.setEnabled(false);
    step();
    lb.setEnabled(true);
    j.clear();
    step();
    step();
    EXPECT_EQ(j,
              (std::vector<std::string>{"v.Update", "u.Update", "la.LateUpdate", "lb.LateUpdate",
                                        "v.Update", "u.Update", "la.LateUpdate", "lb.LateUpdate"}));
}

// From its Start, adds a probe to its own object, to a later object and to a new one.
class Spawner : public engine::Component {
  public:
    Spawner(std::shared_ptr<std::vector<std::string>> journal, GameObject& later)
        : journal_(std::move(journal)), later_(later) {}

  protected:
    void Start() override {
        gameObject().AddComponent<Probe>(journal_, "own");
        later_.AddComponent<Probe>(journal_, "later");
        scene().CreateObject("fresh").AddComponent<Probe>(journal_, "fresh");
    }

  private:
    std::shared_ptr<std::vector<std::string>> journal_;
    GameObject& later_;
};

TEST_F(SceneTest, ComponentsAddedDuringAPassJoinItOnlyOnObjectsItHasNotReached) {
    GameObject& first = scene().CreateObject("first");
    GameObject& later = scene().CreateObject("later");
    first.AddComponent<Spawner>(journal, later);
    step();
    // The object later has not been reached when Spawner's Start runs, so its probe gets Start and
    // Update in this same frame. The object first is already being handled and fresh is created
    // during the pass, so their probes wake at once but start a frame later. Neither updates
    // before it has started.
    EXPECT_EQ(j, (std::vector<std::string>{"own.Awake", "own.OnEnable", "later.Awake",
                                           "later.OnEnable", "fresh.Awake", "fresh.OnEnable",
                                           "later.Start", "later.Update"}));
    j.clear();
    step();
    EXPECT_EQ(j, (std::vector<std::string>{"own.Start", "fresh.Start", "own.Update", "later.Update",
                                           "fresh.Update"}));
}

// Journals every hook.
class JournalSystem : public engine::SceneSystem {
  public:
    explicit JournalSystem(engine::Scene& /*scene*/) {}
    // Null until set from outside, and the hooks dereference it unchecked, so whoever makes the
    // system has to set it before its next hook is due.
    std::vector<std::string>* journal = nullptr;

    void PreUpdate() override { journal->push_back("pre"); }
    void Update() override { journal->push_back("update"); }
    void LateUpdate() override { journal->push_back("late"); }
};

// Has an Update and nothing else; its first one brings in a JournalSystem.
class SpawningSystem : public engine::SceneSystem {
  public:
    explicit SpawningSystem(engine::Scene& scene) : scene_(scene) {}
    std::vector<std::string>* journal = nullptr;

    void Update() override {
        journal->push_back("spawner.update");
        // The first call makes the system and later frames get the same one back, which is why the
        // journal shows one "update" per frame. The pointer is set here before the new system's
        // own Update comes up in this pass.
        scene_.system<JournalSystem>().journal = journal;
    }

  private:
    engine::Scene& scene_;
};

TEST_F(SceneTest, SystemsRunEveryHookTheyHaveFromThePassTheyAreMadeIn) {
    scene().system<SpawningSystem>().journal = &j;
    step();
    // There is no "pre" in this frame because the PreUpdate pass was over when JournalSystem was
    // made. It still joins the running Update pass and the LateUpdate after it, and from the next
    // frame on it has all three.
    EXPECT_EQ(j, (std::vector<std::string>{"spawner.update", "update", "late"}));
    j.clear();
    step(2);
    EXPECT_EQ(j, (std::vector<std::string>{"pre", "spawner.update", "update", "late", "pre",
                                           "spawner.update", "update", "late"}));
}

TEST_F(SceneTest, CachedActivityAndPosesFollowEveryChange) {
    GameObject& root = scene().CreateObject("root");
    GameObject& off = scene().CreateObject("off");
    GameObject& child = scene().CreateObject("child", &root);
    GameObject& grandchild = scene().CreateObject("grandchild", &child);
    off.SetActive(false);
    root.transform().setLocalPosition({1, 0, 0});
    grandchild.transform().setLocalPosition({0, 1, 0});
    EXPECT_TRUE(grandchild.activeInHierarchy());
    EXPECT_FLOAT_EQ(grandchild.transform().position().x, 1);
    const auto version = grandchild.transform().version();

    // A parent moved by a plain field write still moves its descendants.
    root.transform().setLocalScale({2, 2, 2});
    root.transform().setLocalPosition({3, 0, 0});
    EXPECT_NE(grandchild.transform().version(), version);
    // x is 3 + 2 * 0 = 3 and y is 0 + 2 * 1 = 2: the root's scale stretches the grandchild's local
    // offset of (0, 1, 0).
    EXPECT_FLOAT_EQ(grandchild.transform().position().x, 3);
    EXPECT_FLOAT_EQ(grandchild.transform().position().y, 2);

    // SetParent keeps the local pose, not the world one: under off, which sits at the origin, the
    // grandchild's x falls from 3 to 0.
    child.SetParent(&off);
    EXPECT_FALSE(grandchild.activeInHierarchy());
    EXPECT_FLOAT_EQ(grandchild.transform().position().x, 0);
    child.SetActive(false);
    child.SetActive(true);
    EXPECT_FALSE(child.activeInHierarchy()) << "switched on under an inactive parent";
    EXPECT_FALSE(grandchild.activeInHierarchy());
    off.SetActive(true);
    EXPECT_TRUE(grandchild.activeInHierarchy());
    scene().Destroy(off);
    EXPECT_FALSE(grandchild.activeInHierarchy());
}

TEST_F(SceneTest, PosesLeftStaleByOneMoveStillFollowTheNext) {
    GameObject& root = scene().CreateObject("root");
    GameObject& child = scene().CreateObject("child", &root);
    GameObject& grandchild = scene().CreateObject("grandchild", &child);
    GameObject& loose = scene().CreateObject("loose");
    loose.transform().setLocalPosition({0, 5, 0});
    EXPECT_FLOAT_EQ(grandchild.transform().position().x, 0);
    EXPECT_FLOAT_EQ(loose.transform().position().y, 5);

    // Two moves in a row with nothing read between: the second meets a stale child.
    root.transform().setLocalPosition({1, 0, 0});
    child.transform().setLocalPosition({2, 0, 0});
    // 1 + 2 + 0 = 3. A walk that stops at a child already stale is right only if everything below
    // that child is stale too; otherwise the grandchild would keep its old 0.
    EXPECT_FLOAT_EQ(grandchild.transform().position().x, 3);
    // Only the middle read: the grandchild below it stays stale through the next move.
    root.transform().setLocalPosition({4, 0, 0});
    EXPECT_FLOAT_EQ(child.transform().position().x, 6);
    root.transform().setLocalScale({2, 2, 2});
    // Root at 4 with scale 2 puts the child at 4 + 2 * 2 = 8, and the grandchild has no offset of
    // its own.
    EXPECT_FLOAT_EQ(grandchild.transform().position().x, 8);
    // A fresh pose put under a stale parent.
    root.transform().setLocalPosition({0, 0, 0});
    loose.SetParent(&child);
    // The child is now at 0 + 2 * 2 = 4 and loose keeps its local (0, 5, 0), so it lands at x = 4
    // and y = 2 * 5 = 10.
    EXPECT_FLOAT_EQ(loose.transform().position().x, 4);
    EXPECT_FLOAT_EQ(loose.transform().position().y, 10);
}

TEST_F(SceneTest, FollowersAreListedOnceForEveryChangeThatMayMoveThem) {
    GameObject& root = scene().CreateObject("root");
    GameObject& child = scene().CreateObject("child", &root);
    GameObject& other = scene().CreateObject("other");
    std::vector<engine::PoseFollower*> moved;
    engine::PoseFollower follower;
    follower.movedList = &moved;
    child.transform().addFollower(follower);
    // What a follower does with its list: look at the pose, then take the list.
    const auto take = [&] {
        (void)child.transform().pose();
        const std::size_t n = moved.size();
        for (engine::PoseFollower* f : moved)
            f->listed = false;
        moved.clear();
        return n;
    };
    (void)take();

    // The order of the entries matters: other's position and activation reach the follower only
    // after the child has been moved under other. Layer and activation count as changes too,
    // though neither shifts the pose.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"own position",
         [&] {
             child.transform().setLocalPosition({1, 0, 0});
         }},
        {"parent's scale",
         [&] {
             root.transform().setLocalScale({2, 2, 1});
         }},
        {"parent's rotation", [&] { root.transform().setLocalRotation(90); }},
        {"new parent", [&] { child.SetParent(&other); }},
        {"new parent's position",
         [&] {
             other.transform().setLocalPosition({0, 3, 0});
         }},
        {"layer", [&] { child.setLayer(4); }},
        {"activation", [&] { other.SetActive(false); }},
    };
    for (const auto& [what, change] : changes) {
        change();
        EXPECT_EQ(take(), 1U) << what;
    }
    // Listed once however often it moves before the list is taken, and not for a value
    // that stays as it was.
    other.transform().setLocalPosition({0, 4, 0});
    other.transform().setLocalPosition({0, 5, 0});
    // Repeats the (1, 0, 0) from the first change, so it adds nothing. The two moves above are
    // listed although other has been inactive since the loop.
    child.transform().setLocalPosition({1, 0, 0});
    EXPECT_EQ(take(), 1U);
    child.transform().setLocalPosition({1, 0, 0});
    EXPECT_EQ(take(), 0U);

    // The follower and its list are locals, while child lives on in the fixture's scene, so it is
    // detached before the test returns.
    child.transform().removeFollower(follower);
    other.transform().setLocalPosition({0, 6, 0});
    EXPECT_EQ(take(), 0U);
}

}  // namespace
