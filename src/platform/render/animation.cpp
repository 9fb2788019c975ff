/*
 * Runs one clip at a time on its object. Play resets the state and poses time 0, then Update feeds
 * the frame time, scaled by the clip's speed, into Advance, which moves the time, poses the object
 * and fires the events passed. Events are game code and may call Play or Stop on this same
 * component, so Advance writes its state before they run and compares generation_ to learn whether
 * its own play is still the current one.
 */
#include "platform/render/animation.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/time.h"

namespace wk {

Animation::Animation(const Animation& other)
    : ComponentT<Animation>(other),
      playAutomatically(other.playAutomatically),
      unscaledTime(other.unscaledTime),
      clips_(other.clips_) {}

void Animation::AddClip(AnimationClip clip) {
    auto shared = std::make_shared<const AnimationClip>(std::move(clip));
    // Replacing keeps the entry's index and speed, so playing_ stays valid and a running clip
    // carries on from its time_ with the new keys.
    if (const int at = Find(shared->name()); at >= 0)
        clips_[static_cast<size_t>(at)].clip = std::move(shared);
    else
        clips_.push_back({std::move(shared)});
}

bool Animation::Play() { return !clips_.empty() && Play(clips_.front().clip->name()); }

bool Animation::Play(std::string_view name) {
    const int at = Find(name);
    if (at < 0) {
        Log::Warning("animation: {} has no clip {}", gameObject().name, name);
        return false;
    }
    if (!isActiveAndEnabled()) return false;
    // While a finished clip's last events run, playing_ still names it; without reachedEnd_, such
    // an event could not restart its own clip.
    if (at == playing_ && !reachedEnd_) return true;
    ++generation_;
    playing_ = at;
    time_ = 0;
    eventsFromStart_ = true;
    reachedEnd_ = false;
    // No key has index -1, so Apply sets the sprite even if the last play ended on the same key.
    spriteKey_ = -1;
    // The first step comes with the next frame, whether this frame's Update has run yet or not.
    startFrame_ = Time::frameCount();
    clips_[static_cast<size_t>(at)].clip->Apply(gameObject(), 0, spriteKey_);
    return true;
}

void Animation::Stop() { Halt(); }

void Animation::Stop(std::string_view name) {
    if (IsPlaying(name)) Halt();
}

bool Animation::IsPlaying(std::string_view name) const {
    return playing_ >= 0 && clips_[static_cast<size_t>(playing_)].clip->name() == name;
}

void Animation::SetSpeed(std::string_view name, float speed) {
    if (const int at = Find(name); at >= 0) clips_[static_cast<size_t>(at)].speed = std::max(speed, 0.f);
}

float Animation::speed(std::string_view name) const {
    const int at = Find(name);
    return at >= 0 ? clips_[static_cast<size_t>(at)].speed : 1.f;
}

void Animation::OnEnable() {
    if (playAutomatically) Play();
}

void Animation::Start() {
    if (playAutomatically && !isPlaying()) Play();
}

void Animation::OnDisable() { Halt(); }

void Animation::Update() {
    if (playing_ < 0 || Time::frameCount() == startFrame_) return;
    const Entry& entry = clips_[static_cast<size_t>(playing_)];
    Advance((unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()) * entry.speed);
}

void Animation::Advance(float step) {
    // Held here so an event that replaces the clip cannot pull it from under this pass.
    const std::shared_ptr<const AnimationClip> clip = clips_[static_cast<size_t>(playing_)].clip;
    const float length = clip->length();
    // A looping clip of length 0 is treated as one that plays once, which keeps the division by
    // length below from dividing by zero.
    const bool loops = clip->wrap() == WrapMode::Loop && length > 0;
    const float from = time_;
    const bool includeFrom = eventsFromStart_;

    float to = from + step;
    int wraps = 0;
    bool ended = false;
    if (loops && to >= length) {
        // With length 2, from 1.5 and step 3, `to` is 4.5: two wraps, leaving 0.5. The events then
        // run over 1.5 to 2, one whole pass, and 0 to 0.5. The max catches a rounding error that
        // would fall below 0.
        wraps = static_cast<int>(std::floor(to / length));
        to = std::max(0.f, to - static_cast<float>(wraps) * length);
    } else if (!loops && to >= length) {
        to = length;
        ended = true;
    }
    reachedEnd_ = ended;
    time_ = to;
    eventsFromStart_ = false;
    GameObject& object = gameObject();
    clip->Apply(object, to, spriteKey_);

    const std::uint64_t generation = generation_;
    const auto carryOn = [&] { return generation_ == generation; };
    if (wraps == 0) {
        clip->FireEvents(object, from, to, includeFrom, carryOn);
    } else {
        // Every pass the step covered hears its events once: the rest of this one, whole ones, the start of the last.
        clip->FireEvents(object, from, length, includeFrom, carryOn);
        for (int pass = 1; pass < wraps; ++pass) clip->FireEvents(object, 0, length, true, carryOn);
        clip->FireEvents(object, 0, to, true, carryOn);
    }
    // If one of the events started another play, halting here would stop that new one.
    if (ended && carryOn()) Halt();
}

// Also called when nothing plays; returning early then leaves generation_ unchanged.
void Animation::Halt() {
    if (playing_ < 0) return;
    ++generation_;
    playing_ = -1;
}

int Animation::Find(std::string_view name) const {
    const auto it = std::find_if(clips_.begin(), clips_.end(), [&](const Entry& e) { return e.clip->name() == name; });
    return it == clips_.end() ? -1 : static_cast<int>(it - clips_.begin());
}

}  // namespace wk
