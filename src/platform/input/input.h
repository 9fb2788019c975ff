#pragma once
// Touches and keys for game code. Events from the platform (Queue) and from a script (SetScript) are applied
// at the start of each frame, before any game code runs; what was applied is kept for the recorder.
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/engine.h"
#include "platform/input/input_event.h"
#include "platform/input/input_state.h"
#include "platform/input/touch.h"

namespace wk {

class Input final : public EngineSystem {
public:
    // Background, foreground and quit events act on this engine; press events look objects up in its scene.
    explicit Input(Engine& engine);
    ~Input() override;
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // The touches of this frame, in the order they began (0 when no Input runs).
    static int touchCount();
    // The touch at an index below touchCount(); a touch with fingerId -1 otherwise.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();
    // True in the frame the named key went down.
    static bool GetKeyDown(std::string_view name);
    // True while the named key is held (from the frame it went down to the frame before it came up).
    static bool GetKey(std::string_view name);
    // True in the frame the back key went down: "Escape" on a desktop, "Back" on a phone, B on a controller.
    static bool backKeyDown();

    // A live event (from the SDL loop); applied at the start of the next frame.
    void Queue(InputEvent event);
    // Replaces the script; its events apply at the start of their frame (one already past applies at once).
    void SetScript(std::vector<ScriptedEvent> events);
    // While shut, live events are dropped (a quit still goes through): a replay plays only what it recorded.
    // Each one dropped is handed to the listener, if there is one, so the replay's own controls hear the thumb.
    void ShutLiveInput(bool shut) { liveShut_ = shut; }
    void SetShutOutListener(std::function<void(const InputEvent&)> listener) { shutOut_ = std::move(listener); }

    // The primitive events (down, move, up, key down, key up, background, foreground, quit) applied at the
    // start of this frame, in order: replaying them at the same frames gives the same touches and keys.
    const std::vector<InputEvent>& applied() const { return applied_; }

    void BeginFrame() override;

private:
    void Apply(const InputEvent& event);
    InputState::Outcome ApplyPrimitive(const InputEvent& event);
    void TapAt(Vector2 at);
    void PressObject(const std::string& name);
    void SetPaused(const InputEvent& event, bool paused);

    Engine& engine_;
    InputState state_;
    std::vector<InputEvent> live_;
    bool liveShut_ = false;
    std::function<void(const InputEvent&)> shutOut_;
    std::vector<InputEvent> carried_;  // deferred events and the second halves of taps and key strokes
    std::vector<InputEvent> due_;      // this frame's events, the storage kept between frames
    std::vector<InputEvent> applied_;
    std::vector<ScriptedEvent> script_;
    size_t nextScripted_ = 0;
    // Once an event of a finger or key waits for the next frame, its later events of this frame wait too.
    std::set<int> waitingFingers_;
    std::set<std::string, std::less<>> waitingKeys_;
    Input* previous_;
};

}  // namespace wk
