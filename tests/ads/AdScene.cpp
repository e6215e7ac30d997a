/*
 * Puts a fake ad network into the engine's services before a test starts the scene, and moves the
 * wall clock together with the frames.
 */
#include "ads/AdScene.hpp"

#include <chrono>
#include <cmath>

#include "core/GameMgr.hpp"
#include "dungeon/RunJournal.hpp"
#include "hero/HeroMgr.hpp"
#include "items/ItemMgr.hpp"
#include "lang/UtilityMgr.hpp"

namespace delve::testing {

AdScene::AdScene() {
    auto fake = std::make_unique<FakeAdNetwork>();
    // The services take ownership on the next line, so net_ only observes and is cleared when that
    // service is reset.
    net_ = fake.get();
    engine().services().ads = std::move(fake);
}

void AdScene::UseSimulatedNetwork() {
    engine().services().ads.reset();
    net_ = nullptr;
}

void AdScene::frames(int n) {
    for (int i = 0; i < n; ++i) {
        clock().advance(std::chrono::duration_cast<std::chrono::system_clock::duration>(
            std::chrono::duration<double>(1.0 / 30.0)));
        step();
    }
}

void AdScene::seconds(double s) {
    // Rounds to the nearest frame: 10.5 s is 315 frames, and a product just under a whole number
    // loses none.
    frames(static_cast<int>(std::lround(s * 30.0)));
}

int AdScene::coins() const {
    return HeroMgr::Inst()->dataHero.heroCoin;
}

int AdScene::stones() const {
    return GameMgr::Inst()->stoneNum;
}

int AdScene::count(int itemId) const {
    return ItemMgr::Inst()->CheckItemExist(itemId);
}

const std::vector<std::string>& AdScene::messages() const {
    return engine::Registry::loadedScene()->FindObjectOfType<RunJournal>()->messages;
}

std::string AdScene::text(const std::string& key) {
    return getLang(key);
}

}  // namespace delve::testing
