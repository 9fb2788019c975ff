/*
 * Checks a particle emitter's life cycle by running frames and reading its playing state and
 * particle count, first on one emitter, then through the helpers that act on a whole object tree.
 * Settings are changed before the first frame, because that is when an emitter starts by itself.
 */
#include "platform/render/particle_emitter.h"

#include <gtest/gtest.h>

#include "core/engine_fixture.h"
#include "platform/core/game_object.h"

namespace wk::test {
namespace {

class ParticleTest : public EngineTest {
protected:
    ParticleEmitter& AddEmitter(GameObject& on) {
        ParticleEmitter& e = on.AddComponent<ParticleEmitter>();
        e.rate = 60;
        e.burst = 5;
        // Emission plus the last particle's life takes 0.75 s, or 45 frames; the tests step past
        // that to see an effect end.
        e.duration = 0.5f;
        e.lifetime = 0.25f;
        return e;
    }
};

TEST_F(ParticleTest, BurstThenRateForTheDurationThenStopsWhenTheLastParticleDies) {
    ParticleEmitter& e = AddEmitter(scene().CreateObject("FX_Heal"));
    e.gravity = {0, -1000};
    Step();  // starts: plays the burst, then the first frame's particles
    EXPECT_TRUE(e.IsPlaying());
    EXPECT_GE(e.particleCount(), 5);
    Step(50);  // 0.5 s of emission, then 0.25 s of life
    EXPECT_FALSE(e.IsPlaying());
    EXPECT_EQ(e.particleCount(), 0);

    e.loop = true;
    e.Play();
    // Two seconds, four times the duration, so only looping can keep it playing.
    Step(120);
    EXPECT_TRUE(e.IsPlaying()) << "a looping emitter plays until stopped";
    const int alive = e.particleCount();
    EXPECT_GT(alive, 0);
    e.Stop();
    EXPECT_FALSE(e.IsPlaying());
    Step();
    // One frame is far shorter than the 0.25 s lifetime, so the newest particles must still be
    // there.
    EXPECT_GT(e.particleCount(), 0) << "living particles finish their life";
}

TEST_F(ParticleTest, PlayStopAndAskCoverChildrenAndAShownEffectPlaysAgain) {
    GameObject& root = scene().CreateObject("Waterfall");
    GameObject& child = scene().CreateObject("XP_8BTWaterfallA_1A_0000", &root.transform());
    ParticleEmitter& a = AddEmitter(child);
    ParticleEmitter& b = AddEmitter(scene().CreateObject("Spray", &child.transform()));
    a.playOnAwake = b.playOnAwake = false;
    a.loop = b.loop = true;
    Step();
    EXPECT_FALSE(AreParticlesPlaying(root));
    PlayParticles(root);
    EXPECT_TRUE(a.IsPlaying() && b.IsPlaying());
    // Stopping from the middle of the tree reaches the child's own emitter and the one below it,
    // which leaves none playing under the root.
    StopParticles(child);
    EXPECT_FALSE(AreParticlesPlaying(root));

    ParticleEmitter& pooled = AddEmitter(scene().CreateObject("FX_Attack"));
    Step(60);
    EXPECT_FALSE(pooled.IsPlaying());
    pooled.gameObject().SetActive(false);
    pooled.gameObject().SetActive(true);
    // No frame runs in between, so activation itself has to restart the effect.
    EXPECT_TRUE(pooled.IsPlaying());
}

}  // namespace
}  // namespace wk::test
