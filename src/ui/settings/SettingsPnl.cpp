/*
 * Fills the settings page with its texts and icons once, in Awake, and passes its buttons and
 * switches on to the hero, game and sound objects. Show refreshes the tints of the ring collection
 * at each opening. On the first one the tints are set before the activation, and Awake adds the
 * icons after that.
 */
#include "ui/settings/SettingsPnl.hpp"

#include "app/bgmPlayer.hpp"
#include "app/soundPlayer.hpp"
#include "core/GameMgr.hpp"
#include "core/data/DataSetMgr.hpp"
#include "core/data/Records.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Toggle.hpp"
#include "hero/HeroMgr.hpp"
#include "items/ItemMgr.hpp"
#include "lang/SprMgr.hpp"
#include "lang/UtilityMgr.hpp"
#include "ui/TextUtil.hpp"

namespace delve {

namespace {

// The icon of item `id`; the empty picture when the data set has no such item.
engine::Sprite IconOf(int id) {
    // Without a SprMgr its empty picture is out of reach too, so a default sprite is returned. Id
    // 312 is looked up as "item312".
    const SprMgr* spr = SprMgr::Inst();
    if (spr == nullptr) return {};
    DataSetMgr* data = DataSetMgr::Inst();
    const ItemDBData* item =
        data != nullptr ? data->dataSet().GetItem("item" + std::to_string(id)) : nullptr;
    return item != nullptr ? spr->GetIconSpr(item->img) : spr->emptySpr;
}

}  // namespace

void SettingsPnl::Awake() {
    // The listeners look up their manager at the tap and do nothing if there is none, so the page
    // keeps no pointer to it.
    if (engine::Button* b = returnBtn.get()) {
        b->onClick.AddListener([] {
            if (HeroMgr* hero = HeroMgr::Inst()) hero->ForceReturn();
        });
    }
    if (engine::Button* b = howToBtn.get()) {
        b->onClick.AddListener([] {
            if (GameMgr* game = GameMgr::Inst()) game->howToPlay();
        });
    }
    // The players set the toggles themselves when the saved switches are applied, without
    // a tap; either way the player's state ends up the same.
    if (engine::Toggle* t = soundTgl.get()) {
        t->onValueChanged.AddListener([](bool on) {
            if (soundPlayer* player = soundPlayer::instance.get()) player->setSoundFlg(on);
        });
    }
    if (engine::Toggle* t = bgmTgl.get()) {
        t->onValueChanged.AddListener([](bool on) {
            if (bgmPlayer* player = bgmPlayer::instance.get()) player->setBgmFlag(on);
        });
    }
    SetLabel(restartLabel, getLang("UI_SettingRestart"));
    SetLabel(restartDes, getLang("UI_SettingRestartDes"));
    SetLabel(returnLabel, getLang("UI_SettingReturn"));
    SetLabel(returnDes, getLang("UI_SettingReturnDes"));
    SetLabel(soundLabel, getLang("UI_SettingSound"));
    SetLabel(soundDes, getLang("UI_SettingSoundDes"));
    SetLabel(howToLabel, getLang("UI_SettingHowTo"));
    SetLabel(howToDes, getLang("UI_SettingHowToDes"));
    SetLabel(spAccLabel, getLang("UI_SPAcc"));
    // Index i stands for ring 310 + i, here and in Show, so the list's order must match the ids.
    for (std::size_t i = 0; i < spAccImgList.size(); ++i) {
        if (engine::Image* img = spAccImgList[i].get())
            img->setSprite(IconOf(FirstSpAcc + static_cast<int>(i)));
    }
}

bool SettingsPnl::IsActive() const {
    return gameObject().activeSelf();
}

void SettingsPnl::Show() {
    const ItemMgr* items = ItemMgr::Inst();
    for (std::size_t i = 0; i < spAccImgList.size(); ++i) {
        // Without an ItemMgr every ring counts as not owned.
        const bool owned =
            items != nullptr && items->CheckItemExist(FirstSpAcc + static_cast<int>(i)) > 0;
        if (engine::Image* img = spAccImgList[i].get())
            img->color = owned ? engine::Color::white() : notOwnedCol;
    }
    gameObject().SetActive(true);
}

void SettingsPnl::Hide() {
    // An already hidden page is left alone, so a repeated call changes nothing.
    if (IsActive()) gameObject().SetActive(false);
}

}  // namespace delve
