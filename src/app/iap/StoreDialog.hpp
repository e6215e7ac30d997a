#pragma once

#include <functional>

#include "engine/platform/StoreService.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "ui/ScreenKit.hpp"

namespace engine {
class Text;
}

namespace delve {

// The simulated store's confirm dialog over the game: the product's title, its contents
// and price, "buyBtn" and "cancelBtn"; after Buy it waits for the payment.
class StoreDialog : public engine::Component, public engine::IStorePresenter {
  public:
    engine::Ref<engine::GameObject> dialog;
    engine::Ref<engine::Text> headingText;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> contentsText;
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::Text> waitText;
    engine::Ref<engine::GameObject> buyBtn;
    engine::Ref<engine::GameObject> cancelBtn;

    void AskToConfirm(const engine::Product& product,
                      std::function<void(bool buy)> answer) override;
    void Dismiss() override;

    // The buyer's answer, as the two buttons give it.
    void Answer(bool buy);

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    std::function<void(bool)> answer_;
};

// The title a pack shows: the store's, or the pack's own name when the store has none.
std::string PackTitle(const engine::Product& product);
// "<sprite=12> 10,000  <sprite=13> 50": what a pack holds.
std::string PackContents(int coin, int stone);

// Builds the dialog, hidden, on a canvas of its own above the screen and its panels.
StoreDialog& BuildStoreDialog(engine::Scene& scene, const kit::Art& art);

}  // namespace delve
