#pragma once
// The world of objects: owns the tree, runs the component lifecycle, timed steps and delayed calls, and
// carries out destruction and scene loads at the end of the frame.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/game_object.h"

namespace wk {

class Scene {
public:
    using Builder = std::function<void(Scene&)>;

    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The name of the scene currently loaded ("" before the first load).
    const std::string& name() const { return name_; }

    // Creates an object at the root or under a parent.
    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    // Copies a template and its subtree, components cloned; the copy is named template name + "(Clone)".
    GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);
    // Destroys the object and its subtree at the end of the frame.
    void Destroy(GameObject& object);

    // An active object by exact name ("A/B" walks a path from a root); nullptr when none.
    GameObject* Find(std::string_view name) const;
    // Every active object with this tag, in tree order.
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    // Roots in order; the tree below them in Transform.
    std::vector<GameObject*> Roots() const;
    // Calls fn for every object in tree order (active or not).
    void ForEachObject(const std::function<void(GameObject&)>& fn) const;

    // Scene loading by name: registered builders, run at the end of the frame that asked.
    static void Register(std::string name, Builder builder);
    static bool IsRegistered(std::string_view name);
    void LoadScene(std::string_view name);
    bool loadPending() const { return !pendingLoad_.empty(); }

    // Frame phases, in the order the engine calls them.
    void RunStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunTimers();
    void RunLateUpdate();
    // Tells every active component that the application paused or resumed, or is quitting.
    void BroadcastApplicationPause(bool paused);
    void BroadcastApplicationQuit();
    // Deferred destruction, then a pending scene load.
    void EndFrame();
    // Destroys everything now, persistent objects included (program exit, tests).
    void Clear();

    // Called for every component, once, when it is destroyed (systems drop their references).
    std::vector<std::function<void(Component&)>> onComponentDestroyed;
    // Called after a scene was built and awoken.
    std::vector<std::function<void(Scene&)>> onSceneLoaded;

    // Engine side of Component's timers.
    void StartRoutine(Component& owner, Task task);
    void StopRoutines(const Component& owner);
    void AddInvoke(Component& owner, std::string_view name, float delay, float rate, std::function<void()> fn);
    void CancelInvokes(const Component& owner, std::string_view name, bool allNames);
    bool HasInvoke(const Component& owner, std::string_view name) const;

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;
    struct Invocation {
        Component* owner;
        std::string name;
        double due;
        float rate;  // < 0: once
        long long afterFrame;
        std::function<void()> fn;
        bool cancelled = false;
    };

    // Removes the stopped steps, and the finished ones too when asked, keeping their records for the next ones.
    void RetireRoutines(bool finishedToo);
    // Removes the cancelled and finished calls, keeping their names' storage for the next ones.
    void DropSpentInvokes();
    void Awaken(GameObject& root);
    void Register(Component& c);
    void Activate(GameObject& object);
    void Deactivate(GameObject& object);
    void PropagateActive(GameObject& object, bool becameActive);
    void DestroyNow(GameObject& object);
    void RemoveFromParent(GameObject& object, std::unique_ptr<GameObject>& out);
    void BuildScene(const std::string& name);
    void ForEachActive(const std::vector<Component*>& list, void (Component::*hook)());

    std::string name_;
    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<Component*> registry_;
    // Registered components waiting for Start, and those whose type overrides each per-frame hook; each in
    // registration order, so hooks run in the same order as over the whole registry.
    std::vector<Component*> unstarted_;
    std::vector<Component*> fixedUpdaters_;
    std::vector<Component*> updaters_;
    std::vector<Component*> lateUpdaters_;
    std::vector<std::unique_ptr<Routine>> routines_;
    // Records of ended steps, reused by the next ones.
    std::vector<std::unique_ptr<Routine>> spareRoutines_;
    std::vector<Invocation> invokes_;
    // The texts of spent calls' names, kept for the next calls; see DropSpentInvokes.
    std::vector<std::string> spareInvokeNames_;
    // Something may have become ready to start (registered, shown or enabled) since the last pass: most waiting
    // components are hidden pool members, and walking them every frame for nothing was a fifth of a frame.
    bool startsPending_ = true;
    std::vector<GameObject*> destroyQueue_;
    std::string pendingLoad_;
    int building_ = 0;
};

// The scene the running engine plays (set by the engine; tests may set their own).
Scene& CurrentScene();
void SetCurrentScene(Scene* scene);

}  // namespace wk
