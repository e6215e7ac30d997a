/*
 * Checks that SprMgr finds sprites and animation clips by name and still returns something
 * drawable for a name or index it does not know. The fixture builds a small library with one
 * sprite in each of three groups and two clips, and passes it to Fill before a test asks for
 * anything.
 */
#include <gtest/gtest.h>

#include "engine/render/SpriteLibrary.hpp"
#include "lang/SprMgr.hpp"
#include "support/EngineFixture.hpp"

namespace {

engine::Sprite named(const char* name) {
    engine::Sprite s;
    s.name = name;
    return s;
}

engine::AnimationClip clip(const char* name) {
    engine::AnimationClip c;
    c.name = name;
    return c;
}

class SprMgrTest : public delve::testing::EngineFixture {
  protected:
    SprMgrTest() {
        engine::SpriteLibrary art;
        art.Add("icons", named("sword_1"));
        art.Add("fx", named("wandFireFx"));
        art.Add("ui", named("empty_slot"));
        art.AddClip(clip("bat_1"));
        art.AddClip(clip("slime_1"));
        mgr = &scene().CreateObject("SprMgr").AddComponent<delve::SprMgr>();
        // `art` is gone once the constructor ends, so the manager must not hold on to references
        // into it after Fill.
        mgr->Fill(art);
    }
    delve::SprMgr* mgr = nullptr;
};

TEST_F(SprMgrTest, NamesFindTheirPicturesAndUnknownNamesFallBack) {
    EXPECT_EQ(mgr->GetIconSpr("sword_1").name, "sword_1");
    EXPECT_EQ(mgr->GetIconSpr("Sword_1").name, "empty_slot");
    EXPECT_EQ(mgr->GetFxSpr("wandFireFx").name, "wandFireFx");
    EXPECT_EQ(mgr->GetFxSpr("sword_1").name, "empty_slot") << "icons are not effects";
    ASSERT_NE(mgr->GetAnimator("slime_1"), nullptr);
    EXPECT_EQ(mgr->GetAnimator("slime_1")->name, "slime_1");
    // An unknown clip gives the first one in the list, unlike sprites, which fall back to
    // "empty_slot".
    EXPECT_EQ(mgr->GetAnimator("dragon_9")->name, mgr->animatorList.front()->name);
}

TEST_F(SprMgrTest, IndexOutsideTheListLogsAndShowsTheEmptySprite) {
    const std::vector<engine::Sprite> two{named("a"), named("b")};
    EXPECT_EQ(mgr->tGetSpr(two, 1).name, "b");
    // With two sprites the valid indexes are 0 and 1, so 2 is the first one out of range.
    EXPECT_EQ(mgr->tGetSpr(two, 2).name, "empty_slot");
    EXPECT_EQ(mgr->tGetSpr(two, -1).name, "empty_slot");
    EXPECT_TRUE(engine().log().contains("wrong sprite index:2"));
}

}  // namespace
