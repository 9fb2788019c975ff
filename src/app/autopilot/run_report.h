#pragma once
// What one autopilot run measured, and the sum over many: how the game played, not how the code ran.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace wk {

struct RunReport {
    struct Death {
        float seconds = 0;
        int32_t level = 0;
        float distance = 0;
        // The hero as the death found them: what the shop had made of them, and what they left unused.
        int32_t attack = 0, defence = 0, hpMax = 0, attributes = 0, hpPotions = 0, manaPotions = 0;
        int64_t gold = 0;
        int32_t gems = 0;
    };
    uint32_t seed = 0;
    int32_t careerRun = 1;  // which run of one player's runs in a row this was
    std::string mode;
    std::string skill;
    std::string player;           // the habit: how the player shops and whether they juggle
    float seconds = 0;            // play time, at 60 frames a second
    float secondsToFirstGo = -1;  // when the hero first walked
    float secondsToFirstKnockUp = -1;
    float secondsToAirTip = -1;          // when the game's air tip showed
    float secondsToFirstAirStrike = -1;  // the player's first tap on a monster in the air
    float secondsToFirstAirStrikeAfterTip = -1;
    float secondsToFirstUpgrade = -1;   // the first item or attribute bought
    std::vector<float> secondsToLevel;  // [L] = first time monster level L was reached (-1: never)
    std::vector<Death> deaths;
    int64_t goldEarned = 0, goldSpent = 0;
    int64_t gemsEarned = 0, gemsSpent = 0;
    int32_t purchases = 0;
    int32_t knockUps = 0;
    int32_t airStrikes = 0;
    // Hit points taken from monsters by the player's air strikes, and by everything else.
    int64_t airStrikeDamage = 0, otherDamage = 0;
    int32_t taps = 0;
    int32_t kills = 0;
    int32_t longestHitChain = 0;
    int32_t longestKillCombo = 0;
    // The first levels, where a new player learns the juggle: knock-ups and the play time they took.
    int32_t earlyKnockUps = 0, earlyAirStrikes = 0;
    float earlySeconds = 0;
    // What the shop sold, by tab.
    int32_t itemBuys = 0, attributeBuys = 0, potionBuys = 0;
    // The most potions of each kind held at once: a pile means they come faster than they are needed.
    int32_t mostHpPotions = 0, mostManaPotions = 0;
    // Story artifacts (1–10) owned when the run ended.
    int32_t storyArtifacts = 0;
    // The secret deeds done by then, by their store names.
    std::vector<std::string> deeds;
    float secondsToBoss = -1;
    // "none", "good" or "bad".
    std::string ending = "none";
    int32_t topLevel = 0;
    // Every half minute of play: the monster level, the gold earned so far and the deaths so far.
    struct Sample {
        float seconds = 0;
        int32_t level = 0;
        int64_t goldEarned = 0;
        int32_t deaths = 0;
    };
    std::vector<Sample> samples;

    float PerMinute(int32_t count) const { return seconds > 0 ? count * 60.f / seconds : 0; }
};

void to_json(nlohmann::json& j, const RunReport& r);
void from_json(const nlohmann::json& j, RunReport& r);

// Aggregate figures over runs, as JSON (medians and ranges) and as the lines printed for a person.
nlohmann::json Aggregate(const std::vector<RunReport>& runs);
std::string DescribeAggregate(const nlohmann::json& aggregate);

}  // namespace wk
