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
    };
    uint32_t seed = 0;
    std::string mode;
    std::string skill;
    float seconds = 0;            // play time, at 60 frames a second
    float secondsToFirstGo = -1;  // when the hero first walked
    float secondsToFirstKnockUp = -1;
    std::vector<float> secondsToLevel;  // [L] = first time monster level L was reached (-1: never)
    std::vector<Death> deaths;
    int64_t goldEarned = 0, goldSpent = 0;
    int64_t gemsEarned = 0, gemsSpent = 0;
    int32_t purchases = 0;
    int32_t knockUps = 0;
    int32_t airStrikes = 0;
    int32_t taps = 0;
    int32_t kills = 0;
    int32_t longestHitChain = 0;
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
