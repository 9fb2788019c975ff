#include "app/autopilot/run_report.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

namespace wk {

namespace {
// Each sample becomes a bare array of four, such as [30.0, 2, 150, 1], with no key names repeated.
// from_json reads it by position, so the order must change in both places together.
nlohmann::json Samples(const std::vector<RunReport::Sample>& samples) {
    nlohmann::json out = nlohmann::json::array();
    for (const auto& s : samples) out.push_back({s.seconds, s.level, s.goldEarned, s.deaths});
    return out;
}
}  // namespace

void to_json(nlohmann::json& j, const RunReport& r) {
    nlohmann::json deaths = nlohmann::json::array();
    for (const auto& d : r.deaths)
        deaths.push_back({{"seconds", d.seconds},
                          {"level", d.level},
                          {"distance", d.distance},
                          {"attack", d.attack},
                          {"defence", d.defence},
                          {"hpMax", d.hpMax},
                          {"attributes", d.attributes},
                          {"hpPotions", d.hpPotions},
                          {"manaPotions", d.manaPotions},
                          {"gold", d.gold},
                          {"gems", d.gems}});
    j = {{"seed", r.seed},
         {"careerRun", r.careerRun},
         {"mode", r.mode},
         {"skill", r.skill},
         {"player", r.player},
         {"secondsToAirTip", r.secondsToAirTip},
         {"secondsToFirstAirStrike", r.secondsToFirstAirStrike},
         {"secondsToFirstUpgrade", r.secondsToFirstUpgrade},
         {"secondsToFirstAirStrikeAfterTip", r.secondsToFirstAirStrikeAfterTip},
         {"earlyAirStrikes", r.earlyAirStrikes},
         {"airStrikeDamage", r.airStrikeDamage},
         {"otherDamage", r.otherDamage},
         {"seconds", r.seconds},
         {"secondsToFirstGo", r.secondsToFirstGo},
         {"secondsToFirstKnockUp", r.secondsToFirstKnockUp},
         {"secondsToLevel", r.secondsToLevel},
         {"deaths", deaths},
         {"goldEarned", r.goldEarned},
         {"goldSpent", r.goldSpent},
         {"gemsEarned", r.gemsEarned},
         {"gemsSpent", r.gemsSpent},
         {"purchases", r.purchases},
         {"knockUps", r.knockUps},
         {"airStrikes", r.airStrikes},
         {"taps", r.taps},
         {"kills", r.kills},
         {"longestHitChain", r.longestHitChain},
         {"longestKillCombo", r.longestKillCombo},
         {"earlyKnockUps", r.earlyKnockUps},
         {"earlySeconds", r.earlySeconds},
         {"itemBuys", r.itemBuys},
         {"attributeBuys", r.attributeBuys},
         {"potionBuys", r.potionBuys},
         {"storyArtifacts", r.storyArtifacts},
         {"mostHpPotions", r.mostHpPotions},
         {"mostManaPotions", r.mostManaPotions},
         {"deeds", r.deeds},
         {"secondsToBoss", r.secondsToBoss},
         {"ending", r.ending},
         {"topLevel", r.topLevel},
         {"samples", Samples(r.samples)},
         {"knockUpsPerMinute", r.PerMinute(r.knockUps)},
         {"airStrikesPerMinute", r.PerMinute(r.airStrikes)}};
}

void from_json(const nlohmann::json& j, RunReport& r) {
    r.seed = j.value("seed", 0u);
    r.careerRun = j.value("careerRun", 1);
    r.mode = j.value("mode", "");
    r.skill = j.value("skill", "");
    r.player = j.value("player", "");
    r.secondsToAirTip = j.value("secondsToAirTip", -1.f);
    r.secondsToFirstAirStrike = j.value("secondsToFirstAirStrike", -1.f);
    r.secondsToFirstUpgrade = j.value("secondsToFirstUpgrade", -1.f);
    r.secondsToFirstAirStrikeAfterTip = j.value("secondsToFirstAirStrikeAfterTip", -1.f);
    r.earlyAirStrikes = j.value("earlyAirStrikes", 0);
    r.airStrikeDamage = j.value("airStrikeDamage", int64_t{0});
    r.otherDamage = j.value("otherDamage", int64_t{0});
    r.seconds = j.value("seconds", 0.f);
    r.secondsToFirstGo = j.value("secondsToFirstGo", -1.f);
    r.secondsToFirstKnockUp = j.value("secondsToFirstKnockUp", -1.f);
    r.secondsToLevel = j.value("secondsToLevel", std::vector<float>{});
    for (const auto& d : j.value("deaths", nlohmann::json::array()))
        r.deaths.push_back({d.value("seconds", 0.f), d.value("level", 0), d.value("distance", 0.f),
                            d.value("attack", 0), d.value("defence", 0), d.value("hpMax", 0), d.value("attributes", 0),
                            d.value("hpPotions", 0), d.value("manaPotions", 0), d.value("gold", int64_t{0}),
                            d.value("gems", 0)});
    r.goldEarned = j.value("goldEarned", int64_t{0});
    r.goldSpent = j.value("goldSpent", int64_t{0});
    r.gemsEarned = j.value("gemsEarned", int64_t{0});
    r.gemsSpent = j.value("gemsSpent", int64_t{0});
    r.purchases = j.value("purchases", 0);
    r.knockUps = j.value("knockUps", 0);
    r.airStrikes = j.value("airStrikes", 0);
    r.taps = j.value("taps", 0);
    r.kills = j.value("kills", 0);
    r.longestHitChain = j.value("longestHitChain", 0);
    r.longestKillCombo = j.value("longestKillCombo", 0);
    r.earlyKnockUps = j.value("earlyKnockUps", 0);
    r.earlySeconds = j.value("earlySeconds", 0.f);
    r.itemBuys = j.value("itemBuys", 0);
    r.attributeBuys = j.value("attributeBuys", 0);
    r.potionBuys = j.value("potionBuys", 0);
    r.storyArtifacts = j.value("storyArtifacts", 0);
    r.mostHpPotions = j.value("mostHpPotions", 0);
    r.mostManaPotions = j.value("mostManaPotions", 0);
    r.deeds = j.value("deeds", std::vector<std::string>{});
    r.secondsToBoss = j.value("secondsToBoss", -1.f);
    r.ending = j.value("ending", "none");
    r.topLevel = j.value("topLevel", 0);
    for (const auto& s : j.value("samples", nlohmann::json::array()))
        r.samples.push_back({s[0].get<float>(), s[1].get<int32_t>(), s[2].get<int64_t>(), s[3].get<int32_t>()});
}

namespace {
// Minimum, median and maximum of the values that were measured (negative means "never").
nlohmann::json Spread(std::vector<double> values) {
    // Unmeasured runs go first, so they touch neither the range nor n: 12, -1 and 8 give min 8,
    // median 12, max 12 and n 2.
    std::erase_if(values, [](double v) { return v < 0; });
    // Null tells the reader that no run had a value, and keeps front() and back() off an empty
    // vector.
    if (values.empty()) return nullptr;
    std::sort(values.begin(), values.end());
    // With an even count the median is the upper of the middle two, not their mean: for 1, 2, 3
    // and 4, index 4 / 2 picks 3.
    return {
        {"min", values.front()}, {"median", values[values.size() / 2]}, {"max", values.back()}, {"n", values.size()}};
}

// Takes one number from each run and hands the list to Spread. Converting to double lets counts,
// 64-bit totals and floats share one path.
template <class F>
nlohmann::json Over(const std::vector<RunReport>& runs, F value) {
    std::vector<double> v;
    for (const auto& r : runs) v.push_back(static_cast<double>(value(r)));
    return Spread(v);
}
}  // namespace

nlohmann::json Aggregate(const std::vector<RunReport>& runs) {
    nlohmann::json a;
    a["runs"] = runs.size();
    a["minutes"] = Over(runs, [](const RunReport& r) { return r.seconds / 60.f; });
    a["deaths"] = Over(runs, [](const RunReport& r) { return r.deaths.size(); });
    a["topLevel"] = Over(runs, [](const RunReport& r) { return r.topLevel; });
    a["secondsToFirstKnockUpAfterGo"] = Over(runs, [](const RunReport& r) {
        return r.secondsToFirstKnockUp < 0 ? -1.f : r.secondsToFirstKnockUp - std::max(0.f, r.secondsToFirstGo);
    });
    a["knockUpsPerMinute"] = Over(runs, [](const RunReport& r) { return r.PerMinute(r.knockUps); });
    a["airStrikesPerMinute"] = Over(runs, [](const RunReport& r) { return r.PerMinute(r.airStrikes); });
    a["knockUpsPerMinuteLevels1to5"] = Over(
        runs, [](const RunReport& r) { return r.earlySeconds > 0 ? r.earlyKnockUps * 60.f / r.earlySeconds : -1.f; });
    a["airStrikesPerMinuteLevels1to5"] = Over(
        runs, [](const RunReport& r) { return r.earlySeconds > 0 ? r.earlyAirStrikes * 60.f / r.earlySeconds : -1.f; });
    // Counted over the players who saw the tip.
    a["secondsToFirstAirStrikeAfterTip"] = Over(runs, [](const RunReport& r) {
        return r.secondsToAirTip < 0                   ? -1.f
               : r.secondsToFirstAirStrikeAfterTip < 0 ? 1e9f
                                                       : r.secondsToFirstAirStrikeAfterTip;
    });
    a["airStrikeDamageShare"] = Over(runs, [](const RunReport& r) {
        const int64_t all = r.airStrikeDamage + r.otherDamage;
        return all > 0 ? static_cast<double>(r.airStrikeDamage) / static_cast<double>(all) : -1.0;
    });
    a["minutesToFirstUpgrade"] = Over(
        runs, [](const RunReport& r) { return r.secondsToFirstUpgrade < 0 ? -1.f : r.secondsToFirstUpgrade / 60; });
    a["deathsBeforeFirstUpgrade"] = Over(runs, [](const RunReport& r) {
        const float upTo = r.secondsToFirstUpgrade < 0 ? r.seconds : r.secondsToFirstUpgrade;
        return std::count_if(r.deaths.begin(), r.deaths.end(), [&](const auto& d) { return d.seconds < upTo; });
    });
    a["longestHitChain"] = Over(runs, [](const RunReport& r) { return r.longestHitChain; });
    a["longestKillCombo"] = Over(runs, [](const RunReport& r) { return r.longestKillCombo; });
    a["itemBuys"] = Over(runs, [](const RunReport& r) { return r.itemBuys; });
    a["attributeBuys"] = Over(runs, [](const RunReport& r) { return r.attributeBuys; });
    a["potionBuys"] = Over(runs, [](const RunReport& r) { return r.potionBuys; });
    a["storyArtifacts"] = Over(runs, [](const RunReport& r) { return r.storyArtifacts; });
    a["mostHpPotions"] = Over(runs, [](const RunReport& r) { return r.mostHpPotions; });
    a["mostManaPotions"] = Over(runs, [](const RunReport& r) { return r.mostManaPotions; });
    a["kills"] = Over(runs, [](const RunReport& r) { return r.kills; });
    a["goldEarned"] = Over(runs, [](const RunReport& r) { return r.goldEarned; });
    a["goldSpent"] = Over(runs, [](const RunReport& r) { return r.goldSpent; });
    a["gemsEarned"] = Over(runs, [](const RunReport& r) { return r.gemsEarned; });
    a["gemsSpent"] = Over(runs, [](const RunReport& r) { return r.gemsSpent; });
    a["purchases"] = Over(runs, [](const RunReport& r) { return r.purchases; });
    a["minutesToBoss"] =
        Over(runs, [](const RunReport& r) { return r.secondsToBoss < 0 ? -1.f : r.secondsToBoss / 60; });
    size_t maxLevel = 0;
    for (const auto& r : runs) maxLevel = std::max(maxLevel, r.secondsToLevel.size());
    nlohmann::json levels = nlohmann::json::object();
    for (size_t l = 1; l < maxLevel; ++l) {
        auto s =
            Over(runs, [&](const RunReport& r) { return l < r.secondsToLevel.size() ? r.secondsToLevel[l] / 60 : -1; });
        if (!s.is_null()) levels[std::to_string(l)] = s;
    }
    a["minutesToLevel"] = levels;
    // One player's runs follow each other: the run of the first good ending, for each player who had one.
    std::vector<double> firstGood;
    bool careers = false;
    for (size_t i = 0; i < runs.size(); ++i) {
        careers |= runs[i].careerRun > 1;
        if (runs[i].careerRun == 1) firstGood.push_back(-1);
        if (runs[i].ending == "good" && !firstGood.empty() && firstGood.back() < 0)
            firstGood.back() = runs[i].careerRun;
    }
    if (careers) {
        a["firstGoodEndingRun"] = Spread(firstGood);
        a["playersWithGoodEnding"] = std::count_if(firstGood.begin(), firstGood.end(), [](double v) { return v > 0; });
    }
    std::map<std::string, int> endings;
    for (const auto& r : runs) ++endings[r.ending];
    a["endings"] = endings;
    return a;
}

std::string DescribeAggregate(const nlohmann::json& a) {
    std::string out = fmt::format("{} runs\n", a.value("runs", 0));
    for (const char* key : {"minutes",
                            "deaths",
                            "topLevel",
                            "secondsToFirstKnockUpAfterGo",
                            "knockUpsPerMinute",
                            "knockUpsPerMinuteLevels1to5",
                            "airStrikesPerMinute",
                            "airStrikesPerMinuteLevels1to5",
                            "secondsToFirstAirStrikeAfterTip",
                            "airStrikeDamageShare",
                            "minutesToFirstUpgrade",
                            "deathsBeforeFirstUpgrade",
                            "longestHitChain",
                            "longestKillCombo",
                            "kills",
                            "goldEarned",
                            "goldSpent",
                            "gemsEarned",
                            "gemsSpent",
                            "purchases",
                            "itemBuys",
                            "attributeBuys",
                            "potionBuys",
                            "mostHpPotions",
                            "mostManaPotions",
                            "storyArtifacts",
                            "minutesToBoss",
                            "firstGoodEndingRun"}) {
        if (!a.contains(key)) continue;
        const auto& s = a[key];
        if (s.is_null())
            out += fmt::format("  {:<30} never\n", key);
        else
            out += fmt::format("  {:<30} min {:>9.2f}  median {:>9.2f}  max {:>9.2f}  ({} runs)\n", key,
                               s["min"].get<double>(), s["median"].get<double>(), s["max"].get<double>(),
                               s["n"].get<int>());
    }
    out += "  endings:";
    for (const auto& [name, count] : a["endings"].items()) out += fmt::format(" {} {}", name, count.get<int>());
    out += "\n";
    if (a.contains("playersWithGoodEnding"))
        out += fmt::format("  players with a good ending: {}\n", a["playersWithGoodEnding"].get<int>());
    return out;
}

}  // namespace wk
