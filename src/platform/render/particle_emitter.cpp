/*
 * Simulates particles in the emitter's local space and draws them through its current transform,
 * so living particles follow the object. Play releases the burst and starts emission; each Update
 * then moves and ages the living, removes the dead and emits new ones, and Draw derives size and
 * colour from age. Emitting and playing are separate flags, so a one-shot effect left to run still
 * counts as playing while its last particles fade.
 */
#include "platform/render/particle_emitter.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/render/texture.h"

namespace wk {
namespace {

Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

void ForEachEmitter(const GameObject& object, const std::function<void(ParticleEmitter&)>& fn) {
    for (const auto& c : object.components())
        if (auto* e = dynamic_cast<ParticleEmitter*>(c.get())) fn(*e);
    const Transform& t = object.transform();
    for (int i = 0; i < t.childCount(); ++i) ForEachEmitter(t.GetChild(i).gameObject(), fn);
}

}  // namespace

// Living particles stay, so a replay adds its burst to them within maxParticles.
void ParticleEmitter::Play() {
    playing_ = emitting_ = true;
    elapsed_ = 0;
    pending_ = 0;
    Emit(burst);
}

void ParticleEmitter::Stop() { playing_ = emitting_ = false; }

void ParticleEmitter::Clear() {
    Stop();
    particles_.clear();
}

void ParticleEmitter::Start() {
    started_ = true;
    if (playOnAwake) Play();
}

void ParticleEmitter::OnEnable() {
    // Until Start has run, the first play is left to it; otherwise an earlier enable would release
    // the burst twice.
    if (playOnAwake && started_) Play();
}

void ParticleEmitter::OnDisable() { Clear(); }

float ParticleEmitter::Uniform(float lo, float hi) {
    // Subtracting the generator's minimum makes the fraction run from 0 to 1, both ends included.
    return lo + (hi - lo) * static_cast<float>(random_() - random_.min()) /
                    static_cast<float>(random_.max() - random_.min());
}

void ParticleEmitter::Emit(int count) {
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        const float angle =
            (direction + Uniform(-directionSpread, directionSpread)) * std::numbers::pi_v<float> / 180.f;
        const float v = speed + Uniform(-speedSpread, speedSpread);
        particles_.push_back({{0, 0}, {std::cos(angle) * v, std::sin(angle) * v}, 0.f, lifetime});
    }
}

void ParticleEmitter::Update() {
    const float dt = Time::deltaTime();
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity = p.velocity + gravity * dt;
        p.position = p.position + p.velocity * dt;
    }
    // Removal comes before emission, so the dead free their places under maxParticles, and new
    // particles are first drawn at age 0, unmoved.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
    if (emitting_) {
        elapsed_ += dt;
        pending_ += rate * dt;
        // The fraction is carried over: at rate 10 and frames of 0.05 seconds, one particle comes
        // every second frame. Particles refused by the cap are not carried.
        const int whole = static_cast<int>(pending_);
        pending_ -= static_cast<float>(whole);
        Emit(whole);
        if (!loop && elapsed_ >= duration) emitting_ = false;
    }
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

void ParticleEmitter::Draw(RenderContext& context) {
    if (particles_.empty()) return;
    const Affine2 toCanvas = context.LocalToCanvas(transform());
    for (const Particle& p : particles_) {
        // A zero lifetime would divide by zero, so it takes the end look at once.
        const float t = p.life > 0 ? std::clamp(p.age / p.life, 0.f, 1.f) : 1.f;
        const float half = (startSize + (endSize - startSize) * t) / 2;
        context.DrawRect(toCanvas, {p.position.x - half, p.position.y - half, p.position.x + half, p.position.y + half},
                         {0, 0, 1, 1}, Mix(startColor, endColor, t), texture.get());
    }
}

void PlayParticles(GameObject& object) {
    ForEachEmitter(object, [](ParticleEmitter& e) { e.Play(); });
}
void StopParticles(GameObject& object) {
    ForEachEmitter(object, [](ParticleEmitter& e) { e.Stop(); });
}
bool AreParticlesPlaying(const GameObject& object) {
    bool playing = false;
    ForEachEmitter(object, [&](ParticleEmitter& e) { playing = playing || e.IsPlaying(); });
    return playing;
}

}  // namespace wk
