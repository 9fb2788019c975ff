// The browser's frames play the game: emscripten_set_main_loop calls one frame per animation frame (no loop
// of ours, so the page never blocks). Around each frame the page's own events become the game's: the back
// gesture is the back key, a hidden page is the phone going to the background, a landscape viewport shows the
// upright hint, and a changed save is written to the browser's storage.
#include <SDL.h>
#include <emscripten.h>
#include <emscripten/eventloop.h>
#include <emscripten/html5.h>

#include <cstdio>
#include <string>

#include "platform/backend/frame_figures.h"
#include "platform/backend/frame_loop.h"
#include "platform/backend/web/web_bridge.h"
#include "platform/device/device.h"
#include "platform/ui/localization.h"

namespace wk {
namespace {

constexpr const char* kUprightHintKey = "WebTurnUpright";

// What the save folder held when it was last written out, to see a commit since.
struct WebLoop {
    std::function<bool()> frame;
    std::function<int()> finish;
    bool paced = true;
    bool over = false;
    // The save folder as last written out to the browser's storage.
    double saved = 0;
    bool landscape = false;
    std::string hintLanguage;
    // Logic time per frame, for the benchmark line at the end of an unpaced run.
    FrameFigures figures;
};

WebLoop* loop = nullptr;

void PushSdlEvent(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    SDL_PushEvent(&e);
}

void PushBackKey() {
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event e{};
        e.type = type;
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = SDLK_AC_BACK;
        e.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
        SDL_PushEvent(&e);
    }
}

void FlushSaveIfChanged() {
    const double now = WebBridge::SaveStamp(Device::SaveFolder().c_str());
    if (now == loop->saved) return;
    loop->saved = now;
    WebBridge::FlushSave();
}

void UpdateUprightHint() {
    const bool landscape = WebBridge::Landscape();
    const std::string& language = Localization::language();
    if (landscape == loop->landscape && language == loop->hintLanguage) return;
    loop->landscape = landscape;
    loop->hintLanguage = language;
    WebBridge::ShowUprightHint(landscape ? Localization::Get(kUprightHintKey) : "");
}

void End() {
    loop->over = true;
    emscripten_cancel_main_loop();
    loop->figures.Print("web", stdout);
    const int code = loop->finish();
    FlushSaveIfChanged();
    std::fflush(stdout);
    WebBridge::ReportExit(code);
}

void OneFrame() {
    if (loop->over) return;
    for (int n = WebBridge::TakeBackPresses(); n > 0; --n) PushBackKey();
    const double start = WebBridge::NowMs();
    const bool more = loop->frame();
    if (!loop->paced && FrameFiguresWanted()) loop->figures.Add(WebBridge::NowMs() - start);
    if (!more) return End();
    if (loop->paced) UpdateUprightHint();
    FlushSaveIfChanged();
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void*) {
    if (loop->over || !loop->paced) return EM_FALSE;
    // A hidden page gets no more animation frames: play one now so the game pauses and saves at once.
    PushSdlEvent(e->hidden ? SDL_APP_WILLENTERBACKGROUND : SDL_APP_DIDENTERFOREGROUND);
    if (e->hidden) OneFrame();
    return EM_FALSE;
}

}  // namespace

int RunFrameLoop(const std::function<bool()>& frame, const std::function<int()>& finish, bool paced) {
    // The loop outlives this call: the browser calls its frames after main has returned.
    loop = new WebLoop();
    loop->frame = frame;
    loop->finish = finish;
    loop->paced = paced;
    loop->saved = WebBridge::SaveStamp(Device::SaveFolder().c_str());
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, OnVisibility);
    // A paced run follows the display's frames; an unpaced one (a headless run) goes as fast as it can.
    emscripten_set_main_loop(OneFrame, 0, EM_FALSE);
    if (!paced) emscripten_set_main_loop_timing(EM_TIMING_SETIMMEDIATE, 0);
    // Leaves for the browser without unwinding: the frames use the caller's objects, which stay where they are.
    emscripten_unwind_to_js_event_loop();
}

}  // namespace wk
