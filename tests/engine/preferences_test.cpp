#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Engine.hpp"
#include "support/TempDir.hpp"

namespace {

// The preferences are read while the services are built, before anyone listens to the log;
// what they say about a damaged file must still reach the console.
TEST(Preferences, ADamagedFileIsSetAsideAndHeardByALateListener) {
    const delve::testing::TempDir temp("delve-prefs");
    const auto& dir = temp.path();
    std::ofstream(dir / "prefs.json") << "{\"endTime\": 52";

    engine::Services services =
        engine::Services::Headless(dir, 1, std::chrono::system_clock::now());
    std::vector<std::string> heard;
    services.log->setSink([&](const engine::Log::Line& line) {
        if (line.level == engine::Log::Level::warning) heard.push_back(line.text);
    });

    ASSERT_EQ(heard.size(), 1u);
    EXPECT_NE(heard[0].find("prefs.json is unreadable"), std::string::npos) << heard[0];
    EXPECT_EQ(services.prefs->setAside(), dir / "prefs.json.bad");
    EXPECT_TRUE(std::filesystem::exists(dir / "prefs.json.bad"));
}

}  // namespace
