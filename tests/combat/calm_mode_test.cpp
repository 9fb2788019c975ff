// Calm mode takes the jolts out of a blow (the white flash, the hit pause, the camera shake) and nothing else.
#include "combat/combat_fixture.h"
#include "data/saved_state_catalogue.h"
#include "field/hit_flash.h"
#include "platform/core/time.h"
#include "platform/render/sprite_renderer.h"

namespace wk::test {
namespace {

class CalmModeTest : public CombatTest {
protected:
    void SetUp() override { BuildCombat(); }
};

TEST_F(CalmModeTest, AHeavyBlowAndAnExplosionJoltOnlyWhenCalmIsOff) {
    for (const int calm : {0, 1}) {
        SCOPED_TRACE(calm ? "calm" : "not calm");
        Saved::Set(Saved::kOptionCalm, calm);
        MonsterManager& m = Monster(100, 0);
        // The play scene gives every monster a picture and its flash; this small scene does not.
        GameObject& o = m.gameObject();
        const auto* picture =
            o.GetComponent<SpriteRenderer>() ? o.GetComponent<SpriteRenderer>() : &o.AddComponent<SpriteRenderer>();
        if (!o.GetComponent<HitFlash>()) o.AddComponent<HitFlash>();
        Step(20);  // any earlier hold and shake over
        Transform& cam = *game->mainCameraTransform;
        const Vector3 still = cam.localPosition();

        m.FeelHit(true);
        EXPECT_EQ(picture->flash, calm ? 0.f : 1.f) << "the struck monster's flash";
        EXPECT_EQ(Time::heldFrames(), calm ? 0 : 3) << "the hit pause";
        m.PlayEffectExplosion();
        Step(2);
        if (calm)
            EXPECT_EQ(cam.localPosition(), still) << "the camera stands";
        else
            EXPECT_NE(cam.localPosition(), still) << "the camera shakes";
        m.gameObject().SetActive(false);
        Step(60);
    }
}

}  // namespace
}  // namespace wk::test
