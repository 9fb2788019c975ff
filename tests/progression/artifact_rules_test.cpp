// The artifact bonus table and the saved collection.
#include <gtest/gtest.h>

#include <cstring>

#include "data/saved_state_catalogue.h"
#include "play/play_fixture.h"
#include "progression/artifact_bonus.h"
#include "progression/artifact_collection.h"

namespace wk {
namespace {

using A = ArtifactAbility;

// Takes each Endless number at levels 1, 5 and 10, enough to pin down both the start and the
// slope. The chance to protect runs 5, 13, 23, which is 3 + 2 per level, and the gem drop runs 10,
// 22, 37, which is 7 + 3 per level.
TEST(ArtifactBonusTest, EndlessBonusesFollowTheirLevel) {
    struct Case {
        int32_t num;
        int32_t A::*field;
        int32_t at1, at5, at10;
    };
    // A number with two rows feeds two fields, such as 11 with a chance and a rate.
    const Case cases[] = {{11, &A::chanceManaRecover, 5, 13, 23},
                          {11, &A::rateManaRecover, 10, 18, 28},
                          {12, &A::chanceDropGem, 10, 22, 37},
                          {13, &A::chanceProtect, 5, 13, 23},
                          {14, &A::chanceAirSkill, 10, 18, 28},
                          {15, &A::chanceAddSkill, 10, 18, 28},
                          {15, &A::numAddSkill, 1, 3, 5},
                          {16, &A::chanceHPRecover, 5, 13, 23},
                          {16, &A::rateHPRecover, 10, 18, 28},
                          {17, &A::chanceManaPotionRecover, 10, 22, 37},
                          {18, &A::chanceCriticalKnockback, 20, 36, 56},
                          {19, &A::rateTreasureReward, 20, 36, 56},
                          {20, &A::chanceExplosion, 15, 23, 33}};
    for (const Case& c : cases) {
        for (auto [level, expected] : {std::pair{1, c.at1}, {5, c.at5}, {10, c.at10}}) {
            // A new ability for each level keeps one result from adding to the next.
            ArtifactAbility a;
            ArtifactBonus::ApplyArtfact(a, c.num, level);
            EXPECT_EQ(a.*c.field, expected) << "artifact " << c.num << " level " << level;
        }
    }
    ArtifactAbility destroyer;
    // The number of added skills grows every second level: 1 at level 1, 2 at level 3, 3 at level
    // 5.
    ArtifactBonus::ApplyArtfact(destroyer, 15, 3);
    EXPECT_EQ(destroyer.numAddSkill, 2);
}

TEST(ArtifactBonusTest, WornSlotsApplyInOrderAndIgnoreEmptyOrUnknownNumbers) {
    std::array<int32_t, 10> levels{};
    // Levels are stored from number 11 on, so artifact 13 sits at index 2.
    levels[13 - 11] = 4;
    ArtifactAbility a;
    // Slot value 0 is an empty slot, 5 gives the defence rate of 30, and 13 at level 4 gives 3 + 2
    // * 4 = 11.
    ArtifactBonus::ApplySlots(a, {0, 5, 13}, levels);
    EXPECT_EQ(a.defenceRate, 30);
    EXPECT_EQ(a.chanceProtect, 11);
    EXPECT_EQ(a.hpRecoveRate, ArtifactAbility::kBaseHpRecoveRate);

    ArtifactAbility outside;
    ArtifactBonus::ApplySlots(outside, {21, -1, 2}, levels);
    EXPECT_EQ(outside.hpRecoveRate, 100);
    ArtifactAbility plain;
    // Artifact 2 changed just this field. Once it is levelled out, the byte comparison covers all
    // the remaining fields in one go.
    outside.hpRecoveRate = plain.hpRecoveRate;
    EXPECT_EQ(std::memcmp(&outside, &plain, sizeof plain), 0) << "21 and -1 give nothing";
}

class ArtifactCollectionTest : public test::PlayTest {};

TEST_F(ArtifactCollectionTest, ATenCharacterCollectionReadsAsTwentyAndIsWrittenAsTwenty) {
    Saved::Set(Saved::kArtifact, "1010000000");
    ArtifactCollection c;
    c.Load();
    // Artifact n is character n - 1, so this value owns 1 and 3. Numbers 0 and 21 lie outside the
    // string and read as not owned.
    EXPECT_EQ(c.artifact(), "10100000000000000000");
    EXPECT_EQ(c.GetArtifactCount(20), 2);
    EXPECT_EQ(c.GetArtifactState(3), 1);
    EXPECT_EQ(c.GetArtifactState(11), 0);
    EXPECT_EQ(c.GetArtifactState(0), 0);
    EXPECT_EQ(c.GetArtifactState(21), 0);

    // Any other short value reads its missing characters as not owned and is padded when written.
    Saved::Set(Saved::kArtifact, "11");
    c.Load();
    EXPECT_EQ(c.GetArtifactState(2), 1);
    EXPECT_EQ(c.GetArtifactState(15), 0);
    // The change is saved at once, in the fifteenth place of the padded string. The call with 21
    // further down has no place and must leave the value as it is.
    c.SetArtifact(15);
    EXPECT_EQ(Saved::Get(Saved::kArtifact), "11000000000000100000");
    c.SetArtifact(21);
    EXPECT_EQ(Saved::Get(Saved::kArtifact), "11000000000000100000");
}

TEST_F(ArtifactCollectionTest, LevelsStopAtTenEvenFromAStoredLevelAboveIt) {
    Saved::Set(Saved::kArtifactLevels[0], 15);
    ArtifactCollection c;
    c.Load();
    EXPECT_FALSE(c.IsArftifactMaxLevel(11)) << "a stored 15 is not clamped on load";
    // Raising brings a stored level above the limit back down to 10 and saves it, so 15 does not
    // become 16.
    EXPECT_EQ(c.RaiseLevel(11), 10);
    EXPECT_EQ(Saved::Get(Saved::kArtifactLevels[0], 0), 10);
    EXPECT_EQ(c.RaiseLevel(11), 10);
    // Artifact 5 is a Story one and has no level to raise.
    EXPECT_EQ(c.RaiseLevel(5), 0);
    // Number 11 is at its limit by now, so 12 is the lowest one with room. When none is left the
    // answer is 0, as checked at the end.
    EXPECT_EQ(c.GetArtfactNotMaxNum(), 12);
    for (int32_t num = 12; num <= 20; ++num)
        while (!c.IsArftifactMaxLevel(num)) c.RaiseLevel(num);
    EXPECT_TRUE(c.IsAllArifactMaxLevel());
    EXPECT_EQ(c.GetArtfactNotMaxNum(), 0);
}

}  // namespace
}  // namespace wk
