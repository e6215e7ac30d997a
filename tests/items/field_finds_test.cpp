/*
 * Lets the game run on the data loaded from the source folder, with no input from the test, then
 * checks each inventory entry against its record: name in the current language, count and, for
 * weapons and shields, level.
 */
#include <gtest/gtest.h>

#include "app/BuildPaths.hpp"
#include "core/data/DataSetMgr.hpp"
#include "items/ItemWorld.hpp"
#include "lang/EnumUtil.hpp"
#include "save/SaveMgr.hpp"
#include "support/MainSceneFixture.hpp"

namespace delve::testing {
namespace {

class FieldFinds : public ItemWorld {
  protected:
    FieldFinds()
        : ItemWorld(std::make_shared<const Content>(LoadContent(delve::build::SourceDataDir()))) {}
};

TEST_F(FieldFinds, ChestsOpenedOnTheWayEndUpInTheInventory) {
    step(30 * 240);
    // Without a fight and a find, the loop below would pass with nothing checked.
    ASSERT_GT(journal().enemiesDefeated, 0);
    ASSERT_GT(items().ITEM_COUNT(), 0);
    const DataSet& data = DataSetMgr::Inst()->dataSet();
    for (const ItemPtr& e : items().itemList) {
        SCOPED_TRACE(e->Id);
        const ItemDBData* record = data.GetItem("item" + std::to_string(e->Id));
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(e->Name, record->name[static_cast<std::size_t>(SaveMgr::Inst()->LangIndex())]);
        EXPECT_GE(e->Num, 1);
        EXPECT_LE(e->Num, Item::MaxNum);
        const ItemType type = StrToEnum<ItemType>(record->type);
        if (type == ItemType::weapon || type == ItemType::shield) {
            EXPECT_GE(e->Lv, 1);
            // For gear, the record's hp is the highest level it is found at, raised here to at
            // least 1.
            EXPECT_LE(e->Lv, std::max(1, record->hp));
        }
    }
}

}  // namespace
}  // namespace delve::testing
