#include <gtest/gtest.h>

#include <memory>
#include <string>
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
    std::vector<std::string>& j = *journal;
};

TEST_F(SceneTest, HooksRunInOrderAndStartPrecedesFirstUpdate) {
    GameObject& obj = scene().CreateObject("a");
    obj.AddComponent<Probe>(journal);
    EXPECT_EQ(j, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
    step();
    step();
    EXPECT_EQ(
        j, (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.Start", "p.Update", "p.Update"}));
}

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

TEST_F(SceneTest, DestroyedTargetsReadAsAbsentAndAreFreedAfterTheFrame) {
    GameObject& obj = scene().CreateObject("a");
    GameObject& child = scene().CreateObject("b", &obj);
    auto& probe = child.AddComponent<Probe>(journal);
    engine::Ref<GameObject> ref(obj);
    engine::Ref<Probe> probeRef(probe);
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
    parent.transform().localPosition = {1, 2, 0};
    parent.transform().localScale = {2, 2, 1};
    GameObject& child = scene().CreateObject("child", &parent);
    child.transform().localPosition = {1, 1, 0};
    EXPECT_EQ(child.transform().position(), (engine::Vec3{3, 4, 0}));
    child.transform().setPosition({0, 0, 0});
    EXPECT_EQ(child.transform().localPosition, (engine::Vec3{-0.5f, -1, 0}));
}

TEST_F(SceneTest, LastSiblingMovesToTheEndOfItsParentsChildren) {
    GameObject& parent = scene().CreateObject("parent");
    GameObject& a = scene().CreateObject("a", &parent);
    GameObject& b = scene().CreateObject("b", &parent);
    a.SetAsLastSibling();
    EXPECT_EQ(parent.children(), (std::vector<GameObject*>{&b, &a}));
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
    step();
    EXPECT_TRUE(load->isDone);
    ASSERT_NE(scene().FindObject("marker"), nullptr);
}

}  // namespace
