#pragma once

#include <string>
#include <vector>

#include "ads/FakeAdNetwork.hpp"
#include "support/MainSceneFixture.hpp"

namespace delve::testing {

// The real main scene over an ad network the test drives (FakeAdNetwork) or the
// simulated one (UseSimulatedNetwork before StartMain), with the wall clock moving
// along with the frames.
class AdScene : public MainSceneFixture {
  protected:
    AdScene();

    // Lets the game bring its own simulated network instead of the fake.
    void UseSimulatedNetwork();
    [[nodiscard]] FakeAdNetwork& net() { return *net_; }

    // Runs whole frames of 1/30 s of real time, the wall clock moving with them.
    void frames(int n);
    // Runs the frames of `seconds` of real time.
    void seconds(double s);

    [[nodiscard]] int coins() const;
    [[nodiscard]] int stones() const;
    [[nodiscard]] int count(int itemId) const;
    // Every message-box text shown so far.
    [[nodiscard]] const std::vector<std::string>& messages() const;
    // The localised text of `key`.
    [[nodiscard]] static std::string text(const std::string& key);

  private:
    FakeAdNetwork* net_ = nullptr;
};

}  // namespace delve::testing
