#include "save/SaveMgr.hpp"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>

#include "items/Item.hpp"
#include "items/ItemMgr.hpp"

namespace delve {
namespace {

std::string lower(std::string_view s) {
    std::string out(s);
    std::ranges::transform(out, out.begin(), [](unsigned char c) { return std::tolower(c); });
    std::ranges::replace(out, '_', '-');
    return out;
}

bool hasPart(const std::string& locale, std::string_view part) {
    std::size_t start = 0;
    while (start <= locale.size()) {
        const auto end = std::min(locale.find('-', start), locale.size());
        if (locale.compare(start, end - start, part) == 0) return true;
        start = end + 1;
    }
    return false;
}

}  // namespace

void SaveMgr::Init() {
    checkDeviceLang();
}

SaveStore& SaveMgr::store() {
    if (!store_) {
        store_ = std::make_unique<SaveStore>(engine().platform().dataDir(), engine().log());
    }
    return *store_;
}

void SaveMgr::report(std::string_view key, const SaveStatus& status) {
    if (!status.ok()) {
        engine().log().Error("[SaveMgr] " + std::string(key) + ": " + status.error().message);
    }
}

void SaveMgr::saveItemList(bool withLog) {
    ItemMgr* items = ItemMgr::Inst();
    if (items == nullptr) return;
    const auto start = std::chrono::steady_clock::now();
    saveData("ITEM_LIST", items->itemList);
    if (!withLog) return;
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.5f[sec]", took.count());
    engine().log().Info(std::string("<color=red>Save ITEM_LIST done.</color> ") + seconds);
}

void SaveMgr::loadItemList() {
    ItemMgr* items = ItemMgr::Inst();
    if (items == nullptr) return;
    items->itemList = loadData("ITEM_LIST", decltype(items->itemList){});
    engine().log().Info("<color=blue>Load ITEM_LIST done.</color> ");
}

bool SaveMgr::hasFile(std::string_view key) {
    return store().hasFile(key);
}

void SaveMgr::delData(std::string_view key) {
    report(key, store().delData(key));
}

void SaveMgr::deleteAllData() {
    report(dirName, store().deleteAllData());
}

void SaveMgr::SaveReviewFlag() {
    if (!IsReviewed()) saveData("REVIEW_DONE", 1);
}

bool SaveMgr::IsReviewed() {
    return hasFile("REVIEW_DONE");
}

bool SaveMgr::IsGameCleared() {
    return hasFile("GAME_CLEAR");
}

LangType SaveMgr::LangForLocale(std::string_view locale) {
    const std::string l = lower(locale);
    const std::string language = l.substr(0, l.find('-'));
    if (language == "ja") return LangType::ja;
    if (language == "ko") return LangType::ko;
    if (language == "zh") {
        // A script decides when there is one; otherwise the regions that write traditional.
        if (hasPart(l, "hant")) return LangType::zhtw;
        if (hasPart(l, "hans")) return LangType::zhcn;
        if (hasPart(l, "tw") || hasPart(l, "hk") || hasPart(l, "mo")) return LangType::zhtw;
        return LangType::zhcn;
    }
    return LangType::en;
}

void SaveMgr::checkDeviceLang() {
    const auto locales = engine().platform().preferredLanguages();
    crntLang = locales.empty() ? LangType::en : LangForLocale(locales.front());
    if (isTest) {
        crntLang = testLang;
        engine().log().Error("[テスト] 言語設定を上書きしました : " +
                             std::string(EnumName(testLang)));
    }
}

}  // namespace delve
