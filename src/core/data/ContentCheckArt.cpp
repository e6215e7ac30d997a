#include <system_error>

#include "core/data/ContentCheck.hpp"
#include "core/data/ContentCheckParts.hpp"
#include "core/data/ShownValue.hpp"
#include "engine/render/SpriteLibrary.hpp"

namespace delve {
namespace {

// The file of a picture the content names: a sprite of icons/ or fx/, or frame 0 of an
// animation under anim/.
std::filesystem::path PictureFile(std::string_view folder, const std::string& name) {
    return folder == "anim" ? std::filesystem::path("anim") / name / "0.png"
                            : std::filesystem::path(folder) / (name + ".png");
}

// Each picture the content names, asked of `has(folder, name)`; the messages are put
// together only for those missing.
template <class Has>
std::vector<std::string> MissingArt(const Content& content, const Has& has) {
    std::vector<std::string> out;
    auto need = [&](const auto& where, const char* field, std::string_view folder,
                    const std::string& name) {
        if (has(folder, name)) return;
        out.push_back(where() + ": field \"" + field + "\": no picture " +
                      ShownText(PictureFile(folder, name).generic_string()));
    };
    for (const auto& item : content.dataSet.items()) {
        const auto where = [&] { return check::ItemWhere(item); };
        need(where, "img", "icons", item.img);
        if (item.type == "weapon" && !item.fx1.empty())
            need(where, "fx1", "anim", "swing_" + item.fx1);
        if (item.type == "wand" && !item.fx1.empty()) need(where, "fx1", "fx", item.fx1);
    }
    for (const auto& enemy : content.dataSet.enemies())
        need([&] { return check::EnemyWhere(enemy); }, "image", "anim", enemy.image);
    return out;
}

}  // namespace

std::vector<std::string> CheckArt(const Content& content, const std::filesystem::path& artDir) {
    return MissingArt(content, [&](std::string_view folder, const std::string& name) {
        // A name too long for the file system is simply a picture that is not there.
        std::error_code ec;
        return std::filesystem::exists(artDir / PictureFile(folder, name), ec);
    });
}

std::vector<std::string> CheckArt(const Content& content, const engine::SpriteLibrary& art) {
    return MissingArt(content, [&](std::string_view folder, const std::string& name) {
        return folder == "anim" ? art.FindClip(name) != nullptr
                                : art.Find(std::string(folder), name) != nullptr;
    });
}

}  // namespace delve
