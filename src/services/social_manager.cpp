/*
 * Passes what happens in play on to the games service as leaderboard scores and achievement
 * progress. Awake registers the manager as the process-wide instance and as the achievement
 * reporter, and Start keeps it across scene changes and signs in. Reports from play go either to
 * the counters in AchievementsManager or to the unlock methods, which compare counts with required
 * numbers. Scores, unlocks, steps and screens reach the service only while the player is signed
 * in; before that such calls are dropped, not queued.
 */
#include "services/social_manager.h"

#include "data/saved_state_catalogue.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/services/games_service.h"
#include "play/game_manager.h"
#include "services/achievements.h"
#include "services/achievements_manager.h"
#include "services/gpgs_ids.h"
#include "services/sign_in_notice.h"

namespace wk {

SocialManager* SocialManager::instance = nullptr;

SocialManager& SocialManager::Instance() {
    // Looks for a registered manager first, then for one in the current scene that has not
    // registered yet, and makes one only when both fail. This keeps a caller that comes before
    // Awake from adding a second manager.
    if (instance) return *instance;
    Scene& scene = CurrentScene();
    if (GameObject* found = scene.Find("SocialManager"))
        if (auto* manager = found->GetComponent<SocialManager>()) return *manager;
    return scene.CreateObject("SocialManager").AddComponent<SocialManager>();
}

void SocialManager::Awake() {
    instance = this;
    // The ids of the known achievements are looked up once here; AchievementId then answers from
    // this cache.
    for (std::string_view name : Achievements::Slots) achievementIds_.emplace(name, GPGSIds::Id(name));
    Achievement::SetReporter(this);
}

void SocialManager::Start() {
    gameObject().DontDestroyOnLoad();
    Authenticate();
}

void SocialManager::OnDestroy() {
    // A manager that is not the registered one must leave the shared pointers alone. The reporter
    // is checked separately, as something else may have replaced it in the meantime.
    if (instance != this) return;
    instance = nullptr;
    if (Achievement::Reporter() == this) Achievement::SetReporter(nullptr);
}

bool SocialManager::Authenticated() const { return Games::Get().IsAuthenticated(); }

void SocialManager::Authenticate() {
    if (Authenticated() || mAuthenticating) {
        Log::Warning("Ignoring repeated call to Authenticate().");
        return;
    }
    GamesService& service = Games::Get();
    service.SetDebugLog(true);
    // Set before the call because the callback clears it: if the service answers at once, setting
    // it afterwards would leave it true and block later attempts.
    mAuthenticating = true;
    service.Authenticate([this](bool success) {
        mAuthenticating = false;
        if (success) {
            Log::Info("Login successful!");
            // The notice hangs under this manager's own object, which survives scene changes, so a
            // scene loading meanwhile does not remove it.
            OpenSignInNotice(transform());
        } else {
            Log::Warning("Failed to sign in with Google Play Games.");
        }
    });
}

// --- Leaderboards and screens ---

void SocialManager::PostToLeaderboard(int32_t score, std::string_view board) {
    if (!Authenticated()) return;
    Games::Get().ReportScore(GPGSIds::Id(board), int64_t{score}, {});
}

void SocialManager::PostToLeaderboardHighscore(int32_t score, int32_t type) {
    // Any type other than 0 counts as endless mode.
    PostToLeaderboard(
        score, type != 0 ? GPGSIds::leaderboard_endlessmode_highscore : GPGSIds::leaderboard_storymode_highscore);
}

void SocialManager::PostToLeaderboardCleartime(int32_t ms) {
    PostToLeaderboard(ms, GPGSIds::leaderboard_storymode_cleartime);
}

void SocialManager::PostToLeaderboardSavetime(int32_t count) {
    PostToLeaderboard(count, GPGSIds::leaderboard_storymode_savekingdom);
}

void SocialManager::ShowRanking() {
    if (Authenticated()) Games::Get().ShowLeaderboards();
}

void SocialManager::ShowAchievementsUI() {
    if (Authenticated()) Games::Get().ShowAchievements();
}

void SocialManager::ClickRanking(std::string_view selectedMode) {
    // Posts the saved values before showing the boards. The high score is posted even when it is
    // 0, but a clear time or kingdom count of 0 is skipped, as 0 is also what Saved::Get gives
    // here when nothing is stored.
    PostToLeaderboardHighscore(Saved::Get(Saved::kHighScore, 0), selectedMode == kEndlessMode ? 1 : 0);
    if (const int32_t clearTime = Saved::Get(Saved::kClearTime, 0); clearTime != 0)
        PostToLeaderboardCleartime(clearTime);
    if (const int32_t saved = Saved::Get(Saved::kSaveKingdom, 0); saved != 0) PostToLeaderboardSavetime(saved);
    ShowRanking();
}

// --- Achievements ---

std::string_view SocialManager::AchievementId(std::string_view name) {
    if (auto it = achievementIds_.find(name); it != achievementIds_.end()) return it->second;
    // A name outside Achievements::Slots is looked up on its first use and kept from then on.
    return achievementIds_.emplace(name, GPGSIds::Id(name)).first->second;
}

void SocialManager::UnlockAchievement(std::string_view name) {
    if (!Authenticated()) return;
    // Progress is a percentage, so 100 means unlocked. The local record in AchievementsManager is
    // written in the same step and therefore also waits for the sign-in.
    Games::Get().ReportProgress(AchievementId(name), 100.0, {});
    AchievementsManager::Instance().SetAchievements(name);
}

template <size_t N>
void SocialManager::UnlockTiers(const std::array<std::string_view, N>& names, const std::array<int32_t, N>& required,
                                int32_t count, Test test) {
    // Each tier is judged on its own. With tiers of 10 and 20 and a count of 12, AtLeast unlocks
    // the first and reports 12 steps for the second; Equal leaves the first alone and still
    // reports the 12 steps. Counts of 0 or less report no steps.
    for (size_t i = 0; i < N; ++i) {
        const bool passes = test == Test::AtLeast ? count >= required[i] : count == required[i];
        if (passes)
            UnlockAchievement(names[i]);
        else if (count > 0 && count < required[i] && Authenticated())
            Games::Get().SetSteps(AchievementId(names[i]), count, {});
    }
}

void SocialManager::UnlockProgressDragonAchievements(int32_t count) {
    // AtLeast reports tiers already reached again on every call, so a tier missed while signed out
    // is made up by a later call.
    UnlockTiers(Achievements::ForDragon, Achievements::DragonRequired, count, Test::AtLeast);
}
void SocialManager::UnlockProgressArtifactAchievements(int32_t count) {
    UnlockTiers(Achievements::ForArtifact, Achievements::ArtifactRequired, count, Test::AtLeast);
}
void SocialManager::UnlockProgressOptionAchievements(int32_t count) {
    // Equal unlocks a tier only on the call whose count matches it exactly, so larger counts do
    // not report it again.
    UnlockTiers(Achievements::ForOption, Achievements::OptionRequired, count, Test::Equal);
}
void SocialManager::UnlockProgressMagicAchievements(int32_t count) {
    UnlockTiers(Achievements::ForMagic, Achievements::MagicRequired, count, Test::Equal);
}
void SocialManager::UnlockProgressAirAchievements(int32_t count) {
    UnlockTiers(Achievements::ForAir, Achievements::AirRequired, count, Test::Equal);
}
void SocialManager::UnlockProgressMonsterKillAchievements(int32_t count) {
    UnlockTiers(Achievements::ForKill, Achievements::KillRequired, count, Test::Equal);
}
void SocialManager::UnlockProgressAngelAchievements(int32_t count) {
    UnlockTiers(Achievements::ForAngel, Achievements::AngelRequired, count, Test::Equal);
}
void SocialManager::UnlockProgressCandleAchievements(int32_t count) {
    UnlockTiers(Achievements::ForCandle, Achievements::CandleRequired, count, Test::Equal);
}

void SocialManager::UnlockProgressArtifactMasterAchievement() {
    int32_t levels = 0;
    for (const IntKey& key : Saved::kArtifactLevels) levels += Saved::Get(key, 0);
    // The sum of all artifact levels has to match the constant exactly. Levels not saved yet count
    // as 0.
    if (levels == kArtifactLevelsAllMax) UnlockAchievement(Achievements::ArtifactMaster);
}

void SocialManager::UnlockProgressBeginningAchievement() {
    if (Saved::Get(Saved::kSaveKingdom, 0) >= 1) UnlockAchievement(Achievements::ItsBeginning);
}

void SocialManager::UnlockProgressPrincessAchievement() { UnlockAchievement(Achievements::MeetPrincess); }
void SocialManager::UnlockProgressPacifistAchievement() { UnlockAchievement(Achievements::Pacifist); }

void SocialManager::UnlockProgressGoldStoneAchievement() {
    // GameManager exists only at times, so a null instance is treated like an unset flag and
    // nothing is unlocked.
    if (GameManager::instance && GameManager::instance->bFirstOpenChest) UnlockAchievement(Achievements::GoldStone);
}

void SocialManager::UnlockProgressAngelStoneAchievements() {
    if (GameManager::instance && GameManager::instance->bAngelStone) UnlockAchievement(Achievements::AngelStone);
}

void SocialManager::UnlockProgressNotAfraidAchievement() { UnlockAchievement(Achievements::NotAfraid); }

// --- Reports from play ---

void SocialManager::DragonKilled() { AchievementsManager::Instance().AddKillDragon(); }
void SocialManager::KilledBySkill() { AchievementsManager::Instance().AddDeathBySkill(); }
void SocialManager::DangerHeal() { AchievementsManager::Instance().AddDangerHeal(); }

void SocialManager::ChestLeftRoad() {
    // The same flag that unlocks GoldStone decides here whether a chest left behind is counted.
    if (GameManager::instance && GameManager::instance->bFirstOpenChest)
        AchievementsManager::Instance().AddPassTreasure();
}

void SocialManager::AngelTouched() { AchievementsManager::Instance().AddTouchAngel(); }

void SocialManager::AngelLeftRoad() {
    AchievementsManager& counters = AchievementsManager::Instance();
    // Runs for every angel that leaves the road, whatever the flag says; only the count of passed
    // angels depends on bAngelStone.
    counters.InitTouchAngel();
    if (GameManager::instance && GameManager::instance->bAngelStone) counters.AddPassAngel();
}

// Rolling only raises the counter. The tiers are compared when AddOptionPressed reports, with the
// total reached by then.
void SocialManager::OptionRolled() { ++AchievementsManager::Instance().countAddOption; }
void SocialManager::AddOptionPressed() {
    UnlockProgressOptionAchievements(AchievementsManager::Instance().countAddOption);
}
void SocialManager::HitCombo(int32_t count) { UnlockProgressAirAchievements(count); }
void SocialManager::KillCombo(int32_t count) { UnlockProgressMonsterKillAchievements(count); }
void SocialManager::PacifistDeath() { UnlockProgressPacifistAchievement(); }

void SocialManager::DeathCounted(int32_t deaths) {
    // Every count from the limit upwards reports the unlock again, so a death counted while signed
    // out does not lose it for good.
    if (deaths >= kNotAfraidDeaths) UnlockProgressNotAfraidAchievement();
}

void SocialManager::KingdomSaved() { UnlockProgressBeginningAchievement(); }
void SocialManager::PrincessMet() { UnlockProgressPrincessAchievement(); }
void SocialManager::ArtifactsOwned(int32_t owned) { UnlockProgressArtifactAchievements(owned); }
void SocialManager::ArtifactLevelsChanged() { UnlockProgressArtifactMasterAchievement(); }
void SocialManager::RunCleared(int32_t clearTimeMs) { PostToLeaderboardCleartime(clearTimeMs); }

}  // namespace wk
