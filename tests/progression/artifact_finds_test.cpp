// Finds and deeds on a play scene: each deed pays once, only after a first Story artifact, and is saved; the
// Endless find levels; the presentation's end keeps a state it did not make.
#include <gtest/gtest.h>

#include "data/saved_state_catalogue.h"
#include "play/play_fixture.h"
#include "progression/artifact_finder.h"

namespace wk {
namespace {

// Calls the artifact finder's deeds directly on a play scene and checks what is owned, what is
// saved and how the game state moves. SetUp links finder and game both ways, since broken
// decorations reach the finder through the game, and then loads the saved artifacts.
// GetArtifactCount(10) counts the Story artifacts, numbers 1 to 10, while 11 to 20 are the Endless
// ones, which carry levels.
class ArtifactFindsTest : public test::PlayTest {
protected:
    void SetUp() override {
        BuildPlay();
        finder = &scene().CreateObject("ArtifactFinder").AddComponent<ArtifactFinder>();
        finder->game = game;
        game->artifacts = finder;
        finder->LoadArtifact();
    }
    ArtifactFinder* finder = nullptr;
};

TEST_F(ArtifactFindsTest, EachDeedPaysOnceAfterAFirstStoryArtifactAndIsSaved) {
    struct Deed {
        void (ArtifactFinder::*pay)();
        IntKey key;
    };
    const Deed deeds[] = {{&ArtifactFinder::SetTechicArtifact, Saved::kHaveTechnicArtifact},
                          {&ArtifactFinder::SetDeathArtifact, Saved::kHaveDeathArtifact},
                          {&ArtifactFinder::CheckPotionArtifact, Saved::kHavePotionArtifact},
                          {&ArtifactFinder::ClickSecretSpot, Saved::kHaveSkyArtifact}};
    for (const Deed& d : deeds) (finder->*d.pay)();
    EXPECT_EQ(finder->collection.GetArtifactCount(10), 0) << "no deed pays before a first Story artifact";
    for (const Deed& d : deeds) EXPECT_EQ(Saved::Get(d.key, 0), 0);

    // The dragon artifact needs no earlier find, so it is the one that opens the way for the other
    // deeds.
    finder->AwardDragonArtifact();
    EXPECT_EQ(finder->collection.GetArtifactCount(10), 1);
    EXPECT_EQ(Saved::Get(Saved::kCountDragonArtifact, 0), 1);
    int owned = 1;
    for (const Deed& d : deeds) {
        (finder->*d.pay)();
        (finder->*d.pay)();
        // Two calls, one step up: the count goes from 1 to 5 over the four deeds.
        EXPECT_EQ(finder->collection.GetArtifactCount(10), ++owned) << d.key.name << " pays exactly once";
        EXPECT_EQ(Saved::Get(d.key, 0), 1);
    }
    // Ten kind-0 decorations by touch in a row pay; a reset in between starts the row again.
    for (int i = 0; i < 9; ++i) game->DecoBroken(0, true);
    // A decoration of another kind breaks the row: 9 + 1 + 9 touches hold no ten in a row, so
    // nothing is paid until the next one.
    game->DecoBroken(2, true);
    for (int i = 0; i < 9; ++i) game->DecoBroken(0, true);
    EXPECT_EQ(finder->collection.GetArtifactCount(10), owned);
    game->DecoBroken(0, true);
    EXPECT_EQ(finder->collection.GetArtifactCount(10), ++owned);
    EXPECT_EQ(Saved::Get(Saved::kHaveDecoArtifact, 0), 1);
    // The eleventh chest to appear, opened first, pays.
    game->countAppearChest = 11;
    // The find rests on two conditions, the count of 11 and no chest opened before. The call also
    // clears bFirstOpenChest, so a later chest is no longer the first.
    finder->CheckChestArtifact();
    EXPECT_EQ(finder->collection.GetArtifactCount(10), ++owned);
    EXPECT_FALSE(game->bFirstOpenChest);

    // A second finder that reads only the saved values must come to the same seven artifacts,
    // which shows that each find was written and not just held in memory.
    ArtifactFinder reloaded;
    reloaded.collection.Load();
    EXPECT_TRUE(reloaded.HaveSkyArtifact());
    EXPECT_EQ(reloaded.collection.GetArtifactCount(10), owned);
}

TEST_F(ArtifactFindsTest, DragonKillsPayFourTimesAtMost) {
    for (int kill = 0; kill < 6; ++kill) finder->AwardDragonArtifact();
    EXPECT_EQ(finder->collection.GetArtifactCount(10), 4);
    EXPECT_EQ(finder->collection.GetDragonArtifactCount(), 4);
}

TEST_F(ArtifactFindsTest, AnEndlessFindLevelsAndAWornOneCountsAtOnce) {
    Saved::Set(Saved::kCharArtifact1, 13);
    // The bonuses are applied onto a fresh ability, so nothing from the scene's own setup is mixed
    // into the numbers below.
    game->artifactAbility = ArtifactAbility{};
    finder->LoadCharArtifact(game->artifactAbility);
    EXPECT_EQ(game->artifactAbility.chanceProtect, 3) << "level 0 before any find";
    // Every other Endless artifact is raised to its limit of ten, which leaves 13 as the one the
    // find can pick and makes the result certain.
    for (int32_t num = 11; num <= 20; ++num)
        if (num != 13)
            for (int i = 0; i < 10; ++i) finder->collection.RaiseLevel(num);
    finder->GetArtifactForEndless();
    EXPECT_EQ(finder->collection.GetArtifactState(13), 1);
    EXPECT_EQ(finder->collection.Level(13), 1);
    // The chance is 3 plus 2 for each level, so level 1 gives 5. It counts without a reload
    // because 13 is worn.
    EXPECT_EQ(game->artifactAbility.chanceProtect, 5);
    EXPECT_EQ(game->gameState, GameState::GETARTIFACT);
}

TEST_F(ArtifactFindsTest, ThePresentationsEndReturnsToPlayOnlyFromPlayOrItself) {
    const std::pair<GameState, GameState> cases[] = {
        {GameState::PLAY, GameState::PLAY},         {GameState::GETARTIFACT, GameState::PLAY},
        {GameState::GAMEOVER, GameState::GAMEOVER}, {GameState::BREAKTIME, GameState::BREAKTIME},
        {GameState::SHOP, GameState::SHOP},         {GameState::PAUSE, GameState::PAUSE}};
    for (auto [before, after] : cases) {
        game->gameState = before;
        // The hero may fall or a shop may open while a find is being shown. Its end must leave
        // such a state alone, or it would put a finished or paused run back into play.
        finder->DisableArtifact();
        EXPECT_EQ(game->gameState, after) << static_cast<int>(before);
    }
}

}  // namespace
}  // namespace wk
