#include <gtest/gtest.h>

#include <string>

#include "core/GameMgr.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/UiSystem.hpp"
#include "hero/HeroMgr.hpp"
#include "ui/DeathNotice.hpp"
#include "ui/MenuWorld.hpp"
#include "ui/MsgPnlCtrl.hpp"

namespace delve::testing {
namespace {

// The death notice and the message box lie over the field; the pages the player opens
// must stay readable and tappable through them.
class FieldOverlays : public MenuWorld {
  protected:
    engine::GameObject& notice() { return HeroMgr::Inst()->deathNotice->gameObject(); }
};

TEST_F(FieldOverlays, TheDeathNoticeGivesWayToAnOpenPageAndDialog) {
    give(fx::Potion, 3);
    HeroMgr::Inst()->ForceReturn();
    step(1);
    ASSERT_TRUE(HeroMgr::Inst()->deathNotice->isShowing());
    EXPECT_FLOAT_EQ(engine::GroupAlpha(notice()), 1.0f) << "over the field";

    ASSERT_TRUE(Tap("footerBtn1"));
    step(1);
    EXPECT_FLOAT_EQ(engine::GroupAlpha(notice()), 0.0f) << "not over the inventory";
    ASSERT_TRUE(Tap("itemBtn0"));
    ASSERT_TRUE(shown("itemActionPnl"));
    step(1);
    EXPECT_FLOAT_EQ(engine::GroupAlpha(notice()), 0.0f) << "not over the item's actions";
    ASSERT_TRUE(Tap("itemActionPnl/closeBtn"));
    ASSERT_TRUE(Tap("footerBtn1"));
    step(1);
    EXPECT_TRUE(HeroMgr::Inst()->deathNotice->isShowing());
    EXPECT_FLOAT_EQ(engine::GroupAlpha(notice()), 1.0f) << "back once the page is closed";
}

TEST_F(FieldOverlays, AMessageOnItsWayOutLetsTheNextTapThrough) {
    ASSERT_TRUE(Tap("footerBtn1"));
    GameMgr::Inst()->showMessageBox("hello");
    step(1);
    // The box lies over the weapon slot; while it is being read, a tap there is the box's.
    auto& ui = scene().system<engine::UiSystem>();
    step(40);
    EXPECT_EQ(ui.CheckTap("eqpBtn0").fault, engine::TapResult::Fault::covered);
    // Pop 0.2 s and stay 1.5 s: from frame 52 it leaves.
    step(12);
    EXPECT_TRUE(GameMgr::Inst()->msgPnl->isShowing());
    ASSERT_TRUE(Tap("eqpBtn0"));
    EXPECT_TRUE(shown("eqpSelPnl"));
}

}  // namespace
}  // namespace delve::testing
