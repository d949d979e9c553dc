// The numbers inside keys, and the keys that records carry.
#include "database/tables.h"
#include "platform/values/refusal.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(Keys, NumbersAreAlignedSoThatTheySortAsNumbers)
{
    // Numbers are padded on the left to a fixed width, eight for documents and three for items.
    // Without that, "10" would sort before "9" as text.
    EXPECT_EQ(DocumentNo().next(), "       1");
    EXPECT_EQ(DocumentNo::typed(" 99 ").next(), "     100");
    EXPECT_LT(DocumentNo::of(9), DocumentNo::of(10));
    EXPECT_TRUE(DocumentNo::typed(" ").isBlank());
    EXPECT_EQ(ItemNo::typed("9 ").next(), "010");
    EXPECT_TRUE(ItemNo::typed(" ").isBlank());
    EXPECT_EQ(runningNo(7), "  7");
    EXPECT_EQ(lineSerialNo(9), " 09");
    EXPECT_EQ(lineSerialNo(10), "010");
}

TEST(Keys, AFullSeriesIsRefused)
{
    // 99999999 already fills the eight places and 999 the three, so a next number would no longer
    // fit.
    EXPECT_THROW(DocumentNo::of(99999999).next(), Refusal);
    EXPECT_THROW(ItemNo::of(999).next(), Refusal);
}

TEST(Keys, AJobItemGoesIntoTheFieldThatItsTableHasForIt)
{
    const ItemKey key{{"AB", DocumentNo::of(12)}, ItemNo::of(3)};
    QrnRout operation{.opNo = ItemNo::of(1)};
    operation.setItem(key);
    QrnCblin line;
    line.setItem(key);

    // QrnCblin has both a jobItem and an itemNo. setItem must fill jobItem and leave the other
    // blank, and item() must read the same field back.
    EXPECT_EQ(operation.itemNo, "003");
    EXPECT_EQ(line.jobItem, "003");
    EXPECT_TRUE(line.itemNo.isBlank());
    EXPECT_EQ(line.item(), key);
    EXPECT_EQ(line.job().shown(), "AB12");
    EXPECT_LT(key, (ItemKey{{"AB", DocumentNo::of(100)}}));
}

} // namespace
} // namespace qv
