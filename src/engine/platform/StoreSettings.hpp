#pragma once

#include <string>
#include <vector>

namespace engine {

// How the simulated store behaves and what it sells.
struct StoreSettings {
    // The catalogue, all consumables.
    struct Entry {
        std::string id;
        std::string title;
        std::string price;
    };
    std::vector<Entry> products;
    // Seconds the payment takes once the buyer confirms.
    float paySeconds = 1.0f;
    // Share of payments the bank declines (0..1).
    float declineRate = 0.0f;
};

}  // namespace engine
