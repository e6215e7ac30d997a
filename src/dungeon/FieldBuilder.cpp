#include "dungeon/FieldBuilder.hpp"

#include <string>

#include "core/remover.hpp"
#include "dungeon/BattleMgr.hpp"
#include "dungeon/EnemyCtrl.hpp"
#include "dungeon/RunJournal.hpp"
#include "dungeon/bossStatus.hpp"
#include "dungeon/boxController.hpp"
#include "dungeon/coinController.hpp"
#include "dungeon/enemyAttack.hpp"
#include "dungeon/stoneController.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/Animator.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteLibrary.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Slider.hpp"
#include "hero/HeroMgr.hpp"
#include "hero/heroController.hpp"
#include "hero/heroHpBar.hpp"
#include "hero/heroWeaponAttack.hpp"
#include "ui/DmgNumCtrl.hpp"
#include "ui/LogPnlCtrl.hpp"
#include "ui/MsgPnlCtrl.hpp"
#include "ui/NotifView.hpp"

namespace delve {

namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

// The field, in world units: the hero walks from the entrance to the exit on the ground.
constexpr float kGroundY = -0.35f;
constexpr float kEntranceX = -2.8f;
constexpr float kExitX = 3.3f;
// The camera looks at the field band between the status display and the battle log.
constexpr float kCameraY = 1.1f;

engine::RectTransform& Rect(GameObject& obj, Vec2 anchorMin, Vec2 anchorMax, Vec2 pos, Vec2 size,
                            Vec2 pivot = {0.5f, 0.5f}) {
    auto* rt = obj.GetComponent<engine::RectTransform>();
    if (rt == nullptr) rt = &obj.AddComponent<engine::RectTransform>();
    rt->setAnchors(anchorMin, anchorMax);
    rt->setPivot(pivot);
    rt->setSizeDelta(size);
    rt->setAnchoredPosition(pos);
    return *rt;
}

GameObject& UiObject(engine::Scene& scene, const std::string& name, GameObject& parent,
                     Vec2 anchorMin, Vec2 anchorMax, Vec2 pos, Vec2 size,
                     Vec2 pivot = {0.5f, 0.5f}) {
    GameObject& obj = scene.CreateObject(name, &parent);
    Rect(obj, anchorMin, anchorMax, pos, size, pivot);
    return obj;
}

engine::Text& Label(engine::Scene& scene, const std::string& name, GameObject& parent, Vec2 anchor,
                    Vec2 pos, Vec2 size, float fontSize,
                    engine::TextAnchor align = engine::TextAnchor::middleLeft) {
    GameObject& obj = UiObject(scene, name, parent, anchor, anchor, pos, size);
    auto& text = obj.AddComponent<engine::Text>();
    text.fontSize = fontSize;
    text.alignment = align;
    text.raycastTarget = false;
    return text;
}

using Art = std::shared_ptr<const engine::SpriteLibrary>;

engine::Image& Picture(GameObject& obj, const Art& art, const std::string& sprite,
                       engine::Color tint) {
    auto& img = obj.AddComponent<engine::Image>();
    img.sprite = art->Get(sprite);
    img.color = tint;
    return img;
}

engine::Slider& Bar(engine::Scene& scene, const Art& art, const std::string& name,
                    GameObject& parent, Vec2 anchor, Vec2 pos, Vec2 size, engine::Color fillColor) {
    GameObject& bar = UiObject(scene, name, parent, anchor, anchor, pos, size);
    Picture(bar, art, "panel", engine::Color{0.15f, 0.15f, 0.15f, 1.0f}).raycastTarget = false;
    GameObject& fill = UiObject(scene, "Fill", bar, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    Picture(fill, art, "panel", fillColor).raycastTarget = false;
    auto& slider = bar.AddComponent<engine::Slider>();
    slider.fillRect = fill.GetComponent<engine::RectTransform>();
    slider.interactable = false;
    return slider;
}

// A world object with a sprite, drawn at depth `z`.
GameObject& Sprite(engine::Scene& scene, const Art& art, const std::string& name,
                   GameObject* parent, const std::string& sprite, Vec3 pos) {
    GameObject& obj = scene.CreateObject(name, parent);
    obj.transform().localPosition = pos;
    obj.AddComponent<engine::SpriteRenderer>(art->Get(sprite));
    return obj;
}

engine::Prefab EnemyTemplate() {
    return engine::Prefab("Enemy", [](GameObject& obj) {
        obj.tag = "enemy";
        obj.layer = kEnemyLayer;
        obj.AddComponent<engine::SpriteRenderer>();
        auto& anim = obj.AddComponent<engine::Animator>();
        auto& body = obj.AddComponent<engine::Rigidbody2D>();
        body.setFreezeRotation(true);
        auto& box = obj.AddComponent<engine::BoxCollider2D>();
        box.setSize({0.5f, 0.5f});
        box.setOffset({0.0f, 0.25f});
        auto& enemy = obj.AddComponent<EnemyCtrl>();
        enemy.heroLayer = 1 << kHeroLayer;
        enemy.attackYOffset = 0.25f;
        enemy.animator = &anim;
    });
}

engine::Prefab ProjectileTemplate(const Art& art) {
    return engine::Prefab("EnemyAttack", [art](GameObject& obj) {
        obj.layer = kEnemyLayer;
        obj.AddComponent<engine::SpriteRenderer>(art->Get("enemy_shot"));
        auto& body = obj.AddComponent<engine::Rigidbody2D>();
        body.setBodyType(engine::RigidbodyType2D::Kinematic);
        auto& circle = obj.AddComponent<engine::CircleCollider2D>();
        circle.setRadius(0.12f);
        circle.setTrigger(true);
        auto& shot = obj.AddComponent<enemyAttack>();
        shot.speed = 3.0f;
        shot.dir = Vec3(-1.0f, 0.0f, 0.0f);
    });
}

template <class Pickup>
engine::Prefab PickupTemplate(const Art& art, const std::string& name, const std::string& sprite,
                              float radius) {
    return engine::Prefab(name, [art, sprite, radius](GameObject& obj) {
        obj.layer = kPickupLayer;
        obj.AddComponent<engine::SpriteRenderer>(art->Get(sprite));
        auto& body = obj.AddComponent<engine::Rigidbody2D>();
        body.setFreezeRotation(true);
        auto& circle = obj.AddComponent<engine::CircleCollider2D>();
        circle.setRadius(radius);
        obj.AddComponent<Pickup>();
    });
}

engine::Prefab ChestTemplate(const Art& art) {
    return engine::Prefab("Chest", [art](GameObject& obj) {
        obj.layer = kPickupLayer;
        auto& sr = obj.AddComponent<engine::SpriteRenderer>(art->Get("chest_closed"));
        auto& body = obj.AddComponent<engine::Rigidbody2D>();
        body.setFreezeRotation(true);
        auto& box = obj.AddComponent<engine::BoxCollider2D>();
        box.setSize({0.4f, 0.35f});
        auto& chest = obj.AddComponent<boxController>();
        chest.boxClosed = art->Get("chest_closed");
        chest.boxOpened = art->Get("chest_open");
        chest.sr = &sr;
        chest.rb2d = &body;
        chest.bc2d = &box;
    });
}

engine::Prefab SwingTemplate(const Art& art, const std::string& effect) {
    return engine::Prefab("Swing_" + effect, [art, effect](GameObject& obj) {
        obj.layer = kHeroLayer;
        if (!effect.empty()) {
            GameObject& look = obj.scene().CreateObject("Look", &obj);
            look.transform().localPosition = Vec3(0.4f, 0.2f, -0.1f);
            look.AddComponent<engine::SpriteRenderer>();
            look.AddComponent<engine::Animator>(art->Controller(effect)).useUnscaledTime = true;
        }
        auto& body = obj.AddComponent<engine::Rigidbody2D>();
        body.setBodyType(engine::RigidbodyType2D::Kinematic);
        auto& box = obj.AddComponent<engine::BoxCollider2D>();
        box.setSize({0.5f, 0.5f});
        box.setOffset({0.4f, 0.2f});
        box.setTrigger(true);
        obj.AddComponent<heroWeaponAttack>();
    });
}

}  // namespace

Field BuildField(engine::Scene& scene, const Art& art) {
    Field field;

    GameObject& camObj = scene.CreateObject("Main Camera");
    camObj.transform().localPosition = Vec3(0.0f, kCameraY, -10.0f);
    auto& cam = camObj.AddComponent<engine::Camera>();
    cam.orthographicSize = 7.5f;
    cam.backgroundColor = engine::Color{0.08f, 0.07f, 0.1f, 1.0f};

    // The field: ground, entrance, exit and the removers that catch anything thrown out.
    GameObject& world = scene.CreateObject("Field");
    GameObject& ground =
        Sprite(scene, art, "Ground", &world, "ground", Vec3(0.0f, kGroundY - 0.5f, 2));
    ground.layer = kFieldLayer;
    ground.transform().localScale = Vec3(12.0f, 1.0f, 1.0f);
    ground.AddComponent<engine::Rigidbody2D>().setBodyType(engine::RigidbodyType2D::Static);
    ground.AddComponent<engine::BoxCollider2D>(Vec2{1.0f, 1.0f});
    GameObject& entrance =
        Sprite(scene, art, "Entrance", &world, "entrance", Vec3(kEntranceX, 0.0f, 1.5f));
    GameObject& exitObj = Sprite(scene, art, "Exit", &world, "exit", Vec3(kExitX, 0.3f, 1.5f));
    exitObj.layer = kFieldLayer;
    exitObj.AddComponent<engine::Rigidbody2D>().setBodyType(engine::RigidbodyType2D::Static);
    exitObj.AddComponent<engine::BoxCollider2D>(Vec2{0.4f, 1.4f});
    for (auto [name, pos, size] : {std::tuple{"RemoverBottom", Vec3(0, -6, 0), Vec2{40, 2}},
                                   std::tuple{"RemoverLeft", Vec3(-8, 0, 0), Vec2{2, 20}},
                                   std::tuple{"RemoverRight", Vec3(8, 0, 0), Vec2{2, 20}}}) {
        GameObject& zone = scene.CreateObject(name, &world);
        zone.layer = kFieldLayer;
        zone.transform().localPosition = pos;
        zone.AddComponent<engine::Rigidbody2D>().setBodyType(engine::RigidbodyType2D::Static);
        auto& box = zone.AddComponent<engine::BoxCollider2D>();
        box.setSize(size);
        box.setTrigger(true);
        zone.AddComponent<remover>();
    }

    // The hero, with one swing pool per weapon kind.
    GameObject& heroObj = scene.CreateObject("Hero", &world);
    heroObj.tag = "player";
    heroObj.layer = kHeroLayer;
    heroObj.transform().localPosition = Vec3(kEntranceX, 0.0f, -1.0f);
    GameObject& alive = scene.CreateObject("HeroAlive", &heroObj);
    alive.AddComponent<engine::SpriteRenderer>();
    alive.AddComponent<engine::Animator>(art->Controller("hero_walk"));
    GameObject& dead = scene.CreateObject("HeroDead", &heroObj);
    dead.AddComponent<engine::SpriteRenderer>();
    dead.AddComponent<engine::Animator>(art->Controller("hero_dead"));
    dead.SetActive(false);
    auto& heroBody = heroObj.AddComponent<engine::Rigidbody2D>();
    heroBody.setFreezeRotation(true);
    auto& heroBox = heroObj.AddComponent<engine::BoxCollider2D>();
    heroBox.setSize({0.4f, 0.6f});
    heroBox.setOffset({0.0f, 0.3f});
    auto& hero = heroObj.AddComponent<heroController>();
    hero.enterance = &entrance;
    hero.exit = &exitObj;
    hero.heroAlive = &alive;
    hero.heroDead = &dead;
    hero.enemyLayer = 1 << kEnemyLayer;
    for (const char* fx : {"", "swing_sword", "swing_wsword", "swing_jsword"})
        hero.swingTemplates.push_back(SwingTemplate(art, fx));
    field.hero = &hero;

    // The screen: a 320 × 480 reference canvas that scales with the height.
    GameObject& canvasObj = scene.CreateObject("Canvas");
    auto& canvas = canvasObj.AddComponent<engine::Canvas>();
    canvas.referenceResolution = {320.0f, 480.0f};
    canvas.matchWidthOrHeight = 1.0f;
    canvasObj.AddComponent<engine::RectTransform>();
    field.canvas = &canvasObj;
    const Vec2 top{0.5f, 1.0f};

    GameObject& header =
        UiObject(scene, "Header", canvasObj, {0, 1}, {1, 1}, {0, 0}, {0, 36}, {0.5f, 1.0f});
    Picture(header, art, "panel", engine::Color{0.1f, 0.1f, 0.15f, 0.95f});
    field.coinText = &Label(scene, "CoinText", header, {0, 0.5f}, {60, 0}, {110, 16}, 11);
    field.stoneText = &Label(scene, "StoneText", header, {0, 0.5f}, {170, 0}, {100, 16}, 11);
    field.floorText = &Label(scene, "FloorText", header, {1, 0.5f}, {-50, 7}, {100, 16}, 12,
                             engine::TextAnchor::middleRight);
    field.bestFloorText = &Label(scene, "BestFloorText", header, {1, 0.5f}, {-50, -8}, {100, 14}, 9,
                                 engine::TextAnchor::middleRight);

    // Status display: level, HP and stomach, EXP, attack and defence.
    GameObject& status =
        UiObject(scene, "Status", canvasObj, {0, 1}, {1, 1}, {0, -36}, {0, 64}, {0.5f, 1.0f});
    Picture(status, art, "panel", engine::Color{0.12f, 0.12f, 0.18f, 0.9f});
    auto& mgrObj = scene.CreateObject("HeroMgr");
    auto& mgr = mgrObj.AddComponent<HeroMgr>();
    mgr.hero = &hero;
    mgr.lvText = &Label(scene, "LvText", status, {0, 1}, {30, -12}, {50, 16}, 12);
    mgr.hpLabel = &Label(scene, "HpLabel", status, {0, 1}, {30, -30}, {40, 14}, 9);
    mgr.hpBar = &Bar(scene, art, "HpBar", status, {0, 1}, {120, -30}, {120, 8},
                     engine::Color{0.8f, 0.2f, 0.2f, 1.0f})
                     .gameObject()
                     .AddComponent<heroHpBar>();
    mgr.hpBar->slider = mgr.hpBar->gameObject().GetComponent<engine::Slider>();
    mgr.hpText = &Label(scene, "HpText", status, {0, 1}, {230, -30}, {90, 14}, 9);
    mgr.stomachLabel = &Label(scene, "StomachLabel", status, {0, 1}, {30, -46}, {40, 14}, 9);
    mgr.stomachBar = &Bar(scene, art, "StomachBar", status, {0, 1}, {120, -46}, {120, 8},
                          engine::Color{0.9f, 0.7f, 0.2f, 1.0f})
                          .gameObject()
                          .AddComponent<heroHpBar>();
    mgr.stomachBar->slider = mgr.stomachBar->gameObject().GetComponent<engine::Slider>();
    mgr.stomachText = &Label(scene, "StomachText", status, {0, 1}, {230, -46}, {90, 14}, 9);
    mgr.expText = &Label(scene, "ExpText", status, {0, 1}, {110, -12}, {100, 14}, 9);
    mgr.atkLabel = &Label(scene, "AtkLabel", status, {1, 1}, {-100, -12}, {30, 14}, 9);
    mgr.atkText = &Label(scene, "AtkText", status, {1, 1}, {-70, -12}, {40, 14}, 9);
    mgr.defLabel = &Label(scene, "DefLabel", status, {1, 1}, {-40, -12}, {30, 14}, 9);
    mgr.defText = &Label(scene, "DefText", status, {1, 1}, {-12, -12}, {30, 14}, 9);
    field.heroMgr = &mgr;

    // The boss bar, hidden until a boss is set up.
    GameObject& bossObj = UiObject(scene, "BossBar", canvasObj, top, top, {0, -110}, {240, 22});
    auto& boss = bossObj.AddComponent<bossStatus>();
    boss.nameText = &Label(scene, "BossName", bossObj, {0.5f, 1}, {0, -4}, {240, 12}, 9,
                           engine::TextAnchor::middleCenter);
    boss.hpBar = &Bar(scene, art, "BossHp", bossObj, {0.5f, 0}, {0, 5}, {240, 6},
                      engine::Color{0.7f, 0.1f, 0.5f, 1.0f});
    bossObj.SetActive(false);

    // Floating numbers share the canvas's space; notices stack above the battle log.
    GameObject& numbers = UiObject(scene, "DmgNums", canvasObj, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    GameObject& notices =
        UiObject(scene, "Notices", canvasObj, {0, 0}, {0, 0}, {70, 200}, {130, 16});

    // The battle log: seven lines, newest on top.
    GameObject& logObj =
        UiObject(scene, "BattleLog", canvasObj, {0, 0}, {1, 0}, {0, 180}, {-16, 100}, {0.5f, 1.0f});
    Picture(logObj, art, "panel", engine::Color{0.0f, 0.0f, 0.0f, 0.55f}).raycastTarget = false;
    auto& log = logObj.AddComponent<LogPnlCtrl>();
    for (int i = 0; i < LogPnlCtrl::kHistory; ++i) {
        log.logTextList.push_back(&Label(scene, "LogLine" + std::to_string(i), logObj, {0, 1},
                                         {150, -8.0f - 13.0f * static_cast<float>(i)}, {290, 13},
                                         9));
    }
    field.logPnl = &log;

    // The message box over everything but the fade.
    GameObject& msgObj = UiObject(scene, "MessageBox", canvasObj, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto& msgGroup = msgObj.AddComponent<engine::CanvasGroup>();
    GameObject& box =
        UiObject(scene, "Box", msgObj, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 40}, {260, 60});
    Picture(box, art, "panel", engine::Color{0.15f, 0.15f, 0.25f, 0.95f});
    auto& msg = msgObj.AddComponent<MsgPnlCtrl>();
    msg.thisCG = &msgGroup;
    msg.bgImg = &box;
    msg.msgText = &Label(scene, "MsgText", box, {0.5f, 0.5f}, {0, 0}, {240, 50}, 11,
                         engine::TextAnchor::middleCenter);
    box.AddComponent<engine::Button>().onPointerDown.AddListener(
        [&msg](const auto&) { msg.hidePnl(); });
    msgObj.SetActive(false);
    field.msgPnl = &msg;

    GameObject& fadeObj = UiObject(scene, "Fade", canvasObj, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto& fade = Picture(fadeObj, art, "panel", engine::Color{0, 0, 0, 0});
    fade.raycastTarget = false;

    // The floor manager, its journal and its pools' templates.
    GameObject& battleObj = scene.CreateObject("BattleMgr", &world);
    auto& journal = battleObj.AddComponent<RunJournal>();
    auto& battle = battleObj.AddComponent<BattleMgr>();
    battle.fadeImg = &fade;
    battle.logPnl = &log;
    battle.mainCam = &cam;
    battle.dmgNumContainer = &numbers;
    battle.notifViewContainer = &notices;
    battle.bossHpBar = &boss;
    battle.journal = &journal;
    battle.enemyTemplate = EnemyTemplate();
    battle.enemyAtkFxTemplate = ProjectileTemplate(art);
    battle.coinTemplate = PickupTemplate<coinController>(art, "Coin", "coin", 0.1f);
    battle.stoneTemplate = PickupTemplate<stoneController>(art, "Crystal", "crystal", 0.12f);
    battle.boxTemplate = ChestTemplate(art);
    battle.dmgNumTemplate = engine::Prefab("DmgNum", [](GameObject& obj) {
        Rect(obj, {0, 0}, {0, 0}, {0, 0}, {60, 16});
        auto& text = obj.AddComponent<engine::Text>();
        text.fontSize = 11;
        text.alignment = engine::TextAnchor::middleCenter;
        text.raycastTarget = false;
        auto& num = obj.AddComponent<DmgNumCtrl>();
        num._rt = obj.GetComponent<engine::RectTransform>();
        num.numText = &text;
    });
    battle.notifTemplate = engine::Prefab("Notice", [art](GameObject& obj) {
        Rect(obj, {0, 0}, {0, 0}, {0, 0}, {130, 16});
        auto& group = obj.AddComponent<engine::CanvasGroup>();
        group.blocksRaycasts = false;
        Picture(obj, art, "panel", engine::Color{0, 0, 0, 0.6f});
        GameObject& icon = obj.scene().CreateObject("Icon", &obj);
        Rect(icon, {0, 0.5f}, {0, 0.5f}, {8, 0}, {14, 14});
        auto& iconImg = icon.AddComponent<engine::Image>();
        GameObject& name = obj.scene().CreateObject("Name", &obj);
        Rect(name, {0, 0.5f}, {0, 0.5f}, {72, 0}, {110, 14});
        auto& text = name.AddComponent<engine::Text>();
        text.fontSize = 9;
        auto& view = obj.AddComponent<NotifView>();
        view.cg = &group;
        view.trn = obj.GetComponent<engine::RectTransform>();
        view.iconImg = &iconImg;
        view.notifText = &text;
    });
    field.battle = &battle;
    field.journal = &journal;

    mgr.journal = &journal;
    log.journal = &journal;
    msg.journal = &journal;
    return field;
}

}  // namespace delve
