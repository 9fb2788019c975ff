#pragma once
// A named animation: keyframed local position, scale, rotation, alpha and sprite, and events at given times.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/anim_track.h"

namespace wk {

class GameObject;

enum class WrapMode {
    Once,  // plays one pass, holds the last pose and stops
    Loop,  // starts the next pass where the last one ended
};

class AnimationClip {
public:
    explicit AnimationClip(std::string name, WrapMode wrap = WrapMode::Once);

    // Keys, builder style; times are seconds from the start of a pass (negative times count as 0).
    AnimationClip& Position(float time, Vector3 localPosition, Ease ease = Ease::Linear);
    AnimationClip& Scale(float time, Vector3 localScale, Ease ease = Ease::Linear);
    // Rotation about the view axis, in degrees.
    AnimationClip& Rotation(float time, float degrees, Ease ease = Ease::Linear);
    AnimationClip& Alpha(float time, float alpha, Ease ease = Ease::Linear);
    // The sprite shown from `time` until the next sprite key.
    AnimationClip& Sprite(float time, std::string spriteName);
    // Calls `fn` with the animated object (a copy's own, after Instantiate) each time a pass reaches `time`.
    AnimationClip& Event(float time, std::function<void(GameObject&)> fn);
    AnimationClip& Event(float time, std::function<void()> fn);

    const std::string& name() const { return name_; }
    WrapMode wrap() const { return wrap_; }
    // One pass: the time of the last key or event.
    float length() const { return length_; }

    // Poses the object at `time`: keyed properties only, alpha and sprite through its AnimTarget if it has one.
    // `spriteKey` remembers the sprite key shown, so a sprite is set only when it changes.
    void Apply(GameObject& object, float time, int& spriteKey) const;
    // Calls the events in (from, to] ([from, to] when `includeFrom`) in time order, until `carryOn` answers false.
    void FireEvents(GameObject& object, float from, float to, bool includeFrom,
                    const std::function<bool()>& carryOn) const;

private:
    struct TimedEvent {
        float time;
        std::function<void(GameObject&)> fn;
    };
    float Extend(float time);

    std::string name_;
    WrapMode wrap_;
    float length_ = 0;
    KeyTrack<Vector3> position_;
    KeyTrack<Vector3> scale_;
    KeyTrack<float> rotation_;
    KeyTrack<float> alpha_;
    StepTrack sprite_;
    std::vector<TimedEvent> events_;  // in time order
};

}  // namespace wk
