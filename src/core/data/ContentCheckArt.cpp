#include <system_error>

#include "core/data/ContentCheck.hpp"
#include "core/data/ContentCheckParts.hpp"
#include "core/data/ShownValue.hpp"
#include "engine/render/SpriteLibrary.hpp"

namespace delve {
namespace {

// The pictures the content names, each asked of `has(folder, name, file)`: a sprite of
// icons/ or fx/, or an animation under anim/ (the file of its frame 0).
template <class Has>
std::vector<std::string> MissingArt(const Content& content, const Has& has) {
    std::vector<std::string> out;
    auto need = [&](const std::string& where, std::string_view folder, const std::string& name) {
        const std::filesystem::path rel = folder == "anim"
                                              ? std::filesystem::path("anim") / name / "0.png"
                                              : std::filesystem::path(folder) / (name + ".png");
        if (!has(folder, name, rel))
            out.push_back(where + ": no picture " + ShownText(rel.generic_string()));
    };
    for (const auto& item : content.dataSet.items()) {
        const std::string where = check::ItemWhere(item);
        need(where + ": field \"img\"", "icons", item.img);
        if (item.type == "weapon" && !item.fx1.empty())
            need(where + ": field \"fx1\"", "anim", "swing_" + item.fx1);
        if (item.type == "wand" && !item.fx1.empty())
            need(where + ": field \"fx1\"", "fx", item.fx1);
    }
    for (const auto& enemy : content.dataSet.enemies())
        need(check::EnemyWhere(enemy) + ": field \"image\"", "anim", enemy.image);
    return out;
}

}  // namespace

std::vector<std::string> CheckArt(const Content& content, const std::filesystem::path& artDir) {
    return MissingArt(content,
                      [&](std::string_view, const std::string&, const std::filesystem::path& rel) {
                          // A name too long for the file system is simply a picture that is not
                          // there.
                          std::error_code ec;
                          return std::filesystem::exists(artDir / rel, ec);
                      });
}

std::vector<std::string> CheckArt(const Content& content, const engine::SpriteLibrary& art) {
    return MissingArt(content, [&](std::string_view folder, const std::string& name,
                                   const std::filesystem::path&) {
        return folder == "anim" ? art.FindClip(name) != nullptr
                                : art.Find(std::string(folder), name) != nullptr;
    });
}

}  // namespace delve
