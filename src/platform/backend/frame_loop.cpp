#include "platform/backend/frame_loop.h"

#include <SDL.h>

#include <cstdio>

#include "platform/backend/frame_figures.h"

namespace wk {
namespace {
constexpr double kFrameSeconds = 1.0 / 60.0;
}

int RunFrameLoop(const std::function<bool()>& frame, const std::function<int()>& finish, bool paced) {
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    FrameFigures figures;
    const bool timed = !paced && FrameFiguresWanted();
    for (;;) {
        const uint64_t start = SDL_GetPerformanceCounter();
        if (!frame()) break;
        if (timed) figures.Add(static_cast<double>(SDL_GetPerformanceCounter() - start) * 1000.0 / frequency);
        // Without vsync (software fallback) keep to about 60 frames a second rather than spin.
        if (paced) {
            const double spent = static_cast<double>(SDL_GetPerformanceCounter() - start) / frequency;
            if (spent < kFrameSeconds) SDL_Delay(static_cast<uint32_t>((kFrameSeconds - spent) * 1000.0));
        }
    }
    figures.Print("desktop", stdout);
    return finish();
}

}  // namespace wk
