#pragma once
// Game controllers through SDL's game controller API (its mapping database, plus a player's own
// gamecontrollerdb.txt in the save folder): controllers are opened as they are plugged in and closed as they go,
// their buttons, triggers and left stick become named keys ("PadA", "PadStart", "PadUp", "PadRightTrigger"...),
// and the device's vibration rumbles every open controller.
#include <map>
#include <string>
#include <vector>

#include "platform/input/input_event.h"

union SDL_Event;
struct _SDL_GameController;

namespace wk {

class SdlGamepads {
public:
    // Starts SDL's controller subsystem, reads the extra mappings and opens what is plugged in; the device's
    // Vibrate() rumbles the controllers from now on.
    explicit SdlGamepads(const std::string& saveFolder);
    ~SdlGamepads();
    SdlGamepads(const SdlGamepads&) = delete;
    SdlGamepads& operator=(const SdlGamepads&) = delete;

    // Handles hot-plugging and turns controller events into key events; false for events of other kinds.
    bool Translate(const SDL_Event& event, std::vector<InputEvent>& out);
    // Open controllers.
    int count() const { return static_cast<int>(open_.size()); }
    // Starts a short rumble on every open controller; how many rumbled.
    int Rumble();

    // The key name of an SDL controller button, or "" for buttons the game does not use.
    static std::string ButtonName(int button);

private:
    void Open(int deviceIndex);
    void Close(int instanceId);
    void Axis(int instanceId, int axis, int value, std::vector<InputEvent>& out);

    bool ready_ = false;
    std::map<int, _SDL_GameController*> open_;  // by joystick instance id
    // The keys the analogue inputs hold down now, by controller and axis.
    std::map<std::pair<int, int>, std::string> axisKeys_;
};

}  // namespace wk
