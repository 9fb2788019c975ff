/*
 * Builds a clip key by key and poses objects from it. Each builder call clamps its time, stretches
 * the pass length and hands the key to the track of its property. A player then calls Apply to
 * sample the tracks at one time, and FireEvents to run the events its step crossed. The play
 * position and the sprite key shown belong to the caller, so several objects can play one clip.
 */
#include "platform/render/anim_clip.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/render/anim_target.h"

namespace wk {

AnimationClip::AnimationClip(std::string name, WrapMode wrap) : name_(std::move(name)), wrap_(wrap) {}

// The length only grows: keys added at 0.5, 2 and 1 leave it at 2.
float AnimationClip::Extend(float time) {
    time = std::max(time, 0.f);
    length_ = std::max(length_, time);
    return time;
}

AnimationClip& AnimationClip::Position(float time, Vector3 localPosition, Ease ease) {
    position_.Add(Extend(time), localPosition, ease);
    return *this;
}

AnimationClip& AnimationClip::Scale(float time, Vector3 localScale, Ease ease) {
    scale_.Add(Extend(time), localScale, ease);
    return *this;
}

AnimationClip& AnimationClip::Rotation(float time, float degrees, Ease ease) {
    rotation_.Add(Extend(time), degrees, ease);
    return *this;
}

AnimationClip& AnimationClip::Alpha(float time, float alpha, Ease ease) {
    alpha_.Add(Extend(time), alpha, ease);
    return *this;
}

AnimationClip& AnimationClip::Sprite(float time, std::string spriteName) {
    sprite_.Add(Extend(time), std::move(spriteName));
    return *this;
}

AnimationClip& AnimationClip::Event(float time, std::function<void(GameObject&)> fn) {
    time = Extend(time);
    // An event goes after those already at its time, so equal times fire in the order they were
    // added.
    const auto at =
        std::upper_bound(events_.begin(), events_.end(), time, [](float t, const TimedEvent& e) { return t < e.time; });
    events_.insert(at, TimedEvent{time, std::move(fn)});
    return *this;
}

AnimationClip& AnimationClip::Event(float time, std::function<void()> fn) {
    return Event(time, [fn = std::move(fn)](GameObject&) { fn(); });
}

void AnimationClip::Apply(GameObject& object, float time, int& spriteKey) const {
    Transform& t = object.transform();
    if (!position_.empty()) t.SetLocalPosition(position_.Sample(time));
    if (!scale_.empty()) t.SetLocalScale(scale_.Sample(time));
    if (!rotation_.empty()) {
        // Only z is keyed; x and y are read back so the write keeps them.
        Vector3 euler = t.localEulerAngles();
        euler.z = rotation_.Sample(time);
        t.SetLocalEulerAngles(euler);
    }
    if (alpha_.empty() && sprite_.empty()) return;
    AnimTarget* target = object.GetComponent<AnimTarget>();
    if (!target) return;
    if (!alpha_.empty()) target->SetAlpha(alpha_.Sample(time));
    // A caller that starts with spriteKey at -1 gets the sprite set on its first Apply.
    if (const int key = sprite_.IndexAt(time); key >= 0 && key != spriteKey) {
        spriteKey = key;
        target->SetSpriteName(sprite_.name(key));
    }
}

void AnimationClip::FireEvents(GameObject& object, float from, float to, bool includeFrom,
                               const std::function<bool()>& carryOn) const {
    for (const TimedEvent& e : events_) {
        if (e.time > to) break;
        // An event exactly at `from` already fired as the `to` of the step before, unless the
        // caller says otherwise.
        if (e.time < from || (e.time == from && !includeFrom)) continue;
        if (!carryOn()) return;
        e.fn(object);
    }
}

}  // namespace wk
