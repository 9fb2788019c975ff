#include "platform/backend/sdl/sdl_window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <filesystem>

#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/render/camera.h"
#include "platform/render/png_capture.h"
#include "platform/render/sdl_renderer.h"
#include "platform/ui/ui_root.h"
#ifdef __EMSCRIPTEN__
#include "platform/backend/web/web_bridge.h"
#endif

namespace wk {
namespace {

constexpr int kCanvasW = static_cast<int>(Camera::kCanvasWidth);
constexpr int kCanvasH = static_cast<int>(Camera::kCanvasHeight);
// The default window takes this share of the display's usable height.
constexpr float kDefaultHeightShare = 0.9f;

void DefaultSize(int& w, int& h) {
    // Starts as the canvas size, which stands if SDL cannot tell the display's bounds.
    SDL_Rect usable{0, 0, kCanvasW, kCanvasH};
    SDL_GetDisplayUsableBounds(0, &usable);
    h = std::min(kCanvasH, static_cast<int>(usable.h * kDefaultHeightShare));
    // Width follows from height to keep the canvas's shape, rounded down: a height of 900 gives
    // 900 * 720 / 1280 = 506.
    w = h * kCanvasW / kCanvasH;
}

// SDL falls back to drivers that show nothing when there is no display; a player would see a game run
// invisibly. Those drivers are taken only when asked for by name (tests, recordings).
bool DisplayMissing() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || SDL_getenv("SDL_VIDEODRIVER")) return false;
    const std::string_view name = driver;
    return name == "offscreen" || name == "dummy";
}

void SetIcon(SDL_Window* window, const std::string& path) {
    if (path.empty()) return;
    SDL_Surface* icon = IMG_Load(path.c_str());
    if (!icon) {
        Log::Warning("no window icon: {}", IMG_GetError());
        return;
    }
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Create(const WindowOptions& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error("cannot start video: {}", SDL_GetError());
        return nullptr;
    }
    if (DisplayMissing()) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_SetError(
            "there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set); use --headless to run "
            "without a window");
        return nullptr;
    }
    std::unique_ptr<SdlWindow> w(new SdlWindow());
    w->options_ = options;
    int width = options.width, height = options.height;
    if (width <= 0 || height <= 0) DefaultSize(width, height);
    w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w->window_) {
        Log::Error("cannot open a window: {}", SDL_GetError());
        return nullptr;
    }
    SetIcon(w->window_, options.iconPath);
    w->sdlRenderer_ = SDL_CreateRenderer(
        w->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
    if (!w->sdlRenderer_) {
        Log::Warning("no accelerated renderer ({}); drawing in software", SDL_GetError());
        w->sdlRenderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    if (!w->sdlRenderer_) {
        Log::Error("cannot create a renderer: {}", SDL_GetError());
        return nullptr;
    }
    // ARGB8888 is the format SDL's software blitters have fast paths for (others blend pixel by pixel).
    w->canvas_ =
        SDL_CreateTexture(w->sdlRenderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kCanvasW, kCanvasH);
    if (!w->canvas_) {
        Log::Error("cannot create the canvas: {}", SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureScaleMode(w->canvas_, SDL_ScaleModeLinear);
    SDL_SetRenderTarget(w->sdlRenderer_, w->canvas_);
    w->renderer_ = std::make_unique<SdlRenderer>(w->sdlRenderer_);
    if (options.fullscreen) w->SetFullscreen(true);
    return w;
}

SdlWindow::~SdlWindow() {
    // SdlRenderer goes first as it uses the SDL renderer. The canvas goes before that renderer
    // too, since SDL frees a renderer's textures along with it.
    renderer_.reset();
    if (canvas_) SDL_DestroyTexture(canvas_);
    if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Renderer& SdlWindow::renderer() { return *renderer_; }

SdlWindow::Letterbox SdlWindow::ComputeLetterbox() const {
    // The window's pixels: the renderer's output size would be the canvas while the canvas is the target.
    int outW = 0, outH = 0;
    SDL_GetWindowSizeInPixels(window_, &outW, &outH);
    // The smaller ratio lets the whole canvas fit. A 1080x2400 window gives min(1.5, 1.875) = 1.5,
    // so the picture is 1080x1920 with bars of 240 above and below.
    const float scale = std::min(static_cast<float>(outW) / kCanvasW, static_cast<float>(outH) / kCanvasH);
    const int w = static_cast<int>(kCanvasW * scale), h = static_cast<int>(kCanvasH * scale);
    return {(outW - w) / 2, (outH - h) / 2, w, h};
}

void SdlWindow::Present() {
    // Waiting draws must reach the canvas before the target changes, or they would end up in the
    // window.
    renderer_->Flush();
    SDL_SetRenderTarget(sdlRenderer_, nullptr);
    SDL_SetRenderDrawColor(sdlRenderer_, 0, 0, 0, 255);
    SDL_RenderClear(sdlRenderer_);
    const Letterbox box = ComputeLetterbox();
    const SDL_Rect target{box.x, box.y, box.w, box.h};
    SDL_RenderCopy(sdlRenderer_, canvas_, nullptr, &target);
    SDL_RenderPresent(sdlRenderer_);
    // The next frame and any screenshot expect the canvas as the target again.
    SDL_SetRenderTarget(sdlRenderer_, canvas_);
}

std::vector<uint8_t> SdlWindow::CaptureScreenPng() { return CaptureRendererPng(sdlRenderer_, kCanvasW, kCanvasH); }

bool SdlWindow::CaptureScreenPng(const std::string& path) { return WriteFileBytes(path, CaptureScreenPng()); }

std::string SdlWindow::SaveScreenshot() {
#ifdef __EMSCRIPTEN__
    // In a page the screenshot is a download.
    const std::string name = "wendelkin-" + Device::FileTimeStamp() + ".png";
    const std::vector<uint8_t> png = CaptureScreenPng();
    if (png.empty()) return "";
    WebBridge::Download(png, name, "image/png");
    return name;
#endif
    const std::filesystem::path dir = std::filesystem::path(options_.dataDir) / "screenshots";
    const std::string stamp = Device::FileTimeStamp();
    std::filesystem::path file = dir / ("wendelkin-" + stamp + ".png");
    for (int n = 2; std::filesystem::exists(file); ++n)
        file = dir / ("wendelkin-" + stamp + "-" + std::to_string(n) + ".png");
    if (!CaptureScreenPng(file.string())) return "";
    Log::Info("screenshot saved: {}", file.string());
    return file.string();
}

void SdlWindow::SetFullscreen(bool on) {
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning("cannot change fullscreen: {}", SDL_GetError());
        return;
    }
    // Changed only after SDL agrees, so the F11 toggle starts from the window's real mode.
    fullscreen_ = on;
    UiRoot::NotifyScreenChanged();
}

Vector2 SdlWindow::WindowToCanvas(Vector2 p) const {
    int winW = 1, winH = 1, outW = 1, outH = 1;
    SDL_GetWindowSize(window_, &winW, &winH);
    // Example: a window of 540x1200 points with 1080x2400 pixels. Point (270, 600) becomes pixel
    // (540, 1200); taking off the 240 bar and scaling by 720/1080 gives (360, 640), the canvas
    // centre. The max calls avoid dividing by zero when a size is 0.
    SDL_GetWindowSizeInPixels(window_, &outW, &outH);
    // Window coordinates are points; on high-density screens the renderer has more pixels than that.
    const float px = p.x * outW / std::max(winW, 1), py = p.y * outH / std::max(winH, 1);
    const Letterbox box = ComputeLetterbox();
    return {(px - box.x) * kCanvasW / std::max(box.w, 1), (py - box.y) * kCanvasH / std::max(box.h, 1)};
}

AppFocusChange SdlWindow::HandleEvent(const SDL_Event& event) {
    // Reports only real changes. Minimising can bring both a focus loss and a minimise event; the
    // second finds the flag already set and returns None.
    auto change = [this](bool background) {
        if (background == inBackground_) return AppFocusChange::None;
        inBackground_ = background;
        return background ? AppFocusChange::WentToBackground : AppFocusChange::CameToForeground;
    };
    switch (event.type) {
        case SDL_APP_WILLENTERBACKGROUND:
            return change(true);
        case SDL_APP_DIDENTERFOREGROUND:
            return change(false);
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    UiRoot::NotifyScreenChanged();
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    return change(true);
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    return change(false);
                default:
                    break;
            }
            break;
        case SDL_KEYDOWN: {
            // A held key toggles fullscreen or saves a screenshot once, not on each repeat.
            if (event.key.repeat) break;
            const SDL_Keycode key = event.key.keysym.sym;
            const bool alt = (event.key.keysym.mod & KMOD_ALT) != 0;
            if (key == SDLK_F11 || (alt && (key == SDLK_RETURN || key == SDLK_KP_ENTER)))
                SetFullscreen(!fullscreen_);
            else if (key == SDLK_F12)
                SaveScreenshot();
            break;
        }
        default:
            break;
    }
    return AppFocusChange::None;
}

}  // namespace wk
