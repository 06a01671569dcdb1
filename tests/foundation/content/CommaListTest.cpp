/*
 * Pins how comma-separated text becomes items, both in the order written and sorted. Empty pieces
 * are dropped before trimming, not after, which is why a piece of white space survives as an empty
 * string.
 */
#include "foundation/content/CommaList.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace morsel;

namespace {

using Items = std::vector<std::string>;

TEST(CommaListTest, EmptyItemsAreDroppedAndTheOthersTrimmed)
{
    const struct
    {
        const char* text;
        Items items;
    } cases[] = {
        {"", {}},
        {",,", {}},
        {"a", {"a"}},
        {" b , a,,a ,", {"b", "a", "a"}},
        {"a, ,b", {"a", "", "b"}}, // white space alone is an item, empty once trimmed
        {"\ta\n", {"a"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CommaList::Split(c.text), c.items) << c.text;
}

TEST(CommaListTest, SortingIsByCharacterCodeAndKeepsRepeats)
{
    EXPECT_EQ(CommaList::SplitSorted(" b, a,, a "), (Items{"a", "a", "b"}));
    EXPECT_EQ(CommaList::SplitSorted("r2,r1"), (Items{"r1", "r2"}));
    // The character codes are 49, 66, 95, 97 and 98, so the order is the same in any locale.
    EXPECT_EQ(CommaList::SplitSorted("b,B,_a,a_,1"), (Items{"1", "B", "_a", "a_", "b"}))
        << "digits, then capitals, then the underscore, then small letters";
}

} // namespace
