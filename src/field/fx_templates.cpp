#include "field/fx_templates.h"

#include <fmt/format.h>

#include <algorithm>

namespace wk {

namespace {
constexpr Color kGold{1.f, 0.86f, 0.45f, 1.f}, kEmber{1.f, 0.5f, 0.15f, 0.f};
constexpr Color kCold{0.7f, 0.9f, 1.f, 1.f}, kColdOut{0.55f, 0.8f, 1.f, 0.f};
constexpr Color kGrey{0.9f, 0.88f, 0.92f, 0.8f}, kGreyOut{0.8f, 0.78f, 0.85f, 0.f};
constexpr Color kGreen{0.6f, 1.f, 0.55f, 1.f}, kGreenOut{0.5f, 1.f, 0.5f, 0.f};
constexpr Color kWarmDust{0.86f, 0.76f, 0.6f, 0.85f}, kDustOut{0.8f, 0.7f, 0.55f, 0.f};
constexpr Vector2 kFall{0, -900};

// The values are positional, in the order of the fields of FxSparks, so moving a field there can
// shift these without a compile error.
constexpr FxSparks Sparks(int burst, float speed, Color start = kGold, Color end = kEmber) {
    return {"spark", burst, speed, 90.f, 180.f, 0.45f, 26.f, 6.f, {0, -300}, start, end};
}
// Smoke grows from 50 to 110 and drifts upward, where sparks shrink from 26 to 6 and fall.
constexpr FxSparks Smoke(int burst, float speed) {
    return {"smoke", burst, speed, 90.f, 70.f, 0.9f, 50.f, 110.f, {0, 40}, kGrey, kGreyOut};
}
constexpr FxSparks Dust(int burst) {
    return {"dust", burst, 140.f, 90.f, 80.f, 0.6f, 40.f, 90.f, {}, kWarmDust, kDustOut};
}
constexpr FxSparks Shards(std::string_view sprite) {
    return {sprite, 10, 420.f, 90.f, 70.f, 0.8f, 34.f, 26.f, kFall, Color::white(), {1, 1, 1, 0.2f}};
}
// Fills both spark slots: ten shards of the kind's own sprite and four puffs of dust.
constexpr FxTemplate Break(std::string_view name, std::string_view shard) {
    return {name, "dust", {190, 190}, {0.5f, 0.4f}, 0.4f, {Shards(shard), Dust(4)}};
}

constexpr std::array<FxTemplate, 16> kTemplates{{
    // Over the struck hero or monster: small enough that the face still shows through the burst.
    {"FX_Attack", "hit", {72, 72}, {0.5f, 0.5f}, 0.5f, {Sparks(8, 320.f)}},
    {"FX_Attack_Way", "slash", {170, 170}, {0.5f, 0.5f}, 0.5f, {Sparks(10, 380.f, kCold, kColdOut)}},
    {"FX_Ghost", "ghost", {150, 150}, {0.5f, 0.3f}, 0.7f, {Smoke(5, 90.f)}},
    {"FX_BossDeath", "boss_burst", {520, 520}, {0.5f, 0.5f}, 0.3f, {Sparks(40, 700.f), Smoke(12, 200.f)}},
    {"FX_Explosion", "explosion", {300, 300}, {0.5f, 0.5f}, 0.4f, {Sparks(18, 520.f), Smoke(6, 140.f)}},
    {"FX_Heal",
     "heal_glow",
     {200, 200},
     {0.5f, 0.5f},
     0.6f,
     {FxSparks{"heal_plus", 7, 120.f, 90.f, 40.f, 0.9f, 30.f, 22.f, {0, 60}, kGreen, kGreenOut}},
     true},
    {"FX_Jump", "dust", {90, 55}, {0.5f, 0.2f}, 0.5f, {Dust(3)}},
    // The glow and the bolt stay behind their subject: the healed hero and the struck monster in the air.
    {"FX_Lightning", "lightning", {170, 620}, {0.5f, 0.08f}, 0.9f, {Sparks(14, 460.f, kCold, kColdOut)}, true},
    Break("FX_Destroy001", "shard_glass"),
    Break("FX_Destroy002", "shard_wood"),
    Break("FX_Destroy003", "shard_plank"),
    Break("FX_Destroy004", "shard_clay"),
    Break("FX_Destroy005", "shard_cloth"),
    {"FX_Artifact",
     "rays",
     {420, 420},
     {0.5f, 0.5f},
     0.6f,
     {FxSparks{"spark", 24, 260.f, 90.f, 180.f, 1.4f, 30.f, 6.f, {}, kGold, kEmber}}},
    {"FX_UseArtifact", "ring", {220, 220}, {0.5f, 0.5f}, 0.3f, {Sparks(10, 300.f)}},
    {"FX_HiddenJewel", "glint", {110, 110}, {0.5f, 0.5f}, 0.6f, {}},
}};

struct Capacity {
    std::string_view name;
    int16_t count;
};
// Effects shown often keep the most copies; the boss dies once.
constexpr std::array<Capacity, 8> kCapacities{{
    {"FX_Explosion", 15},
    {"FX_Heal", 15},
    {"FX_Jump", 5},
    {"FX_Lightning", 5},
    {"FX_Artifact", 5},
    {"FX_UseArtifact", 5},
    {"FX_HiddenJewel", 5},
    {"FX_BossDeath", 1},
}};
// Applies to a name absent from the list above, whether or not it has a template.
constexpr int16_t kDefaultCapacity = 30;
}  // namespace

// Kind 4 gives "FX_Destroy005"; kind 5 gives "FX_Destroy006", which has no row above. Widening to
// 64 bits keeps the added one from overflowing at the largest kind.
std::string DecoBreakEffect(int32_t kind) { return fmt::format("FX_Destroy{:03}", int64_t{kind} + 1); }

std::span<const FxTemplate> FxTemplates() { return kTemplates; }

// The pointer leads into the static table, so it stays valid and is not the caller's to free.
const FxTemplate* FindFxTemplate(std::string_view name) {
    const auto it = std::ranges::find(kTemplates, name, &FxTemplate::name);
    return it == kTemplates.end() ? nullptr : &*it;
}

int16_t FxCapacity(std::string_view name) {
    const auto it = std::ranges::find(kCapacities, name, &Capacity::name);
    return it == kCapacities.end() ? kDefaultCapacity : it->count;
}

}  // namespace wk
