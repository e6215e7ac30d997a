/*
 * Matches one key and JSON value from the settings file against the simulated ad network and
 * store, and writes the value into the caller's Settings if it passes. Numbers go through a table
 * that pairs each key with its field and upper bound, while the product list has a reader of its
 * own. Nothing is stored before its checks are done, so a refusal changes no setting and leaves
 * its reason in `why`.
 */
#include "save/ServiceSettings.hpp"

#include "save/Settings.hpp"

namespace delve {
namespace {

// A number of the simulated services: its key, its field and the largest usable value.
struct NumberSetting {
    const char* key;
    // A function, not a pointer to member, because the fields lie inside the nested `ads` and
    // `store` structs, which a pointer to a member of Settings cannot reach into.
    float* (*field)(Settings& s);
    // Inclusive; the lower bound is 0 for every entry.
    float max;
};

constexpr float kAnySeconds = 3600.0f;
constexpr float kShare = 1.0f;

const NumberSetting numberSettings[] = {
    {"adLoadSeconds", [](Settings& s) { return &s.ads.loadSeconds; }, kAnySeconds},
    {"adFillRate", [](Settings& s) { return &s.ads.fillRate; }, kShare},
    {"adShowFailRate", [](Settings& s) { return &s.ads.showFailRate; }, kShare},
    {"adRewardRate", [](Settings& s) { return &s.ads.rewardRate; }, kShare},
    {"adCountdownSeconds", [](Settings& s) { return &s.ads.countdownSeconds; }, kAnySeconds},
    {"storePaySeconds", [](Settings& s) { return &s.store.paySeconds; }, kAnySeconds},
    {"storeDeclineRate", [](Settings& s) { return &s.store.declineRate; }, kShare},
};

// "storeProducts": {"<product id>": {"title": "...", "price": "..."}, ...}
bool readProducts(const OrderedJson& value, Settings& settings, std::string& why) {
    if (!value.is_object()) {
        why = "it is not an object of products";
        return false;
    }
    // Gathered aside and moved into the settings only at the end, so a bad third product does not
    // leave the first two behind.
    std::vector<engine::StoreSettings::Entry> products;
    for (const auto& [id, entry] : value.items()) {
        engine::StoreSettings::Entry e;
        e.id = id;
        if (!entry.is_object()) {
            why = "product \"" + id + "\" is not an object with \"title\" and \"price\"";
            return false;
        }
        for (const auto& [field, text] : entry.items()) {
            // One unknown field or non-text value refuses the whole list. A field that is merely
            // absent is accepted and keeps the default of a new Entry.
            if (!text.is_string() || (field != "title" && field != "price")) {
                why = "product \"" + id + "\" has \"";
                why += field;
                why += "\"; only the texts \"title\" and \"price\" are known";
                return false;
            }
            (field == "title" ? e.title : e.price) = text.get<std::string>();
        }
        products.push_back(std::move(e));
    }
    // Replaces the earlier list rather than adding to it; an empty object therefore gives an empty
    // list.
    settings.store.products = std::move(products);
    return true;
}

}  // namespace

ServiceSetting readServiceSetting(const std::string& key, const OrderedJson& value,
                                  Settings& settings, std::string& why) {
    if (key == "storeProducts")
        return readProducts(value, settings, why) ? ServiceSetting::taken
                                                  : ServiceSetting::unusable;
    // Reached for every other key; when no row matches, `why` stays untouched.
    for (const NumberSetting& n : numberSettings) {
        if (key != n.key) continue;
        if (!value.is_number()) {
            why = "it is not a number";
            return ServiceSetting::unusable;
        }
        // Checked as a double before narrowing: 1.00000001 for a share is refused here, though as
        // a float it would round to exactly 1.
        const double v = value.get<double>();
        // Written as a negated range so that a NaN, which fails both comparisons, is refused too.
        if (!(v >= 0.0 && v <= n.max)) {
            why = "it is outside 0.." + std::to_string(static_cast<int>(n.max));
            return ServiceSetting::unusable;
        }
        *n.field(settings) = static_cast<float>(v);
        return ServiceSetting::taken;
    }
    return ServiceSetting::notOurs;
}

}  // namespace delve
