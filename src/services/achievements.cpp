/*
 * Looks up what the achievements screen shows for a name. The threshold tables of the header are
 * gathered in kTiers and the one-off names in kSingles; PresentationOf walks the tiers first, then
 * the singles, and takes the first match.
 */
#include "services/achievements.h"

#include <algorithm>

namespace wk {
namespace {
// A view of two parallel arrays with their length dropped from the type, so tables of 2, 3 and 4
// steps fit in one array.
struct Tier {
    const std::string_view* names;
    const int32_t* required;
    size_t size;
    std::string_view descriptionKey;
};

// One N for both arrays makes tables of unequal length a compile error. The pointers stay valid
// because the tables passed below are static constants.
template <size_t N>
constexpr Tier MakeTier(const std::array<std::string_view, N>& names, const std::array<int32_t, N>& required,
                        std::string_view key) {
    return {names.data(), required.data(), N, key};
}

constexpr std::array kTiers{
    MakeTier(Achievements::ForDragon, Achievements::DragonRequired, "AchDescDragon"),
    MakeTier(Achievements::ForArtifact, Achievements::ArtifactRequired, "AchDescArtifact"),
    MakeTier(Achievements::ForOption, Achievements::OptionRequired, "AchDescOption"),
    MakeTier(Achievements::ForMagic, Achievements::MagicRequired, "AchDescMagic"),
    MakeTier(Achievements::ForAir, Achievements::AirRequired, "AchDescAir"),
    MakeTier(Achievements::ForKill, Achievements::KillRequired, "AchDescKill"),
    MakeTier(Achievements::ForAngel, Achievements::AngelRequired, "AchDescAngel"),
    MakeTier(Achievements::ForCandle, Achievements::CandleRequired, "AchDescCandle"),
};

constexpr std::pair<std::string_view, std::string_view> kSingles[] = {
    {Achievements::ArtifactMaster, "AchDescArtifactMaster"}, {Achievements::ItsBeginning, "AchDescBeginning"},
    {Achievements::MeetPrincess, "AchDescPrincess"},         {Achievements::Pacifist, "AchDescPacifist"},
    {Achievements::GoldStone, "AchDescGoldStone"},           {Achievements::AngelStone, "AchDescAngelStone"},
    {Achievements::NotAfraid, "AchDescNotAfraid"},
};
}  // namespace

// "achievement_dragon_slayer" is ForDragon[1], so it gives 10 steps and "AchDescDragon".
Achievements::Presentation Achievements::PresentationOf(std::string_view name) {
    for (const Tier& tier : kTiers)
        for (size_t i = 0; i < tier.size; ++i)
            if (tier.names[i] == name) return {tier.required[i], tier.descriptionKey};
    for (const auto& [single, key] : kSingles)
        if (single == name) return {1, key};
    return {};
}

}  // namespace wk
