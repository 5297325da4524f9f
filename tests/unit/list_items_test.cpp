/*
 * Looks items up by their original bytes, so an accented name and its question-mark look-alike get
 * different zero-based indexes.
 */
#include "pxbox/list_items.h"

#include <gtest/gtest.h>

namespace portalix {
namespace {

TEST(ListItems, FindsAnItemByItsGivenText) {
    ListItems items{"Tea", "Caf\xC3\xA9", "Caf?"};
    EXPECT_EQ(items.find("Caf\xC3\xA9"), 1);
    EXPECT_EQ(items.find("Caf?"), 2);
    EXPECT_EQ(items.find("Cafe"), -1);
    EXPECT_EQ(items.shown(3), "");  // beyond the last item
}

}  // namespace
}  // namespace portalix
