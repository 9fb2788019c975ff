#pragma once
// The single entry point to the games service: sign-in at start, the four leaderboards, the achievement
// operations with their threshold tables, and the reports play makes through the achievement seam.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "field/achievement_seam.h"
#include "platform/core/component.h"

namespace wk {

class SocialManager final : public ComponentT<SocialManager>, public AchievementReporter {
public:
    static SocialManager* instance;
    // The instance: the existing one, else one found in the current scene, else a new object "SocialManager".
    static SocialManager& Instance();

    static constexpr std::string_view kEndlessMode = "Endless";
    static constexpr int32_t kNotAfraidDeaths = 100;
    static constexpr int32_t kArtifactLevelsAllMax = 100;

    bool mAuthenticating = false;

    // Registers as the achievement reporter; the instance survives scene changes and signs in when it starts.
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    bool Authenticated() const;
    // Signs in unless signed in already or a sign-in is outstanding.
    void Authenticate();

    // Each posts only while signed in; the outcome is ignored.
    void PostToLeaderboard(int32_t score, std::string_view board);
    void PostToLeaderboardHighscore(int32_t score, int32_t type);
    void PostToLeaderboardCleartime(int32_t ms);
    void PostToLeaderboardSavetime(int32_t count);
    // The service's screens, while signed in.
    void ShowRanking();
    void ShowAchievementsUI();
    // The menu's Ranking button: posts the stored high score to the board of the selected mode, the stored clear
    // time and kingdoms saved when they are not 0, then shows the boards.
    void ClickRanking(std::string_view selectedMode);

    // While signed in: reports the achievement whole and marks it in the local record; otherwise nothing.
    void UnlockAchievement(std::string_view name);
    void UnlockProgressDragonAchievements(int32_t count);
    void UnlockProgressArtifactAchievements(int32_t count);
    void UnlockProgressOptionAchievements(int32_t count);
    void UnlockProgressMagicAchievements(int32_t count);
    void UnlockProgressAirAchievements(int32_t count);
    void UnlockProgressMonsterKillAchievements(int32_t count);
    void UnlockProgressAngelAchievements(int32_t count);
    void UnlockProgressCandleAchievements(int32_t count);
    void UnlockProgressArtifactMasterAchievement();
    void UnlockProgressBeginningAchievement();
    void UnlockProgressPrincessAchievement();
    void UnlockProgressPacifistAchievement();
    void UnlockProgressGoldStoneAchievement();
    void UnlockProgressAngelStoneAchievements();
    void UnlockProgressNotAfraidAchievement();

    // --- Reports from play ---
    void DragonKilled() override;
    void KilledBySkill() override;
    void DangerHeal() override;
    void ChestLeftRoad() override;
    void AngelTouched() override;
    void AngelLeftRoad() override;
    void OptionRolled() override;
    void AddOptionPressed() override;
    void HitCombo(int32_t count) override;
    void KillCombo(int32_t count) override;
    void PacifistDeath() override;
    void DeathCounted(int32_t deaths) override;
    void KingdomSaved() override;
    void PrincessMet() override;
    void ArtifactsOwned(int32_t owned) override;
    void ArtifactLevelsChanged() override;
    void RunCleared(int32_t clearTimeMs) override;

private:
    enum class Test { AtLeast, Equal };
    // The service's identifier for an achievement's constant name, resolved from the settings when the
    // manager wakes: play reports steps on every hit, and a look-up in the settings builds texts each time.
    std::string_view AchievementId(std::string_view name);
    std::map<std::string, std::string, std::less<>> achievementIds_;
    // Walks a tier table: unlocks the entries that pass; a tier still ahead shows the count as its steps.
    template <size_t N>
    void UnlockTiers(const std::array<std::string_view, N>& names, const std::array<int32_t, N>& required,
                     int32_t count, Test test);
};

}  // namespace wk
