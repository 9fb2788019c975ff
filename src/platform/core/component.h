#pragma once
// A behaviour attached to a GameObject. The engine calls its hooks in a fixed order (see Scene).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/core/coroutine.h"

namespace wk {

class GameObject;
class Transform;
class Collider;

class Component {
public:
    Component() = default;
    // Copies carry settings only, never the engine's bookkeeping: a copy starts its own life.
    Component(const Component& other) : enabled_(other.enabled_) {}
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    // Turns the component on or off; OnEnable/OnDisable follow when its object is active.
    void SetEnabled(bool on);
    // True when enabled and its object is active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Lifecycle, in the order the engine calls them.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Events.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnPress(bool /*isDown*/) {}
    // The application went to the background (true) or came back (false).
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    // Named messages (the touch listener's "OnTouchEnter" …); returns true when this component handles it.
    virtual bool OnMessage(std::string_view /*name*/) { return false; }
    // Whether presses may land on this component's object (press routing asks).
    virtual bool WantsPress() const { return false; }
    // Where several objects that want a press lie under one touch, the highest priority takes it (ties: the nearest).
    virtual int PressPriority() const { return 0; }

    // The text a label shows, for scene dumps; empty for components that show none.
    virtual std::string DebugText() const { return {}; }

    // A copy for Instantiate. Every component type implements it (ComponentT does so by copy construction).
    virtual std::unique_ptr<Component> Clone() const = 0;

    // The per-frame hooks a type may override; the scene calls each only on components whose type has it.
    enum Hook : unsigned { kFixedUpdateHook = 1, kUpdateHook = 2, kLateUpdateHook = 4, kAllHooks = 7 };
    // Which per-frame hooks this component's type overrides (all of them unless its type says otherwise).
    virtual unsigned frameHooks() const { return kAllHooks; }

    // Timed steps owned by this component: stopped when it is destroyed or its object deactivated.
    void StartCoroutine(Task task);
    void StopAllCoroutines();

    // Delayed calls keyed by this component and a name, on the scaled clock.
    void Invoke(std::string_view name, float delay, std::function<void()> fn);
    void InvokeRepeating(std::string_view name, float delay, float rate, std::function<void()> fn);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;

private:
    friend class GameObject;
    friend class Scene;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;
    bool destroyed_ = false;
};

// Implements Clone by copy construction for a component type.
template <class Derived, class Base = Component>
class ComponentT : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
    unsigned frameHooks() const override {
        // A hook the type does not override is still Component's own, empty one.
        using Empty = void (Component::*)();
        unsigned hooks = 0;
        if constexpr (!std::is_same_v<decltype(&Derived::FixedUpdate), Empty>) hooks |= Component::kFixedUpdateHook;
        if constexpr (!std::is_same_v<decltype(&Derived::Update), Empty>) hooks |= Component::kUpdateHook;
        if constexpr (!std::is_same_v<decltype(&Derived::LateUpdate), Empty>) hooks |= Component::kLateUpdateHook;
        return hooks;
    }
};

}  // namespace wk
