#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Pool.hpp"
#include "core/SingletonComponent.hpp"
#include "engine/math/Vec.hpp"
#include "engine/scene/Prefab.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/tween/Tween.hpp"

namespace engine {
class Camera;
struct Sprite;
}  // namespace engine
namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace delve {

class boxController;
class coinController;
class stoneController;
class enemyAttack;
class EnemyCtrl;
class DmgNumCtrl;
class NotifView;
class LogPnlCtrl;
class bossStatus;
class RunJournal;

// The floor manager: fills each floor with its enemies from the floor table, owns every
// short-lived object of the field through its pools, places drops, shows floating numbers
// and notices, and carries out the fade between floors and the restart after death.
class BattleMgr : public SingletonComponent<BattleMgr> {
  public:
    // Floors per area: row k of the floor table serves floors 10k+1 to 10k+10.
    static constexpr int AreaCount = 10;

    // Full-screen black image faded in and out between floors.
    engine::Ref<engine::Image> fadeImg;
    // Templates of the seven pools, set by the scene.
    engine::Prefab boxTemplate;
    engine::Prefab coinTemplate;
    engine::Prefab stoneTemplate;
    engine::Prefab enemyAtkFxTemplate;
    engine::Prefab enemyTemplate;
    engine::Prefab dmgNumTemplate;
    engine::Prefab notifTemplate;
    // The pools, made at init.
    std::unique_ptr<Pool<boxController>> boxPool;
    std::unique_ptr<Pool<coinController>> coinPool;
    std::unique_ptr<Pool<stoneController>> stonePool;
    std::unique_ptr<Pool<enemyAttack>> enemyAtkFxPool;
    std::unique_ptr<Pool<EnemyCtrl>> enemyPool;
    std::unique_ptr<Pool<DmgNumCtrl>> dmgNumPool;
    std::unique_ptr<Pool<NotifView>> notifPool;
    // The battle log.
    engine::Ref<LogPnlCtrl> logPnl;
    // The camera that shows the field.
    engine::Ref<engine::Camera> mainCam;
    // Parent of the floating numbers; their coordinates are local to it.
    engine::Ref<engine::GameObject> dmgNumContainer;
    // The boss name and health bar.
    engine::Ref<bossStatus> bossHpBar;
    // Parent of the item notices.
    engine::Ref<engine::GameObject> notifViewContainer;
    // What really happened during the run, for the report.
    engine::Ref<RunJournal> journal;

    // Fills the current floor: its boss on a boss floor, `num` normal enemies, maybe the
    // chicken.
    void spawnEnemies(int num);
    // One boss: id1 with chance 0.7, else id2.
    void spawnBossEnemy(int id1, int id2, float posX);
    // The rare chicken, right of the other enemies.
    void spawnChicken();
    // `num` coins launched from `pos`.
    void spawnCoins(engine::Vec2 pos, int num);
    // `num` crystals launched from `pos`.
    void spawnStone(engine::Vec2 pos, int num);
    // A chest holding item `id` at `pos`; nothing for a negative id.
    void spawnBox(engine::Vec2 pos, int id);
    // A floating number at world point `pos`; hero numbers fly left, enemy numbers right.
    void createDmgNum(engine::Vec3 pos, const std::string& str, bool isPlayer);
    // The point of dmgNumContainer that shows world point `worldPos`.
    [[nodiscard]] engine::Vec3 WorldToUI(engine::Vec3 worldPos) const;
    // Adds a line to the battle log.
    void setLogText(const std::string& str);
    // Empties the battle log.
    void resetLogText();
    // Shows an item notice under the ones already shown (spr may be null: no icon).
    void showNotif(const engine::Sprite* spr, const std::string& notif);
    // The damage book's blow (atkh × floor, true damage) to every enemy on the field.
    void damageAllEnemies(int atkh);
    // The floor transition: with isAssending the next floor, else the restart.
    void fadeOutIn(bool isAssending);

    // True while a fade between floors runs.
    [[nodiscard]] bool isFading() const { return fadeSeq_.isActive(); }

  protected:
    void Init() override;

  private:
    void spawnEnemy(int enemyId, float posX);
    EnemyCtrl* GetEnemy(int id, bool isBoss);
    void GotoNextFloor();
    void restart();
    void Event_101F();
    void Event_1001F();
    void Event_Endless();
    void DestroyFieldObjs();

    // The latest fade between floors; one started while another runs plays alongside it.
    engine::tween::Sequence fadeSeq_;
};

}  // namespace delve
