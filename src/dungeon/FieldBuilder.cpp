#include "dungeon/FieldBuilder.hpp"

#include <algorithm>
#include <string>
#include <tuple>

#include "core/remover.hpp"
#include "dungeon/BattleMgr.hpp"
#include "dungeon/FieldCamera.hpp"
#include "dungeon/FieldLook.hpp"
#include "dungeon/FieldParts.hpp"
#include "dungeon/FieldScreen.hpp"
#include "dungeon/FieldTemplates.hpp"
#include "dungeon/RunJournal.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/Animator.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Graphic.hpp"
#include "hero/HeroMgr.hpp"
#include "hero/heroController.hpp"
#include "ui/DeathNotice.hpp"
#include "ui/LogPnlCtrl.hpp"
#include "ui/MsgPnlCtrl.hpp"
#include "ui/SafeArea.hpp"
#include "ui/ScreenLayout.hpp"

namespace delve {

namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using field::Art;

// The field, in world units: the hero walks from the entrance to the exit on the ground,
// whose top is y = 0. Creatures stand with their feet at their origin.
constexpr float kEntranceX = -2.8f;
constexpr float kExitX = 3.3f;
constexpr int kFieldHalfWidth = 6;
// 32 canvas units to a world unit: an orthographic half-height of 7.5 fills the 480-unit
// screen, and the camera sits so the ground line falls just above the battle log.
constexpr float kOrthoSize = 7.5f;
constexpr float kCameraY = (field::kScreenHeight / 2.0f - field::kGroundLine) / 32.0f;

// The floor: a static body along the whole field with ground tiles on top and the wall
// behind, dressed by `look` in the look of the floor.
void BuildGround(engine::Scene& scene, const Art& art, GameObject& world, FieldLook& look) {
    GameObject& ground = scene.CreateObject("Ground", &world);
    ground.setLayer(kFieldLayer);
    ground.transform().setLocalPosition(Vec3(0.0f, -1.0f, 3.0f));
    ground.AddComponent<engine::Rigidbody2D>().setBodyType(engine::RigidbodyType2D::Static);
    ground.AddComponent<engine::BoxCollider2D>(Vec2{2.0f * kFieldHalfWidth, 2.0f});
    const AreaLook first = AreaLookOf(1);
    for (int i = -kFieldHalfWidth; i < kFieldHalfWidth; ++i) {
        const float x = static_cast<float>(i) + 0.5f;
        for (int row = 0; row < 4; ++row) {
            GameObject& tile = field::WorldSprite(scene, art, "GroundTile", &ground, first.ground,
                                                  Vec3(x, 0.5f - static_cast<float>(row), 0.0f));
            look.grounds.emplace_back(tile.GetComponent<engine::SpriteRenderer>());
        }
        for (int row = 0; row < 6; ++row) {
            GameObject& tile = field::WorldSprite(scene, art, "WallTile", &world, first.wall,
                                                  Vec3(x, 0.5f + static_cast<float>(row), 6.0f));
            look.walls.emplace_back(tile.GetComponent<engine::SpriteRenderer>());
        }
    }
    // What hangs on the wall sits just in front of it, its glow between the two.
    for (const Vec2 at : kWallSpots) {
        GameObject& spot = scene.CreateObject("WallSpot", &world);
        spot.transform().setLocalPosition(Vec3(at.x, at.y, 5.8f));
        FieldLook::Spot parts;
        GameObject& glow = field::WorldSprite(scene, art, "Glow", &spot, "glow", Vec3(0, 0, 0.1f));
        glow.transform().setLocalScale(Vec3(1.6f, 1.6f, 1.0f));
        parts.glow = glow.GetComponent<engine::SpriteRenderer>();
        GameObject& torch = scene.CreateObject("Torch", &spot);
        torch.AddComponent<engine::SpriteRenderer>();
        parts.torch = &torch.AddComponent<engine::Animator>(art->Controller("torch"));
        GameObject& piece = scene.CreateObject("Piece", &spot);
        parts.piece = &piece.AddComponent<engine::SpriteRenderer>();
        look.spots.push_back(parts);
    }
}

// The removers at the edges catch anything thrown out of the field.
void BuildRemovers(engine::Scene& scene, GameObject& world) {
    for (auto [name, pos, size] : {std::tuple{"RemoverBottom", Vec3(0, -8, 0), Vec2{40, 2}},
                                   std::tuple{"RemoverLeft", Vec3(-8, 0, 0), Vec2{2, 20}},
                                   std::tuple{"RemoverRight", Vec3(8, 0, 0), Vec2{2, 20}}}) {
        GameObject& zone = scene.CreateObject(name, &world);
        zone.setLayer(kFieldLayer);
        zone.transform().setLocalPosition(pos);
        zone.AddComponent<engine::Rigidbody2D>().setBodyType(engine::RigidbodyType2D::Static);
        auto& box = zone.AddComponent<engine::BoxCollider2D>();
        box.setSize(size);
        box.setTrigger(true);
        zone.AddComponent<remover>();
    }
}

// The hero, with one swing pool per weapon kind. The look-ahead meets an enemy's box 0.5
// beyond his origin; his own box is wide enough for that enemy's watch to meet it.
heroController& BuildHero(engine::Scene& scene, const Art& art, GameObject& world,
                          GameObject& entrance, GameObject& exitObj) {
    GameObject& heroObj = scene.CreateObject("Hero", &world);
    heroObj.tag = "player";
    heroObj.setLayer(kHeroLayer);
    heroObj.transform().setLocalPosition(entrance.transform().localPosition());
    GameObject& alive = field::Look(scene, heroObj, "HeroAlive");
    alive.AddComponent<engine::Animator>(art->Controller("hero_walk"));
    GameObject& dead = field::Look(scene, heroObj, "HeroDead");
    dead.AddComponent<engine::Animator>(art->Controller("hero_dead"));
    dead.SetActive(false);
    heroObj.AddComponent<engine::Rigidbody2D>().setFreezeRotation(true);
    auto& box = heroObj.AddComponent<engine::BoxCollider2D>();
    box.setSize({0.5f, 0.9f});
    box.setOffset({0.0f, 0.45f});
    auto& hero = heroObj.AddComponent<heroController>();
    hero.enterance = &entrance;
    hero.exit = &exitObj;
    hero.heroAlive = &alive;
    hero.heroDead = &dead;
    hero.enemyLayer = 1 << kEnemyLayer;
    for (const char* fx : {"", "swing_sword", "swing_wsword", "swing_jsword"})
        hero.swingTemplates.push_back(field::SwingTemplate(art, fx));
    return hero;
}

// The notice of the hero's fall, over the field band. Built after the screen's fade, so
// it stays readable while the screen goes black for the restart; being over the menus too,
// it keeps out of sight while a page is open.
DeathNotice& BuildDeathNotice(engine::Scene& scene, const Art& art, GameObject& canvas) {
    GameObject& safe =
        field::UiObject(scene, "DeathNoticeArea", canvas, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    safe.AddComponent<SafeArea>();
    auto& area = safe.AddComponent<engine::CanvasGroup>();
    area.blocksRaycasts = false;
    area.interactable = false;
    const float middle = (layout::kGroundLine + layout::kStatusBottom) / 2.0f;
    GameObject& box =
        field::UiObject(scene, "deathNotice", safe, {0, 0}, {1, 0}, {0, middle}, {-24, 92});
    field::Picture(box, art, "panel").raycastTarget = false;
    auto& group = box.AddComponent<engine::CanvasGroup>();
    group.blocksRaycasts = false;
    group.interactable = false;
    GameObject& textObj =
        field::UiObject(scene, "noticeText", box, {0, 0}, {1, 1}, {0, 0}, {-20, -10});
    auto& text = textObj.AddComponent<engine::Text>();
    text.fontSize = 10;
    text.lineSpacing = 1.05f;
    text.alignment = engine::TextAnchor::middleCenter;
    text.wrap = true;
    text.raycastTarget = false;
    auto& notice = box.AddComponent<DeathNotice>();
    notice.cg = &group;
    notice.areaCg = &area;
    notice.noticeText = &text;
    box.SetActive(false);
    return notice;
}

}  // namespace

Field BuildField(engine::Scene& scene, const Art& art) {
    Field out;

    GameObject& camObj = scene.CreateObject("Main Camera");
    camObj.tag = "MainCamera";
    camObj.transform().setLocalPosition(Vec3(0.0f, kCameraY, -10.0f));
    auto& cam = camObj.AddComponent<engine::Camera>();
    cam.orthographicSize = kOrthoSize;
    auto& fit = camObj.AddComponent<FieldCamera>();
    fit.baseSize = kOrthoSize;
    // Both doors whole: the camera looks at x = 0, the doors are a unit wide.
    fit.minWidth = 2.0f * std::max(-kEntranceX, kExitX) + 1.0f;
    fit.groundLine = field::kGroundLine / field::kScreenHeight;

    GameObject& world = scene.CreateObject("Field");
    auto& look = world.AddComponent<FieldLook>();
    look.art = art;
    look.camera = &cam;
    BuildGround(scene, art, world, look);
    look.Apply(AreaLookOf(1));
    BuildRemovers(scene, world);
    // The entrance marks where the hero stands when he comes in; its door is drawn behind.
    GameObject& entrance = scene.CreateObject("Entrance", &world);
    entrance.transform().setLocalPosition(Vec3(kEntranceX, 0.0f, -1.0f));
    field::WorldSprite(scene, art, "Door", &entrance, "entrance", Vec3(0.0f, 1.0f, 5.0f));
    GameObject& exitObj = scene.CreateObject("Exit", &world);
    exitObj.setLayer(kFieldLayer);
    exitObj.transform().setLocalPosition(Vec3(kExitX, 0.0f, 0.0f));
    field::WorldSprite(scene, art, "Door", &exitObj, "exit", Vec3(0.0f, 1.0f, 4.0f));
    exitObj.AddComponent<engine::Rigidbody2D>().setBodyType(engine::RigidbodyType2D::Static);
    exitObj.AddComponent<engine::BoxCollider2D>(Vec2{0.4f, 2.0f}).setOffset({0.2f, 1.0f});
    heroController& hero = BuildHero(scene, art, world, entrance, exitObj);
    out.hero = &hero;

    const field::Screen screen = field::BuildScreen(scene, art);
    out.canvas = screen.canvas;
    out.menuLayer = screen.menuLayer;
    out.speedBtn = screen.speedBtn;
    out.coinText = screen.coinText;
    out.stoneText = screen.stoneText;
    out.floorText = screen.floorText;
    out.bestFloorText = screen.bestFloorText;
    out.logPnl = screen.log;
    out.msgPnl = screen.msg;

    auto& mgr = scene.CreateObject("HeroMgr").AddComponent<HeroMgr>();
    mgr.hero = &hero;
    mgr.lvText = screen.lvText;
    mgr.expText = screen.expText;
    mgr.hpText = screen.hpText;
    mgr.stomachText = screen.stomachText;
    mgr.atkText = screen.atkText;
    mgr.defText = screen.defText;
    mgr.hpLabel = screen.hpLabel;
    mgr.stomachLabel = screen.stomachLabel;
    mgr.atkLabel = screen.atkLabel;
    mgr.defLabel = screen.defLabel;
    mgr.hpBar = screen.hpBar;
    mgr.stomachBar = screen.stomachBar;
    out.heroMgr = &mgr;

    // The floor manager, the run's journal and the templates of its pools.
    GameObject& battleObj = scene.CreateObject("BattleMgr", &world);
    auto& journal = battleObj.AddComponent<RunJournal>();
    auto& battle = battleObj.AddComponent<BattleMgr>();
    battle.fadeImg = screen.fade;
    battle.logPnl = screen.log;
    battle.mainCam = &cam;
    battle.dmgNumContainer = screen.dmgNums;
    battle.notifViewContainer = screen.notices;
    battle.bossHpBar = screen.bossBar;
    battle.journal = &journal;
    battle.enemyTemplate = field::EnemyTemplate();
    battle.enemyAtkFxTemplate = field::EnemyShotTemplate(art);
    battle.coinTemplate = field::CoinTemplate(art);
    battle.stoneTemplate = field::CrystalTemplate(art);
    battle.boxTemplate = field::ChestTemplate(art);
    battle.dmgNumTemplate = field::DmgNumTemplate();
    battle.notifTemplate = field::NoticeTemplate(art);
    out.battle = &battle;
    out.journal = &journal;

    mgr.journal = &journal;
    mgr.deathNotice = &BuildDeathNotice(scene, art, *screen.canvas);
    screen.log->journal = &journal;
    screen.msg->journal = &journal;
    return out;
}

}  // namespace delve
