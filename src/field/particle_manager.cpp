#include "field/particle_manager.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/render/camera.h"
#include "platform/render/particle_emitter.h"

namespace wk {

void ParticleManager::Update() {
    Transform* child = transform().Find(kEffectChild);
    if (!child) return;
    // Measured from the view's centre, so the band is what the player can see whatever the camera's place.
    const Camera* camera = Camera::main();
    const float x = transform().position().x - (camera ? camera->transform().position().x : 0.f);
    GameObject& effect = child->gameObject();
    const bool playing = AreParticlesPlaying(effect);
    if (std::abs(x) > kBand) {
        if (playing) StopParticles(effect);
    } else if (!playing) {
        PlayParticles(effect);
    }
}

}  // namespace wk
