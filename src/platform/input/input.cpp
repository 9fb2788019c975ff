#include "platform/input/input.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"

namespace wk {

namespace {
using Kind = InputEvent::Kind;
// A frame's events, with room for several fingers at once.
constexpr size_t kEventRoom = 32;

Input* current = nullptr;

const std::vector<Touch>& NoTouches() {
    static const std::vector<Touch> none;
    return none;
}

bool IsKeyEvent(Kind kind) { return kind == Kind::KeyDown || kind == Kind::KeyUp; }
}  // namespace

// The newest Input answers the static calls and remembers the one before it, which the destructor
// puts back. Nested Inputs must therefore be destroyed in reverse order of creation.
Input::Input(Engine& engine) : engine_(engine), previous_(current) {
    current = this;
    for (auto* events : {&live_, &carried_, &due_, &applied_}) events->reserve(kEventRoom);
}

Input::~Input() { current = previous_; }

int Input::touchCount() { return static_cast<int>(touches().size()); }

Touch Input::GetTouch(int index) {
    // touches() falls back to an empty list when no Input exists, so every index is then out of
    // range and gives a default Touch.
    const auto& all = touches();
    return index >= 0 && index < static_cast<int>(all.size()) ? all[static_cast<size_t>(index)] : Touch{};
}

const std::vector<Touch>& Input::touches() { return current ? current->state_.touches() : NoTouches(); }

bool Input::GetKeyDown(std::string_view name) { return current && current->state_.KeyWentDown(name); }

bool Input::GetKey(std::string_view name) { return current && current->state_.KeyHeld(name); }

bool Input::backKeyDown() { return GetKeyDown("Escape") || GetKeyDown("Back") || GetKeyDown("PadB"); }

void Input::Queue(InputEvent event) { live_.push_back(std::move(event)); }

void Input::SetScript(std::vector<ScriptedEvent> events) {
    // A stable sort keeps events of the same frame in the order the script listed them.
    std::stable_sort(events.begin(), events.end(),
                     [](const ScriptedEvent& a, const ScriptedEvent& b) { return a.frame < b.frame; });
    script_ = std::move(events);
    nextScripted_ = 0;
}

void Input::BeginFrame() {
    state_.BeginFrame();
    applied_.clear();
    waitingFingers_.clear();
    waitingKeys_.clear();

    // One buffer for the frame's events, kept from frame to frame; applying them may carry some to the next.
    std::vector<InputEvent>& due = due_;
    due.clear();
    due.insert(due.end(), std::make_move_iterator(carried_.begin()), std::make_move_iterator(carried_.end()));
    carried_.clear();
    if (liveShut_)
        std::erase_if(live_, [this](const InputEvent& e) {
            if (e.kind == Kind::Quit) return false;
            if (shutOut_) shutOut_(e);
            return true;
        });
    due.insert(due.end(), std::make_move_iterator(live_.begin()), std::make_move_iterator(live_.end()));
    live_.clear();
    for (; nextScripted_ < script_.size() && script_[nextScripted_].frame <= Time::frameCount(); ++nextScripted_)
        due.push_back(script_[nextScripted_].event);
    for (const InputEvent& event : due) Apply(event);
}

void Input::Apply(const InputEvent& event) {
    switch (event.kind) {
        case Kind::Tap:
            TapAt(event.position());
            break;
        case Kind::Press:
            PressObject(event.name);
            break;
        case Kind::Key:
            if (waitingKeys_.contains(event.name)) {
                carried_.push_back(event);  // the whole stroke waits, so its key cannot stay down
                break;
            }
            // The release is left for the next frame, so a stroke applied in frame 10 goes down in
            // 10 and its KeyUp is tried in 11. Both in one frame would leave no frame in which the
            // key is held.
            if (ApplyPrimitive(InputEvent::Named(Kind::KeyDown, event.name)) == InputState::Outcome::Applied)
                carried_.push_back(InputEvent::Named(Kind::KeyUp, event.name));
            break;
        case Kind::Background:
            SetPaused(event, true);
            break;
        case Kind::Foreground:
            SetPaused(event, false);
            break;
        case Kind::Quit:
            // A repeated quit is neither recorded nor requested again.
            if (engine_.quitRequested()) break;
            applied_.push_back(event);
            engine_.RequestQuit();
            break;
        case Kind::Down:
        case Kind::Move:
        case Kind::Up:
        case Kind::KeyDown:
        case Kind::KeyUp:
            ApplyPrimitive(event);
            break;
    }
}

InputState::Outcome Input::ApplyPrimitive(const InputEvent& event) {
    const bool key = IsKeyEvent(event.kind);
    const bool waiting = key ? waitingKeys_.contains(event.name) : waitingFingers_.contains(event.finger);
    // Starts as Deferred so that an event whose finger or key already waits skips the state and is
    // carried as well. If a finger's Up is deferred, its following Down waits too, which keeps
    // their order, while other fingers carry on.
    InputState::Outcome outcome = InputState::Outcome::Deferred;
    if (!waiting) {
        switch (event.kind) {
            case Kind::Down:
                outcome = state_.Down(event.finger, event.position());
                break;
            case Kind::Move:
                outcome = state_.Move(event.finger, event.position());
                break;
            case Kind::Up:
                outcome = state_.Up(event.finger, event.position());
                break;
            case Kind::KeyDown:
                outcome = state_.KeyDown(event.name);
                break;
            // Only KeyUp gets here, as Apply, TapAt and the key stroke pass no other kinds.
            default:
                outcome = state_.KeyUp(event.name);
                break;
        }
    }
    // An outcome that is neither Applied nor Deferred drops the event: it is not recorded and not
    // tried again.
    if (outcome == InputState::Outcome::Applied) {
        applied_.push_back(event);
    } else if (outcome == InputState::Outcome::Deferred) {
        carried_.push_back(event);
        if (key)
            waitingKeys_.insert(event.name);
        else
            waitingFingers_.insert(event.finger);
    }
    return outcome;
}

void Input::TapAt(Vector2 at) {
    // Uses a finger the state reports as free, so the tap does not take over a touch in progress.
    // Its Up follows in the next frame at the same point.
    const int finger = state_.FreeFinger();
    if (ApplyPrimitive(InputEvent::Finger(Kind::Down, finger, at)) == InputState::Outcome::Applied)
        carried_.push_back(InputEvent::Finger(Kind::Up, finger, at));
}

// The name is looked up and projected when the event applies, so the tap lands where the object is
// in that frame. Without an object or a camera for its layer, a warning is logged and nothing is
// pressed.
void Input::PressObject(const std::string& name) {
    const GameObject* object = engine_.scene().Find(name);
    if (!object) {
        Log::Warning("input: no active object named \"{}\" to press at frame {}", name, Time::frameCount());
        return;
    }
    const Camera* camera = Camera::ForLayer(object->layer);
    if (!camera) {
        Log::Warning("input: no camera sees \"{}\" to press it at frame {}", name, Time::frameCount());
        return;
    }
    TapAt(camera->WorldToScreenPoint(object->transform().position()));
}

void Input::SetPaused(const InputEvent& event, bool paused) {
    // A request for the state the engine is already in is dropped, so applied_ holds real changes
    // only.
    if (engine_.applicationPaused() == paused) return;
    // Touches and keys are cancelled before the engine is told of the pause.
    if (paused) state_.CancelAll();
    applied_.push_back(event);
    engine_.SetApplicationPaused(paused);
}

}  // namespace wk
