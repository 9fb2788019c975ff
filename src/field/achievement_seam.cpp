/*
 * Turns each play event into one call on the registered reporter, or into one debug log line while
 * there is none. The calls share a single file-local pointer and read it afresh every time, so a
 * change of reporter takes effect at the next event. Nothing is queued: an event logged before
 * registration is not replayed to a reporter that arrives later.
 */
#include "field/achievement_seam.h"

#include "platform/core/log.h"

namespace wk {

namespace {
// Borrowed, not owned: nothing here deletes it, so its owner passes nullptr to SetReporter before
// destroying it.
AchievementReporter* reporter = nullptr;
}  // namespace

void Achievement::SetReporter(AchievementReporter* r) { reporter = r; }
AchievementReporter* Achievement::Reporter() { return reporter; }

// Each report goes to the reporter, or to the debug log while none is registered.
#define WK_REPORT(call, ...)                           \
    do {                                               \
        if (reporter) return reporter->call;           \
        Log::Debug("achievement report " __VA_ARGS__); \
    } while (false)

void Achievement::DragonKilled() { WK_REPORT(DragonKilled(), "dragon killed"); }
void Achievement::KilledBySkill() { WK_REPORT(KilledBySkill(), "killed by skill"); }
void Achievement::DangerHeal() { WK_REPORT(DangerHeal(), "danger heal"); }
void Achievement::ChestLeftRoad() { WK_REPORT(ChestLeftRoad(), "chest left the road"); }
void Achievement::AngelTouched() { WK_REPORT(AngelTouched(), "angel touched"); }
void Achievement::AngelLeftRoad() { WK_REPORT(AngelLeftRoad(), "angel left the road"); }
void Achievement::OptionRolled() { WK_REPORT(OptionRolled(), "option rolled"); }
void Achievement::AddOptionPressed() { WK_REPORT(AddOptionPressed(), "add option pressed"); }
// Without a reporter, HitCombo(12) logs "achievement report hit combo 12"; the prefix and the text
// are adjacent literals that join into one format string.
void Achievement::HitCombo(int32_t count) { WK_REPORT(HitCombo(count), "hit combo {}", count); }
void Achievement::KillCombo(int32_t count) { WK_REPORT(KillCombo(count), "kill combo {}", count); }
void Achievement::PacifistDeath() { WK_REPORT(PacifistDeath(), "pacifist death"); }
void Achievement::DeathCounted(int32_t deaths) { WK_REPORT(DeathCounted(deaths), "deaths {}", deaths); }
void Achievement::KingdomSaved() { WK_REPORT(KingdomSaved(), "kingdom saved"); }
void Achievement::PrincessMet() { WK_REPORT(PrincessMet(), "princess met"); }
void Achievement::ArtifactsOwned(int32_t owned) { WK_REPORT(ArtifactsOwned(owned), "artifacts owned {}", owned); }
void Achievement::ArtifactLevelsChanged() { WK_REPORT(ArtifactLevelsChanged(), "artifact levels changed"); }
void Achievement::RunCleared(int32_t ms) { WK_REPORT(RunCleared(ms), "run cleared in {} ms", ms); }

#undef WK_REPORT

}  // namespace wk
