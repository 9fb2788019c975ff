#pragma once
// What every thrown pickup does: it falls under its push until it is below the road, then glides a fixed share
// of the remaining way each frame to its counter on the HUD, where it is credited once, sounds and goes back to
// its pool.
#include <cstdint>
#include <string_view>

#include "field/loot_counters.h"
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace wk {

class LootPickup : public Component {
public:
    // Below this local y a falling pickup stops falling and starts its glide.
    static constexpr float kGlideStartY = -200.f;
    // Share of the remaining way covered per second of game time.
    static constexpr float kGlideRate = 8.f;

    // Set by the scene's builder on the templates, so every copy credits the same run.
    LootCounters* counters = &LootCounters::Idle();
    // Where the glide ends, in the pickup's parent's coordinates.
    Vector3 targetPos{};

    void Start() override;
    void Update() override;
    // A pickup still on its way when the scene ends is credited then, so nothing thrown is lost.
    void OnDestroy() override { Credit(); }

    // Credits at once, if it has not been credited since it was thrown, and returns the object to its pool.
    void Settle();
    // Back to its pool at once, without credit.
    void Deactivate();
    // True from the moment it is thrown until it is credited or deactivated.
    bool IsOwed() const { return owed_; }
    // True while gliding to its counter.
    bool IsGliding() const { return gliding_; }
    // The thrower calls it on every throw, before activating: falling, owed once.
    void Throw();

    // What sets one family member apart: its counter, where it aims, how near counts as arrived, its sound.
    struct Kind {
        LootKind kind;
        std::string_view target;
        float offsetX;
        float arrival;
        std::string_view sound;
    };

protected:
    explicit LootPickup(const Kind& kind) : kind_(kind) {}
    LootPickup(const LootPickup& other) = default;
    // The amount credited on arrival: 1, or a coin's value.
    virtual int32_t Amount() const { return 1; }

private:
    void FindTarget();
    void Arrive();
    // Credits once per throw; true when this call credited.
    bool Credit();

    Kind kind_;
    bool gliding_ = false;
    bool owed_ = false;
};

}  // namespace wk
