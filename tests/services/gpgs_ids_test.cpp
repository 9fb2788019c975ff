// The shipped settings name every board and achievement, each with an identifier of its own.
#include <set>

#include "services/achievements.h"
#include "services/services_fixture.h"

namespace wk::test {
namespace {

class GpgsIdsTest : public ServicesTest {};

TEST_F(GpgsIdsTest, EveryConstantHasItsOwnIdentifierInTheSettings) {
    std::set<std::string> ids;
    auto check = [&](std::string_view name) {
        const std::string id = Settings::String("gamesService.ids." + std::string(name));
        EXPECT_FALSE(id.empty()) << name;
        EXPECT_TRUE(ids.insert(id).second) << name << " shares " << id;
    };
    for (std::string_view board : GPGSIds::kLeaderboards) check(board);
    for (std::string_view achievement : Achievements::Slots) check(achievement);
    EXPECT_EQ(ids.size(), 34u);
}

}  // namespace
}  // namespace wk::test
