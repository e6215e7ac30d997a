/*
 * Answers every request with the not-ready message and false.
 */
#include "hero/AdFront.hpp"

#include "items/ItemMessages.hpp"

namespace delve {

bool IAdFront::ShowRewardAd(std::function<void()> /*callback*/) {
    ShowMessage("ALART_AdNotReady");
    return false;
}

}  // namespace delve
