#pragma once
// The desktop (and phone) window: the portrait canvas scaled into it with letterboxing, fullscreen toggling,
// screenshots, and the window events that mean the app went to the background or came back.
#include <memory>
#include <string>

#include "platform/core/math.h"
#include "platform/render/screen.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace wk {

class SdlRenderer;

struct WindowOptions {
    // Window size in pixels; 0 picks a portrait size that fits the display.
    int width = 0;
    int height = 0;
    bool fullscreen = false;
    // Screenshots (F12) go to <dataDir>/screenshots/.
    std::string dataDir = ".";
    std::string title = "Wendelkin";
    // A PNG for the title bar and the task switcher; none when empty or unreadable.
    std::string iconPath;
};

enum class AppFocusChange { None, WentToBackground, CameToForeground };

class SdlWindow final : public Screen {
public:
    // Opens the window with a renderer and the canvas; nullptr (and a log line) when SDL cannot.
    static std::unique_ptr<SdlWindow> Create(const WindowOptions& options);
    ~SdlWindow() override;

    Renderer& renderer() override;
    // Scales the canvas into the window between black bars and shows it.
    void Present() override;
    bool CaptureScreenPng(const std::string& path) override;
    std::vector<uint8_t> CaptureScreenPng() override;

    // Handles resizes, F11 and Alt+Enter (fullscreen), F12 (screenshot), minimising, focus and the phone's
    // background/foreground events; tells whether the app just went to the background or came back.
    AppFocusChange HandleEvent(const SDL_Event& event);
    void SetFullscreen(bool on);
    bool fullscreen() const { return fullscreen_; }
    // Saves a time-stamped PNG under <dataDir>/screenshots/; returns its path, or "" on failure.
    std::string SaveScreenshot();
    // A point in window coordinates (as mouse and touch events give them) to canvas pixels; points on the
    // black bars map outside 0..720 x 0..1280.
    Vector2 WindowToCanvas(Vector2 windowPoint) const;

private:
    SdlWindow() = default;
    struct Letterbox {
        int x, y, w, h;
    };
    Letterbox ComputeLetterbox() const;

    WindowOptions options_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    SDL_Texture* canvas_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
    bool fullscreen_ = false;
    bool inBackground_ = false;
};

}  // namespace wk
