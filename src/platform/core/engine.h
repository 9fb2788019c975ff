#pragma once
// The frame loop: input, fixed steps with physics, updates, timers, rendering, then the end-of-frame work.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/scene.h"

namespace wk {

// A piece of the engine that takes part in the frame (input, physics, rendering, the store).
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    // Start of the frame, before any game code runs (input polling).
    virtual void BeginFrame() {}
    // One physics step, right after the components' FixedUpdate.
    virtual void FixedStep(float /*dt*/) {}
    // After Update, before timers: press routing and other event delivery.
    virtual void AfterUpdate() {}
    // After LateUpdate: draw and present.
    virtual void Render() {}
    // After destruction and scene loads: persist, record.
    virtual void EndFrame() {}
    // The application went to the background (true) or came back (false); after the components heard it.
    virtual void OnApplicationPause(bool /*paused*/) {}
    // The program is about to end; after the components heard it.
    virtual void OnApplicationQuit() {}
};

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine running now (the last one constructed and not yet destroyed).
    static Engine* Current();

    Scene& scene() { return scene_; }

    // Adds a system; systems run in the order they were added.
    template <class T>
    T& AddSystem(std::unique_ptr<T> system) {
        T& ref = *system;
        systems_.push_back(std::move(system));
        return ref;
    }
    template <class T>
    T* GetSystem() const {
        for (const auto& s : systems_)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }

    // Runs one frame that lasted `unscaledSeconds`. Returns false once a quit was asked for.
    bool Frame(float unscaledSeconds);
    void RequestQuit() { quit_ = true; }
    // Delivers going to the background (true) or coming back (false) to the game, then to the systems.
    void SetApplicationPaused(bool paused);
    bool applicationPaused() const { return paused_; }
    // Delivers the end of the program to the game, then to the systems (the store persists here).
    void Shutdown();
    bool quitRequested() const { return quit_; }

private:
    Scene scene_;
    std::vector<std::unique_ptr<EngineSystem>> systems_;
    Engine* previous_;
    bool quit_ = false;
    bool paused_ = false;
    bool shutDown_ = false;
};

}  // namespace wk
