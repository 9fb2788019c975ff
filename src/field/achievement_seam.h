#pragma once
// What play reports towards achievements and leaderboards, for every game layer. The games-service side
// registers itself as the reporter; until one does (tests, tools), each report is only written to the debug log.
#include <cstdint>

namespace wk {

class AchievementReporter {
public:
    virtual ~AchievementReporter() = default;
    // --- Counted in the run (the reporter keeps the counters) ---
    virtual void DragonKilled() = 0;
    virtual void KilledBySkill() = 0;
    virtual void DangerHeal() = 0;
    // A closed chest left the road (call once per chest); it counts while no chest has been opened in the run.
    virtual void ChestLeftRoad() = 0;
    virtual void AngelTouched() = 0;
    // The angel left the road (call once per angel); it counts while no angel has been touched in the run.
    virtual void AngelLeftRoad() = 0;
    // The shop rolled an item option (counted), and the add-option button was pressed, rolled or refused (the
    // count so far is reported).
    virtual void OptionRolled() = 0;
    virtual void AddOptionPressed() = 0;
    // --- Reported as they happen ---
    virtual void HitCombo(int32_t count) = 0;
    virtual void KillCombo(int32_t count) = 0;
    virtual void PacifistDeath() = 0;
    // The death count has been raised to `deaths`.
    virtual void DeathCounted(int32_t deaths) = 0;
    // The kingdom-saved count has been raised.
    virtual void KingdomSaved() = 0;
    virtual void PrincessMet() = 0;
    // `owned` artifacts are owned now (found one, or loaded at play start).
    virtual void ArtifactsOwned(int32_t owned) = 0;
    // The artifact levels changed or were loaded: the master achievement is checked against the store.
    virtual void ArtifactLevelsChanged() = 0;
    // The run's results show a clear time, in milliseconds.
    virtual void RunCleared(int32_t clearTimeMs) = 0;
};

namespace Achievement {
// The reporter that serves the calls below; nullptr returns to logging. The reporter outlives its registration.
void SetReporter(AchievementReporter* reporter);
AchievementReporter* Reporter();

void DragonKilled();
void KilledBySkill();
void DangerHeal();
void ChestLeftRoad();
void AngelTouched();
void AngelLeftRoad();
void OptionRolled();
void AddOptionPressed();
void HitCombo(int32_t count);
void KillCombo(int32_t count);
void PacifistDeath();
void DeathCounted(int32_t deaths);
void KingdomSaved();
void PrincessMet();
void ArtifactsOwned(int32_t owned);
void ArtifactLevelsChanged();
void RunCleared(int32_t clearTimeMs);
}  // namespace Achievement

}  // namespace wk
