#pragma once
// A small particle system: emits sprites that fly, fall, fade and grow or shrink over their life.
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "platform/render/renderable.h"

namespace wk {

class GameObject;
class Texture;

class ParticleEmitter final : public ComponentT<ParticleEmitter, Renderable> {
public:
    std::shared_ptr<Texture> texture;
    // Particles a second while emitting, and how many come at once when it starts playing.
    float rate = 10.f;
    int burst = 0;
    // How long one play emits, in seconds; with `loop` it emits until stopped.
    float duration = 1.f;
    bool loop = false;
    bool playOnAwake = true;
    // Seconds a particle lives.
    float lifetime = 1.f;
    // Start speed in local units a second, and the direction in degrees (0 right, 90 up) with its spread.
    float speed = 100.f;
    float speedSpread = 0.f;
    float direction = 90.f;
    float directionSpread = 30.f;
    // Acceleration in local units a second squared (negative y falls).
    Vector2 gravity{0, 0};
    // Colour and size (local units) at birth and at death, blended over the life.
    Color startColor = Color::white();
    Color endColor{1, 1, 1, 0};
    float startSize = 16.f;
    float endSize = 16.f;
    // Emitted particles stop at this count.
    int maxParticles = 200;

    // Starts emitting (again from the beginning of its duration, with the burst).
    void Play();
    // Stops emitting; living particles finish their life.
    void Stop();
    // Stops emitting and removes every particle.
    void Clear();
    // Makes room for `maxParticles` now, so emitting during play allocates nothing.
    void Reserve() { particles_.reserve(static_cast<size_t>(maxParticles > 0 ? maxParticles : 0)); }
    // Playing from Play until Stop, or until a non-looping play has emitted its duration and its particles died.
    bool IsPlaying() const { return playing_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }

    // With `playOnAwake` it plays when it starts (after its settings are made) and whenever shown again;
    // hidden, every particle goes.
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Draw(RenderContext& context) override;

private:
    struct Particle {
        Vector2 position, velocity;
        float age, life;
    };
    void Emit(int count);
    float Uniform(float lo, float hi);

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool emitting_ = false;
    bool started_ = false;
    float elapsed_ = 0.f;
    float pending_ = 0.f;
    // Visual randomness of its own, so effects never shift the game's random sequence.
    std::minstd_rand random_{12345u};
};

// Plays, stops or asks every emitter on the object and its children (active or not).
void PlayParticles(GameObject& object);
void StopParticles(GameObject& object);
bool AreParticlesPlaying(const GameObject& object);

}  // namespace wk
