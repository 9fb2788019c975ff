#include "frontend/weather_particles.h"

#include <cmath>
#include <string>

#include "platform/core/game_object.h"
#include "platform/core/resources.h"
#include "platform/core/scene.h"
#include "platform/render/particle_emitter.h"

namespace wk {
namespace {

// In play-area units from the weather panel: the emitters span the view (and a little beyond, so slanted
// drops come in from the edge) along its top.
constexpr int kEmitters = 24;
constexpr float kSpan = 1100.f;
constexpr float kTopY = 580.f;
// Drawn over the road and the monsters, under the texts that float over heads.
constexpr int kWeatherDepth = 8;

struct Fall {
    const char* child;
    const char* picture;
    // Rain drops are four times as tall as wide: the emitter is squeezed sideways.
    float squeeze;
    float rate, lifetime, speed, speedSpread, direction, directionSpread, size;
    Color colour;
};

constexpr Fall kRain{"Rainfall", "sprite/fx/raindrop",      0.25f, 7.f, 0.75f, 1500.f, 200.f, -100.f, 3.f,
                     56.f,       {0.78f, 0.86f, 1.f, 0.55f}};
constexpr Fall kSnow{"Snowfall", "sprite/fx/snowflake", 1.f, 1.1f, 6.f, 160.f, 50.f, -90.f, 28.f,
                     30.f,       {1.f, 1.f, 1.f, 0.95f}};

void Fill(GameObject& panel, const Fall& fall) {
    Transform* holder = panel.transform().Find(fall.child);
    if (!holder) return;
    Scene& scene = panel.scene();
    auto texture = Resources::LoadTexture(fall.picture);
    for (int i = 0; i < kEmitters; ++i) {
        GameObject& o = scene.CreateObject(std::string(fall.child) + "Emitter" + std::to_string(i), holder);
        // Every emitter draws the same random sequence: differing rates, speeds and heights keep the columns
        // from falling in step.
        const float jitter = std::fmod(static_cast<float>(i) * 0.618034f, 1.f);
        const float x = -kSpan / 2 + kSpan * (static_cast<float>(i) + 0.5f) / kEmitters;
        o.transform().SetLocalPosition({x, kTopY + 60.f * jitter, 0});
        o.transform().SetLocalScale({fall.squeeze, 1, 1});
        auto& e = o.AddComponent<ParticleEmitter>();
        e.texture = texture;
        e.loop = true;
        e.rate = fall.rate * (0.7f + 0.6f * jitter);
        e.lifetime = fall.lifetime;
        e.speed = fall.speed * (0.85f + 0.3f * (1.f - jitter));
        e.speedSpread = fall.speedSpread;
        e.direction = fall.direction;
        e.directionSpread = fall.directionSpread;
        e.startSize = e.endSize = fall.size;
        e.startColor = fall.colour;
        e.endColor = fall.colour;
        e.maxParticles = 64;
        e.depth = kWeatherDepth;
    }
}

}  // namespace

void BuildWeatherParticles(GameObject& weatherPanel) {
    Fill(weatherPanel, kRain);
    Fill(weatherPanel, kSnow);
}

}  // namespace wk
