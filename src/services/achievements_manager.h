#pragma once
// The play scene's achievement counters and the local record of unlocked achievements. Each new count goes to
// the matching SocialManager operation, which decides whether an achievement is reached.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/component.h"
#include "services/achievements.h"

namespace wk {

class AchievementsManager final : public ComponentT<AchievementsManager> {
public:
    static AchievementsManager* instance;
    // The instance, or a new object "AchievementsManager" in the current scene carrying one.
    static AchievementsManager& Instance();

    static constexpr int32_t kNoSlot = 99;
    static constexpr int32_t kGoldStonePasses = 20;
    static constexpr int32_t kAngelStonePasses = 5;

    std::string achievements = std::string(Achievements::Slots.size(), '0');
    std::array<std::string_view, Achievements::Slots.size()> achievementsKey{};
    int32_t countKillDragon = 0;
    int32_t countAddOption = 0;
    int32_t countKillBySkill = 0;
    int32_t countPassTreasure = 0;
    int32_t countTouchAngel = 0;
    int32_t countPassAngel = 0;
    int32_t countDangerHeal = 0;

    // Fills the slots and loads the record and the dragon count at once, so a manager made on first use never
    // counts from zero over a stored count.
    void Awake() override;
    void OnDestroy() override;

    // Each raises its counter and reports the new count.
    void AddKillDragon();
    void AddDeathBySkill();
    void AddPassTreasure();
    void AddTouchAngel();
    void InitTouchAngel() { countTouchAngel = 0; }
    void AddPassAngel();
    void AddDangerHeal();

    // The slot of a constant name; kNoSlot when absent.
    int32_t FindAchievementsNum(std::string_view name) const;
    // Marks the slot (or the name's slot) as unlocked and stores the record; an unknown one changes nothing.
    void SetAchievements(int32_t slot);
    void SetAchievements(std::string_view name);
    bool IsCompletedAchievement(int32_t slot) const;
    bool IsCompletedAchievement(std::string_view name) const;
    void SaveAchievements() const;
    void LoadAchievements();
    void LoadKillDragon();
};

}  // namespace wk
