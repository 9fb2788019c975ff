#pragma once
// Plays named clips on its object, one at a time: play, stop, is-playing, a speed per clip, and the clips'
// events ("the animation calls X"). Runs on game time, so a pause (time scale 0) holds it, unless told to
// run on real time (menus shown during a pause).
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/render/anim_clip.h"

namespace wk {

class Animation final : public ComponentT<Animation> {
public:
    Animation() = default;
    // A copy shares the clips and takes the speeds and settings; it starts stopped.
    Animation(const Animation& other);

    // Plays the default clip each time the object becomes active (panels that open with an animation).
    bool playAutomatically = false;
    // Runs on real frame time instead of game time.
    bool unscaledTime = false;

    // Adds a clip, replacing one of the same name; the first clip added is the default one.
    void AddClip(AnimationClip clip);
    bool HasClip(std::string_view name) const { return Find(name) >= 0; }

    // Plays the default clip as Play(name) does; false when there is no clip.
    bool Play();
    // Starts the clip from 0, posed at once, stopping any other; one playing goes on. False: inactive, or unknown
    // (logged).
    bool Play(std::string_view name);
    // Stops whatever plays, leaving the object in its current pose.
    void Stop();
    // Stops the clip if it is the one playing.
    void Stop(std::string_view name);
    bool IsPlaying(std::string_view name) const;
    bool isPlaying() const { return playing_ >= 0; }
    // How fast a clip runs (1 as made, 2 twice as fast, 0 or less holds it); a playing clip follows at once.
    void SetSpeed(std::string_view name, float speed);
    // The clip's speed; 1 for a clip it does not have.
    float speed(std::string_view name) const;
    // Seconds into the playing clip's pass; 0 when none plays.
    float time() const { return isPlaying() ? time_ : 0.f; }

    void OnEnable() override;
    // Catches clips added after the component (and its OnEnable) on a live object.
    void Start() override;
    // An inactive object's animation stops.
    void OnDisable() override;
    void Update() override;

private:
    struct Entry {
        std::shared_ptr<const AnimationClip> clip;
        float speed = 1.f;
    };
    int Find(std::string_view name) const;
    void Advance(float step);
    void Halt();

    std::vector<Entry> clips_;
    int playing_ = -1;
    float time_ = 0;
    // The next advance includes events at its start time (right after Play and after a wrap).
    bool eventsFromStart_ = false;
    // A clip that played once to its end (its last events are running): Play starts it again.
    bool reachedEnd_ = false;
    int spriteKey_ = -1;
    std::int64_t startFrame_ = -1;
    // Changes whenever a clip starts or stops, so an event that does either ends the advance it was called from.
    std::uint64_t generation_ = 0;
};

}  // namespace wk
