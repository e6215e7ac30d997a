#include "core/data/ContentCheck.hpp"

#include <system_error>

#include "core/data/ContentCheckParts.hpp"
#include "core/data/ShownValue.hpp"

namespace delve {

std::vector<std::string> CheckArt(const Content& content, const std::filesystem::path& artDir) {
    std::vector<std::string> out;
    auto need = [&](const std::string& where, const std::filesystem::path& rel) {
        // A name too long for the file system is simply a picture that is not there.
        std::error_code ec;
        if (std::filesystem::exists(artDir / rel, ec)) return;
        out.push_back(where + ": no picture " + ShownText(rel.generic_string()));
    };
    for (const auto& item : content.dataSet.items()) {
        const std::string where = check::ItemWhere(item);
        need(where + ": field \"img\"", std::filesystem::path("icons") / (item.img + ".png"));
        if (item.type == "weapon" && !item.fx1.empty())
            need(where + ": field \"fx1\"",
                 std::filesystem::path("anim") / ("swing_" + item.fx1) / "0.png");
        if (item.type == "wand" && !item.fx1.empty())
            need(where + ": field \"fx1\"", std::filesystem::path("fx") / (item.fx1 + ".png"));
    }
    for (const auto& enemy : content.dataSet.enemies())
        need(check::EnemyWhere(enemy) + ": field \"image\"",
             std::filesystem::path("anim") / enemy.image / "0.png");
    return out;
}

}  // namespace delve
