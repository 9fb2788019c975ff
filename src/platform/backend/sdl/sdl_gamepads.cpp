#include "platform/backend/sdl/sdl_gamepads.h"

#include <SDL.h>

#include <array>
#include <filesystem>

#include "platform/core/log.h"
#include "platform/device/device.h"

namespace wk {
namespace {
using Kind = InputEvent::Kind;
// A trigger or the stick counts as pressed past this share of its travel, and as released below the lower one,
// so a resting stick that drifts does not chatter.
constexpr int kAxisPress = 20000, kAxisRelease = 12000;
// A rumble as short and firm as a phone's buzz.
constexpr Uint16 kRumbleStrength = 0xC000;
constexpr Uint32 kRumbleMilliseconds = 150;

struct ButtonKey {
    SDL_GameControllerButton button;
    const char* name;
};
constexpr std::array<ButtonKey, 12> kButtons{{{SDL_CONTROLLER_BUTTON_A, "PadA"},
                                              {SDL_CONTROLLER_BUTTON_B, "PadB"},
                                              {SDL_CONTROLLER_BUTTON_X, "PadX"},
                                              {SDL_CONTROLLER_BUTTON_Y, "PadY"},
                                              {SDL_CONTROLLER_BUTTON_BACK, "PadBack"},
                                              {SDL_CONTROLLER_BUTTON_START, "PadStart"},
                                              {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "PadLeftShoulder"},
                                              {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "PadRightShoulder"},
                                              {SDL_CONTROLLER_BUTTON_DPAD_UP, "PadUp"},
                                              {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "PadDown"},
                                              {SDL_CONTROLLER_BUTTON_DPAD_LEFT, "PadLeft"},
                                              {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "PadRight"}}};

SdlGamepads* rumbler = nullptr;

// The key an axis position holds: triggers have one, the stick's axes one each way.
std::string AxisKey(int axis, int value) {
    switch (axis) {
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            return value > 0 ? "PadLeftTrigger" : "";
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            return value > 0 ? "PadRightTrigger" : "";
        case SDL_CONTROLLER_AXIS_LEFTX:
            return value < 0 ? "PadLeft" : "PadRight";
        case SDL_CONTROLLER_AXIS_LEFTY:
            return value < 0 ? "PadUp" : "PadDown";
        default:
            return "";
    }
}
}  // namespace

std::string SdlGamepads::ButtonName(int button) {
    for (const ButtonKey& b : kButtons)
        if (b.button == button) return b.name;
    return "";
}

SdlGamepads::SdlGamepads(const std::string& saveFolder) {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Log::Warning("no game controllers: {}", SDL_GetError());
        return;
    }
    ready_ = true;
    const std::filesystem::path extra = std::filesystem::path(saveFolder) / "gamecontrollerdb.txt";
    std::error_code error;
    if (std::filesystem::exists(extra, error)) {
        const int added = SDL_GameControllerAddMappingsFromFile(extra.string().c_str());
        if (added < 0)
            Log::Warning("could not read {}: {}", extra.string(), SDL_GetError());
        else
            Log::Info("{} controller mappings from {}", added, extra.string());
    }
    // Controllers already plugged in arrive as "added" events too; opening here makes them usable at once.
    for (int i = 0; i < SDL_NumJoysticks(); ++i) Open(i);
    rumbler = this;
    Device::SetVibrator([] { return rumbler ? rumbler->Rumble() > 0 : false; });
}

SdlGamepads::~SdlGamepads() {
    if (rumbler == this) {
        rumbler = nullptr;
        Device::SetVibrator(nullptr);
    }
    for (auto& [id, controller] : open_) SDL_GameControllerClose(controller);
    if (ready_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlGamepads::Open(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    const int id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    if (open_.contains(id)) return;
    if (SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex)) {
        open_[id] = controller;
        Log::Info("controller connected: {}",
                  SDL_GameControllerName(controller) ? SDL_GameControllerName(controller) : "unnamed");
    }
}

void SdlGamepads::Close(int instanceId) {
    const auto it = open_.find(instanceId);
    if (it == open_.end()) return;
    SDL_GameControllerClose(it->second);
    open_.erase(it);
    std::erase_if(axisKeys_, [&](const auto& held) { return held.first.first == instanceId; });
    Log::Info("controller disconnected");
}

void SdlGamepads::Axis(int instanceId, int axis, int value, std::vector<InputEvent>& out) {
    const auto slot = std::make_pair(instanceId, axis);
    const auto held = axisKeys_.find(slot);
    const int travel = value < 0 ? -value : value;
    const std::string key = travel >= kAxisPress ? AxisKey(axis, value) : "";
    if (held != axisKeys_.end()) {
        // Still pushed the same way past the release point: nothing changes.
        if (travel >= kAxisRelease && (key.empty() || key == held->second)) return;
        out.push_back(InputEvent::Named(Kind::KeyUp, held->second));
        axisKeys_.erase(held);
    }
    if (key.empty()) return;
    out.push_back(InputEvent::Named(Kind::KeyDown, key));
    axisKeys_[slot] = key;
}

bool SdlGamepads::Translate(const SDL_Event& event, std::vector<InputEvent>& out) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            Open(event.cdevice.which);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            Close(event.cdevice.which);
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const std::string name = ButtonName(event.cbutton.button);
            if (!name.empty())
                out.push_back(
                    InputEvent::Named(event.type == SDL_CONTROLLERBUTTONDOWN ? Kind::KeyDown : Kind::KeyUp, name));
            return true;
        }
        case SDL_CONTROLLERAXISMOTION:
            Axis(event.caxis.which, event.caxis.axis, event.caxis.value, out);
            return true;
        default:
            return false;
    }
}

int SdlGamepads::Rumble() {
    int rumbled = 0;
    for (auto& [id, controller] : open_)
        if (SDL_GameControllerRumble(controller, kRumbleStrength, kRumbleStrength, kRumbleMilliseconds) == 0) ++rumbled;
    return rumbled;
}

}  // namespace wk
