#include "play/waterfall.h"

#include "field/particle_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/resources.h"
#include "platform/core/scene.h"
#include "platform/render/particle_emitter.h"

namespace wk {

namespace {
// In the panel's share of its picture (the first half of the waterfall map): the top of the falls in the cliff.
constexpr Vector3 kCliffAt{0.26f, 0.06f, -0.1f};
// Over the map picture, under the ground.
constexpr int kSceneryDepth = 0;

ParticleEmitter& Stream(GameObject& o, float rate, float speed, float spread, float life, float from, float to,
                        Color start) {
    auto& e = o.AddComponent<ParticleEmitter>();
    e.texture = Resources::LoadFxSprite("mist");
    e.loop = true;
    e.rate = rate;
    e.speed = speed;
    e.speedSpread = speed * 0.2f;
    e.direction = -90;
    e.directionSpread = spread;
    e.lifetime = life;
    e.startSize = from;
    e.endSize = to;
    e.startColor = start;
    e.endColor = {start.r, start.g, start.b, 0};
    e.maxParticles = static_cast<int>(rate * life) + 4;
    e.depth = kSceneryDepth;
    return e;
}
}  // namespace

void BuildWaterfall(Transform& mapPanel, float panelWidth, float panelHeight) {
    Scene& s = mapPanel.gameObject().scene();
    GameObject& fall = s.CreateObject("Waterfall", &mapPanel);
    fall.transform().SetLocalPosition(kCliffAt);
    // Back to the road's units, so the particles keep their shape on the wide panel.
    fall.transform().SetLocalScale({1 / panelWidth, 1 / panelHeight, 1});
    fall.AddComponent<ParticleManager>();
    GameObject& water = s.CreateObject(std::string(ParticleManager::kEffectChild), &fall.transform());
    Stream(water, 40, 90, 3, 0.7f, 30, 40, {0.85f, 0.95f, 1.f, 0.8f}).gravity = {0, -120};
    GameObject& spray = s.CreateObject("Spray", &water.transform());
    spray.transform().SetLocalPosition({0, -90, 0});
    auto& mist = Stream(spray, 14, 40, 80, 1.4f, 26, 70, {0.95f, 0.98f, 1.f, 0.55f});
    mist.direction = 90;
}

}  // namespace wk
