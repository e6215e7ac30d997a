/*
 * Checks that the game's content is validated at start-up, by damaging a private copy of the data
 * files and loading it. The fixture copies the four shipped files into a temporary folder, the
 * fault taken from the parameter alters one of them, and the loader then runs on that folder with
 * its errors sent to a string. A load must either succeed with content set, or fail with one short
 * line and no content.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/BuildPaths.hpp"
#include "app/GameConfig.hpp"
#include "core/data/ContentFiles.hpp"
#include "support/TempDir.hpp"

namespace {

namespace fs = std::filesystem;

// Binary mode keeps bytes and line ends as they are in the file. A file that can't be opened gives
// an empty string rather than an error.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream is a temporary, so it is flushed and closed at the end of the statement and the
// loader finds the whole text on disk.
void writeFile(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// A copy of the shipped data set and tables (no art) with one fault put in.
struct Fault {
    const char* name;
    // May be empty, which leaves the copied files as shipped.
    std::function<void(const fs::path& dir)> damage;
    // A fragment of the expected message, or null when the load must succeed.
    const char* messagePart;
};

// GoogleTest finds this function by its name and argument type, and uses it to print the parameter
// by name instead of as raw bytes.
void PrintTo(const Fault& fault, std::ostream* out) {
    *out << fault.name;
}

class StartUpContentCheck : public ::testing::TestWithParam<Fault> {
  protected:
    StartUpContentCheck() {
        const fs::path shipped = delve::build::SourceDataDir();
        for (const char* file : {delve::kDataSetFile, delve::kFloorTableFile, delve::kDropTableFile,
                                 delve::kStatusTableFile})
            fs::copy_file(shipped / file, dir_ / file);
    }
    // Must stay declared before dir_, which is initialised from it. Both are ready before the
    // constructor body copies files into the folder, and the folder lasts as long as the fixture.
    const delve::testing::TempDir tmp_{"delve-content"};
    const fs::path dir_ = tmp_.path();
};

void editDataSet(const fs::path& dir, const std::function<void(nlohmann::json&)>& edit) {
    auto json = nlohmann::json::parse(readFile(dir / delve::kDataSetFile));
    edit(json);
    writeFile(dir / delve::kDataSetFile, json.dump());
}

TEST_P(StartUpContentCheck, RejectedContentStopsTheStartWithOneShortMessage) {
    const Fault& fault = GetParam();
    // Calling an empty std::function throws, hence the test before the call.
    if (fault.damage) fault.damage(dir_);
    delve::GameConfig config;
    config.contentDir = dir_;
    std::ostringstream err;
    const bool loaded = delve::LoadGameData(config, dir_ / "user", err);
    if (fault.messagePart == nullptr) {
        EXPECT_TRUE(loaded) << err.str();
        EXPECT_TRUE(config.content);
        return;
    }
    EXPECT_FALSE(loaded);
    const std::string message = err.str();
    EXPECT_TRUE(message.starts_with("delve: the game's content is damaged: ")) << message;
    EXPECT_NE(message.find(fault.messagePart), std::string::npos) << message;
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << "one line";
    EXPECT_LT(message.size(), 600u);
    EXPECT_FALSE(config.content);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, StartUpContentCheck,
    ::testing::Values(
        Fault{"shipped", {}, nullptr},
        Fault{"status_table_cut_to_its_header",
              [](const fs::path& dir) {
                  // The cut keeps the first line with its line break. Without a line break in the
                  // table, npos + 1 would wrap to 0 and leave an empty file, which is another
                  // fault than a table without rows.
                  const std::string table = readFile(dir / delve::kStatusTableFile);
                  writeFile(dir / delve::kStatusTableFile, table.substr(0, table.find('\n') + 1));
              },
              "statusDatabase: has 0 rows"},
        Fault{"enemy_with_negative_hit_points",
              [](const fs::path& dir) {
                  editDataSet(dir, [](nlohmann::json& j) { j["EnemyDB"][3]["stats"][1] = -5; });
              },
              "EnemyDB record \"enm3\": field \"stats\": hit points must be 1 or more"},
        Fault{"huge_value",
              [](const fs::path& dir) {
                  // 2u << 20 is 2097152, the byte count quoted in the expected message. The value
                  // itself has to be shortened there, or the message would break its limit of 600
                  // characters.
                  editDataSet(dir, [](nlohmann::json& j) {
                      j["ItemDB"][7]["type"] = std::string(2u << 20, 'x');
                  });
              },
              "xxxxxxxx…\" (2097152 bytes) is not an ItemType member"},
        Fault{"raw_bytes_in_a_table",
              [](const fs::path& dir) {
                  // The byte 0xFF can't occur in valid UTF-8, so the message has to show the cell
                  // in escaped form.
                  writeFile(dir / delve::kFloorTableFile,
                            "lv,low,high,boss1,boss2\n0,1,2,3,\xFF\x01\n");
              },
              "\"\\xFF\\x01\" is not a whole number"}),
    [](const ::testing::TestParamInfo<Fault>& param) { return std::string(param.param.name); });

}  // namespace
