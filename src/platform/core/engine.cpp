/*
 * Drives the scene and the added systems through each frame in a fixed order, and tells both of
 * pause and shutdown, the scene first. Engines nest: the constructor saves the running engine and
 * the destructor restores it, so they must be destroyed in reverse order of construction.
 */
#include "platform/core/engine.h"

#include "platform/core/time.h"

namespace wk {
namespace {
Engine* running = nullptr;
}

Engine::Engine() : previous_(running) {
    running = this;
    SetCurrentScene(&scene_);
}

Engine::~Engine() {
    // Quit handlers run while components and systems still exist, and the scene is cleared before
    // the systems its components may use.
    Shutdown();
    scene_.Clear();
    systems_.clear();
    running = previous_;
    SetCurrentScene(previous_ ? &previous_->scene_ : nullptr);
}

Engine* Engine::Current() { return running; }

void Engine::SetApplicationPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    scene_.BroadcastApplicationPause(paused);
    for (auto& s : systems_) s->OnApplicationPause(paused);
}

void Engine::Shutdown() {
    if (shutDown_) return;
    // Set before the broadcast, so a handler that calls Shutdown again returns at once.
    shutDown_ = true;
    scene_.BroadcastApplicationQuit();
    for (auto& s : systems_) s->OnApplicationQuit();
}

bool Engine::Frame(float unscaledSeconds) {
    Time::BeginFrame(unscaledSeconds);
    for (auto& s : systems_) s->BeginFrame();

    scene_.RunStarts();
    const int steps = Time::TakeFixedSteps();
    for (int i = 0; i < steps; ++i) {
        Time::SetInFixedStep(true);
        scene_.RunFixedUpdate();
        for (auto& s : systems_) s->FixedStep(Time::fixedDeltaTime);
        Time::SetInFixedStep(false);
    }

    // A second pass, for components that the fixed steps may have added.
    scene_.RunStarts();
    scene_.RunUpdate();
    for (auto& s : systems_) s->AfterUpdate();
    scene_.RunTimers();
    scene_.RunLateUpdate();
    for (auto& s : systems_) s->Render();

    scene_.EndFrame();
    for (auto& s : systems_) s->EndFrame();
    return !quit_;
}

}  // namespace wk
