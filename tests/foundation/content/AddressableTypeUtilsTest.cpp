/*
 * Checks shipped pictures against shipped content: ids come from the JSON tables, are joined to
 * the address of their kind and looked up as png files on disk. A content kind passes once one of
 * its ids has a picture, whereas the currency rewards need every picture they name.
 */
#include "foundation/content/AddressableTypeUtils.h"

#include "foundation/content/CurrencyTypeUtils.h"
#include "foundation/content/TestAssets.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

using namespace morsel;

namespace {

// A missing root or id makes at() throw, which fails the test rather than returning a shorter
// list.
std::vector<std::string> ContentIds(const std::string& file, const std::string& root)
{
    std::vector<std::string> ids;
    const auto document = nlohmann::json::parse(ReadTestAsset("Data/" + file + ".json"));
    for (const auto& record : document.at(root))
        ids.push_back(record.at("id").get<std::string>());
    return ids;
}

// Nothing is put between address and id, so any separator has to be part of the address.
bool HasPicture(AddressableType kind, const std::string& id)
{
    return std::filesystem::exists(
        TestAsset(std::string(AddressableTypeUtils::GetAddress(kind)) + id + ".png"));
}

// A wrong folder prefix would leave a whole kind of picture blank; art still being drawn would not.
TEST(AddressableTypeUtilsTest, EachKindOfContentPictureIsFoundAtItsAddress)
{
    const std::vector<std::pair<AddressableType, std::vector<std::string>>> kinds{
        {AddressableType::CLIENT, ContentIds("clients", "Clients")},
        {AddressableType::INGREDIENT, ContentIds("ingredients", "Ingredients")},
        {AddressableType::OBSTACLE, ContentIds("obstacles", "Obstacles")},
        {AddressableType::REWARD, ContentIds("rewards", "Rewards")},
        {AddressableType::PROFILE, ContentIds("profiles", "Profiles")},
        {AddressableType::WORLD, ContentIds("worlds", "Worlds")},
        {AddressableType::WORLD_MIN, ContentIds("worlds", "Worlds")},
        {AddressableType::LANDSCAPE, ContentIds("worlds", "Worlds")},
        {AddressableType::WORLD_FRONT, ContentIds("worlds", "Worlds")},
    };
    // any_of is false for an empty list, so a table without records fails too.
    for (const auto& [kind, ids] : kinds)
        EXPECT_TRUE(std::any_of(ids.begin(), ids.end(), [kind](const auto& id) {
            return HasPicture(kind, id);
        })) << AddressableTypeUtils::GetAddress(kind);

    for (CurrencyType type : {CurrencyType::COIN, CurrencyType::DIAMOND, CurrencyType::ENERGY})
        for (float amount : {1.0f, 10000.0f}) {
            // The two amounts lie on either side of every currency's threshold, so both picture
            // sizes are looked up.
            const std::string id = CurrencyTypeUtils::GetRewardId(type, amount);
            EXPECT_TRUE(HasPicture(AddressableType::REWARD, id)) << id;
        }
    EXPECT_EQ(AddressableTypeUtils::GetAddress(static_cast<AddressableType>(11)), "");
}

} // namespace
