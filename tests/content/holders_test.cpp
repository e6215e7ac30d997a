/*
 * Adds the two content holders to a scene, both given the small fixture folder, and reads records
 * and table rows through Inst(). The components have to be added before Inst() is asked for.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/data/DBMgr.hpp"
#include "core/data/DataSetMgr.hpp"
#include "support/EngineFixture.hpp"
#include "support/TestPaths.hpp"

namespace {

class HoldersTest : public delve::testing::EngineFixture {};

TEST_F(HoldersTest, ReadTheContentFolderWhenFirstAskedFor) {
    const std::filesystem::path dir =
        std::filesystem::path(delve::test::FixturesDir()) / "content/minimal";
    scene().CreateObject("data").AddComponent<delve::DataSetMgr>(dir);
    scene().CreateObject("db").AddComponent<delve::DBMgr>(dir);

    delve::DataSetMgr* data = delve::DataSetMgr::Inst();
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(data->ItemDB().size(), 3u);
    // Comparing addresses shows that the lookup returns the held record and not a copy.
    EXPECT_EQ(data->GetItem("item1"), &data->ItemDB()[1]);
    EXPECT_EQ(data->GetEnemy("enm0")->index, 0);
    // An unknown key gives null.
    EXPECT_EQ(data->GetItem("item9"), nullptr);

    delve::DBMgr* db = delve::DBMgr::Inst();
    ASSERT_NE(db, nullptr);
    EXPECT_EQ(db->statusDB.param.size(), 3u);
    EXPECT_EQ(db->floorDB.param.size(), 1u);
    EXPECT_EQ(db->dropItemDB.param[0].potion1, 1);
}

}  // namespace
