#include "field/road.h"

#include "field/pool_member.h"
#include "platform/core/game_object.h"

namespace wk {

namespace {
class IdleRoad final : public Road {
public:
    bool Scrolls() const override { return true; }
    GameState State() const override { return GameState::PLAY; }
    bool HeroDead() const override { return false; }
    float GroundSpeed() const override { return 1.f; }
    int32_t LevelDropMoney() const override { return 0; }
    void DropCoin(int32_t, Vector3) override {}
    void DropTreasure(Vector3) override {}
    void AddScore(int32_t, Vector3) override {}
    void PickupMessage(Vector3, std::string_view, int32_t, float) override {}
    GameObject* PlayEffect(std::string_view, const GameObject&, float, float) override { return nullptr; }
    int32_t GetDecoDropRate() override { return 1; }
    int32_t HeroKeys() const override { return 0; }
    void SpendKey() override {}
    bool HaveChestArtifact() const override { return true; }
    void CheckChestArtifact() override {}
    bool FirstOpenChest() const override { return false; }
    void DisableFirstOpenChest() override {}
    void AddPassTreasure() override {}
    void ActiveBreakTime() override {}
};
}  // namespace

Road& Road::Idle() {
    static IdleRoad road;
    return road;
}

void Road::Return(GameObject& object, float seconds, Clock clock) {
    if (auto* member = object.GetComponent<PoolMember>(); member && member->pool)
        member->pool->Return(object, seconds, clock);
    else
        object.SetActive(false);
}

}  // namespace wk
