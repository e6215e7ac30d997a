#pragma once

#include <array>
#include <string_view>

namespace delve {

// One pack of coins and crystals the store sells.
struct IAPPack {
    // The store's product id.
    std::string_view id;
    int coin;
    int stone;
    // The pack's name when the store's catalogue gives no title.
    std::string_view nameKey;
    // The catalogue's built-in price.
    std::string_view price;
};

inline constexpr std::array<IAPPack, 4> kIAPPacks{{
    {"10000gold_50crystal", 10000, 50, "IAP_Pack0", "$0.99"},
    {"100000gold_500crystal", 100000, 500, "IAP_Pack1", "$4.99"},
    {"500000gold_2500crystal", 500000, 2500, "IAP_Pack2", "$19.99"},
    {"1000000gold_5000crystal", 1000000, 5000, "IAP_Pack3", "$34.99"},
}};

// The pack sold under `productId` (compared exactly), or nullptr.
inline const IAPPack* FindPack(std::string_view productId) {
    for (const IAPPack& p : kIAPPacks)
        if (p.id == productId) return &p;
    return nullptr;
}

}  // namespace delve
