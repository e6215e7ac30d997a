#pragma once

namespace engine {

// How the simulated network behaves.
struct AdNetworkSettings {
    // Seconds from a load request to its answer.
    float loadSeconds = 2.0f;
    // Share of loads that bring an ad (0..1); the rest fail with "No fill".
    float fillRate = 1.0f;
    // Share of full-screen shows that fail.
    float showFailRate = 0.0f;
    // Share of rewarded views that earn the reward.
    float rewardRate = 1.0f;
    // Seconds a full-screen ad runs before the viewer can close it.
    float countdownSeconds = 5.0f;
};

}  // namespace engine
