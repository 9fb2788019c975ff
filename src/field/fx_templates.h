#pragma once
// The effect templates: every effect the game shows by name, with its pictures, its sparks and its pool's size.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/core/math.h"

namespace wk {

// A burst of small pictures thrown from the effect's centre; an empty sprite throws none.
struct FxSparks {
    std::string_view sprite;
    int burst = 0;
    float speed = 0.f, direction = 90.f, spread = 180.f, lifetime = 0.5f;
    float startSize = 20.f, endSize = 8.f;
    Vector2 gravity{};
    Color start = Color::white(), end{1, 1, 1, 0};
};

struct FxTemplate {
    std::string_view name;
    // The main picture, which swells from `startShare` of `size` to full and fades out.
    std::string_view sprite;
    Vector2 size;
    Vector2 pivot{0.5f, 0.5f};
    float startShare = 0.5f;
    std::array<FxSparks, 2> sparks{};
    // Drawn under the road's figures: an effect on a hero or monster that must not hide it (its sparks still fly
    // in front).
    bool behind = false;
};

// How long a broken decoration's shards stay.
constexpr float kBreakEffectSeconds = 1.01f;
// The break effect of a decoration kind: kind 0 is "FX_Destroy001"; a kind without art names no template.
std::string DecoBreakEffect(int32_t kind);

// Every template, in a fixed order.
std::span<const FxTemplate> FxTemplates();
// The template of this exact name; nullptr when the game has none.
const FxTemplate* FindFxTemplate(std::string_view name);
// How many copies of the named effect the scene keeps ready.
int16_t FxCapacity(std::string_view name);

}  // namespace wk
