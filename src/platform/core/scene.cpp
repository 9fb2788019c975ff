/*
 * Takes the object tree and its components through their life: creation, Awake, OnEnable, Start,
 * the per-frame hooks and destruction. Parents own their children and roots_ owns the rest, while
 * the component lists hold raw pointers that EndFrame removes before the memory goes. Stopping,
 * cancelling and destroying set flags first, and RunTimers or EndFrame sweeps up later, so hooks
 * can call back into the scene in mid-loop. building_ holds the lifecycle hooks back while a tree
 * is assembled, and Awaken then runs them.
 */
#include "platform/core/scene.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/spares.h"
#include "platform/core/time.h"

namespace wk {

namespace {
constexpr size_t kInvokeCapacity = 256;
// Timed steps likewise; a few records are made up front and every finished one is kept for the next.
constexpr size_t kRoutineCapacity = 256;
constexpr size_t kRoutineSpares = 32;
// Names for timed calls, made up front with room to spare; a spent call's name is kept for the next call.
constexpr size_t kInvokeSpares = 32;
constexpr size_t kInvokeNameRoom = 48;
Scene* current = nullptr;

// A function-local static exists by the first registration, even one made from another file's
// static initialiser. std::less<> lets a string_view be looked up without building a string.
std::map<std::string, Scene::Builder, std::less<>>& Builders() {
    static std::map<std::string, Scene::Builder, std::less<>> builders;
    return builders;
}

void Walk(GameObject& object, const std::function<void(GameObject&)>& fn) {
    fn(object);
    Transform& t = object.transform();
    for (int i = 0; i < t.childCount(); ++i) Walk(t.GetChild(i).gameObject(), fn);
}

// The frame test comes first, so even a wait of zero seconds lasts until a later frame: with
// afterFrame 10, frame 11 is the earliest.
bool Due(const RoutineWait& w) {
    if (Time::frameCount() <= w.afterFrame) return false;
    switch (w.kind) {
        case WaitKind::NextFrame:
            return true;
        case WaitKind::Scaled:
            return Time::timePrecise() >= w.until;
        case WaitKind::Real:
            return Time::realtimePrecise() >= w.until;
    }
    return true;
}
}  // namespace

Scene& CurrentScene() { return *current; }
void SetCurrentScene(Scene* scene) { current = scene; }

// Timed calls come and go all through play; the list is made big enough once that it never grows mid-fight.
Scene::Scene() {
    invokes_.reserve(kInvokeCapacity);
    spareInvokeNames_.reserve(kInvokeCapacity);
    while (spareInvokeNames_.size() < kInvokeSpares) spareInvokeNames_.emplace_back().reserve(kInvokeNameRoom);
    routines_.reserve(kRoutineCapacity);
    spareRoutines_.reserve(kRoutineCapacity);
    while (spareRoutines_.size() < kRoutineSpares) spareRoutines_.push_back(std::make_unique<Routine>());
}
Scene::~Scene() { Clear(); }

GameObject& Scene::CreateObject(std::string objectName, Transform* parent) {
    auto owned = std::make_unique<GameObject>(*this, std::move(objectName));
    GameObject& ref = *owned;
    ref.transform_.parent_ = parent;
    ref.activeInHierarchy_ = !parent || parent->gameObject().activeInHierarchy_;
    if (parent)
        parent->children_.push_back(std::move(owned));
    else
        roots_.push_back(std::move(owned));
    return ref;
}

// Copies depth first with building_ raised, so Register and PropagateActive run no hooks until the
// whole copy stands. Inside a scene builder the counter is still above zero at the end, and the
// awakening is left to the outermost build.
GameObject& Scene::Instantiate(const GameObject& original, Transform* parent) {
    ++building_;
    std::function<GameObject&(const GameObject&, Transform*)> copyTree = [&](const GameObject& from,
                                                                             Transform* under) -> GameObject& {
        GameObject& to = CreateObject(from.name, under);
        to.tag = from.tag;
        to.layer = from.layer;
        to.activeSelf_ = from.activeSelf_;
        to.RefreshActiveInHierarchy();
        to.transform_.localPosition_ = from.transform_.localPosition_;
        to.transform_.localEuler_ = from.transform_.localEuler_;
        to.transform_.localScale_ = from.transform_.localScale_;
        for (const auto& c : from.components_)
            if (!c->destroyed_) to.Attach(c->Clone());
        for (const auto& child : from.transform_.children_) copyTree(*child, &to.transform_);
        return to;
    };
    GameObject& copy = copyTree(original, parent);
    copy.name = original.name + "(Clone)";
    --building_;
    if (!building_) Awaken(copy);
    return copy;
}

// Marks the whole subtree at once, so a later Destroy on a marked object returns early. Destroying
// a child and then its parent queues both, and EndFrame drops the child.
void Scene::Destroy(GameObject& object) {
    if (object.pendingDestroy_) return;
    Walk(object, [](GameObject& o) { o.pendingDestroy_ = true; });
    destroyQueue_.push_back(&object);
}

GameObject* Scene::Find(std::string_view objectName) const {
    if (const size_t slash = objectName.find('/'); slash != std::string_view::npos) {
        const std::string_view rootName = objectName.substr(0, slash);
        // Several roots may share the name: when the rest of the path fails under one, the next is
        // tried. "A/B/C" looks for "B/C" under each active root "A".
        for (const auto& r : roots_) {
            if (r->name != rootName || !r->activeSelf_) continue;
            if (Transform* t = r->transform_.Find(objectName.substr(slash + 1));
                t && t->gameObject().activeInHierarchy())
                return &t->gameObject();
        }
        return nullptr;
    }
    std::function<GameObject*(GameObject&)> search = [&](GameObject& o) -> GameObject* {
        if (!o.activeSelf_) return nullptr;
        if (o.name == objectName) return &o;
        for (const auto& child : o.transform_.children_)
            if (GameObject* hit = search(*child)) return hit;
        return nullptr;
    };
    for (const auto& r : roots_)
        if (GameObject* hit = search(*r)) return hit;
    return nullptr;
}

std::vector<GameObject*> Scene::FindGameObjectsWithTag(std::string_view tagName) const {
    std::vector<GameObject*> found;
    ForEachObject([&](GameObject& o) {
        if (o.tag == tagName && o.activeInHierarchy()) found.push_back(&o);
    });
    return found;
}

std::vector<GameObject*> Scene::Roots() const {
    std::vector<GameObject*> out;
    for (const auto& r : roots_) out.push_back(r.get());
    return out;
}

void Scene::ForEachObject(const std::function<void(GameObject&)>& fn) const {
    for (size_t i = 0; i < roots_.size(); ++i) Walk(*roots_[i], fn);
}

void Scene::Register(std::string sceneName, Builder builder) { Builders()[std::move(sceneName)] = std::move(builder); }
bool Scene::IsRegistered(std::string_view sceneName) { return Builders().contains(sceneName); }

void Scene::LoadScene(std::string_view sceneName) {
    if (!IsRegistered(sceneName)) {
        Log::Error("no scene named {}", sceneName);
        return;
    }
    // Only noted here; EndFrame does the load. Of several requests in one frame the last
    // registered name wins.
    pendingLoad_ = std::string(sceneName);
}

// --- lifecycle -------------------------------------------------------------------------------------------

void Scene::Register(Component& c) {
    registry_.push_back(&c);
    unstarted_.push_back(&c);
    startsPending_ = true;
    const unsigned hooks = c.frameHooks();
    if (hooks & Component::kFixedUpdateHook) fixedUpdaters_.push_back(&c);
    if (hooks & Component::kUpdateHook) updaters_.push_back(&c);
    if (hooks & Component::kLateUpdateHook) lateUpdaters_.push_back(&c);
    // Skipped while a tree is being built; Activate does the same work later. awoken_ is set
    // before the call so that an activation from inside Awake does not run it twice.
    if (!building_ && c.owner_->activeInHierarchy()) {
        c.awoken_ = true;
        c.Awake();
        // Checked again because Awake may have disabled or destroyed the component, or a nested
        // Activate may have enabled it already.
        if (c.enabled_ && !c.enableCalled_ && !c.destroyed_) {
            c.enableCalled_ = true;
            c.OnEnable();
        }
    }
}

void Scene::Awaken(GameObject& root) {
    if (root.activeInHierarchy()) Activate(root);
}

// Awake runs once in a component's life, OnEnable at each activation, and a component gets both
// before the next one's turn. Parents come before children, and children hidden by their own flag
// keep waiting.
void Scene::Activate(GameObject& object) {
    startsPending_ = true;
    // Components added while a hook runs are handled by Register, so walk by index.
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (c.destroyed_) continue;
        if (!c.awoken_) {
            c.awoken_ = true;
            c.Awake();
        }
        if (c.enabled_ && !c.enableCalled_ && object.activeInHierarchy()) {
            c.enableCalled_ = true;
            c.OnEnable();
        }
    }
    for (size_t i = 0; i < object.transform_.children_.size(); ++i) {
        GameObject& child = *object.transform_.children_[i];
        if (child.activeSelf_) Activate(child);
    }
}

// Ends timed steps for good but leaves delayed calls alone: RunTimers does not ask whether an
// owner is active, so such a call still fires on a hidden object. enableCalled_ pairs each
// OnDisable with an earlier OnEnable.
void Scene::Deactivate(GameObject& object) {
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        StopRoutines(c);
        if (c.enableCalled_) {
            c.enableCalled_ = false;
            c.OnDisable();
        }
    }
    for (size_t i = 0; i < object.transform_.children_.size(); ++i) {
        GameObject& child = *object.transform_.children_[i];
        if (child.activeSelf_) Deactivate(child);
    }
}

void Scene::PropagateActive(GameObject& object, bool becameActive) {
    if (building_) return;  // the build's end awakens what is active then
    if (becameActive)
        Activate(object);
    else
        Deactivate(object);
}

void Scene::RunStarts() {
    if (!startsPending_) return;
    // Cleared before the loop, so a component registered or activated during a Start sets it again
    // for the next pass.
    startsPending_ = false;
    // Components registered by a Start are appended and started in the same pass, as over the registry.
    bool anyStarted = false;
    for (size_t i = 0; i < unstarted_.size(); ++i) {
        Component* c = unstarted_[i];
        if (!c->started_ && c->awoken_ && c->isActiveAndEnabled()) {
            c->started_ = true;
            anyStarted = true;
            c->Start();
        }
    }
    if (anyStarted) std::erase_if(unstarted_, [](const Component* c) { return c->started_; });
}

void Scene::BroadcastApplicationPause(bool paused) {
    const size_t count = registry_.size();
    for (size_t i = 0; i < count; ++i)
        if (Component* c = registry_[i]; c && c->awoken_ && c->isActiveAndEnabled()) c->OnApplicationPause(paused);
}

void Scene::BroadcastApplicationQuit() {
    const size_t count = registry_.size();
    for (size_t i = 0; i < count; ++i)
        if (Component* c = registry_[i]; c && c->awoken_ && c->isActiveAndEnabled()) c->OnApplicationQuit();
}

// The size is taken once, so components added by a hook wait for the next pass, and indexing stays
// valid when the list grows. The started_ test keeps these hooks from running before Start.
void Scene::ForEachActive(const std::vector<Component*>& list, void (Component::*hook)()) {
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        if (c->started_ && c->isActiveAndEnabled()) (c->*hook)();
    }
}

void Scene::RunFixedUpdate() { ForEachActive(fixedUpdaters_, &Component::FixedUpdate); }
void Scene::RunUpdate() { ForEachActive(updaters_, &Component::Update); }
void Scene::RunLateUpdate() { ForEachActive(lateUpdaters_, &Component::LateUpdate); }

// --- timed steps and delayed calls -----------------------------------------------------------------------

void Scene::StartRoutine(Component& owner, Task task) {
    if (owner.destroyed_ || !owner.owner_->activeInHierarchy()) {
        Log::Warning("timed step not started: {} is inactive", owner.owner_->name);
        return;
    }
    std::unique_ptr<Routine> r = TakeSpare(spareRoutines_, [] { return std::make_unique<Routine>(); });
    *r = Routine{};
    r->owner = &owner;
    r->root = task.Release();
    if (!r->root) return;
    // The promise keeps a plain pointer to the record, which holds because records live on the
    // heap and do not move when routines_ grows.
    r->root.promise().routine = r.get();
    r->leaf = r->root;
    Routine& ref = *r;
    // Listed before the first resume, so a step that stops its owner's routines also finds itself.
    // The code up to the first wait runs right here, inside the call that started it.
    routines_.push_back(std::move(r));
    ref.running = true;
    ref.leaf.resume();
    ref.running = false;
}

// Only flags them: the caller may be one of these very steps, and a coroutine must not be
// destroyed while it runs.
void Scene::StopRoutines(const Component& owner) {
    for (auto& r : routines_)
        if (r->owner == &owner) r->stopped = true;
}

// The current frame is stored as afterFrame, so a call with no delay runs in the next frame at the
// earliest.
void Scene::AddInvoke(Component& owner, std::string_view invokeName, float delay, float rate,
                      std::function<void()> fn) {
    std::string name = TakeSpare(spareInvokeNames_, [] { return std::string(); });
    name.assign(invokeName);
    invokes_.push_back({&owner, std::move(name), Time::timePrecise() + delay, rate, Time::frameCount(), std::move(fn)});
}

void Scene::RetireRoutines(bool finishedToo) {
    std::erase_if(routines_, [&](std::unique_ptr<Routine>& r) {
        if (!(r->stopped || (finishedToo && r->done)) || r->running) return false;
        r->root.destroy();
        KeepSpare(spareRoutines_, std::move(r));
        return true;
    });
}

void Scene::DropSpentInvokes() {
    for (Invocation& inv : invokes_)
        if (inv.cancelled) KeepSpare(spareInvokeNames_, std::move(inv.name));
    std::erase_if(invokes_, [](const Invocation& inv) { return inv.cancelled; });
}

void Scene::CancelInvokes(const Component& owner, std::string_view invokeName, bool allNames) {
    for (auto& inv : invokes_)
        if (inv.owner == &owner && (allNames || inv.name == invokeName)) inv.cancelled = true;
}

// A one-off call no longer counts while its own function runs, as RunTimers marks it spent first;
// a repeating one does.
bool Scene::HasInvoke(const Component& owner, std::string_view invokeName) const {
    return std::any_of(invokes_.begin(), invokes_.end(), [&](const Invocation& inv) {
        return inv.owner == &owner && !inv.cancelled && inv.name == invokeName;
    });
}

void Scene::RunTimers() {
    const size_t routineCount = routines_.size();
    for (size_t i = 0; i < routineCount; ++i) {
        Routine& r = *routines_[i];
        if (r.done || r.stopped || !Due(r.wait)) continue;
        r.running = true;
        r.leaf.resume();
        r.running = false;
    }
    RetireRoutines(true);

    const size_t invokeCount = invokes_.size();
    for (size_t i = 0; i < invokeCount; ++i) {
        Invocation& inv = invokes_[i];
        if (inv.cancelled || Time::frameCount() <= inv.afterFrame || Time::timePrecise() < inv.due) continue;
        // A negative rate ends the call. A positive one counts from the planned time, not the
        // actual one: due 10.0 with rate 0.5, run at 10.2, is next due at 10.5, so lateness does
        // not add up. Zero makes it due again at once, and afterFrame holds it to one run per
        // frame.
        if (inv.rate < 0)
            inv.cancelled = true;
        else
            inv.due = inv.rate > 0 ? inv.due + inv.rate : Time::timePrecise();
        inv.afterFrame = Time::frameCount();
        auto fn = inv.fn;  // the call may add invocations and move the vector
        fn();
    }
    DropSpentInvokes();
}

// --- destruction and loads -------------------------------------------------------------------------------

void Scene::RemoveFromParent(GameObject& object, std::unique_ptr<GameObject>& out) {
    auto& list = object.transform_.parent_ ? object.transform_.parent_->children_ : roots_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &object; });
    if (it == list.end()) return;
    out = std::move(*it);
    list.erase(it);
}

// Runs the farewell hooks but frees nothing. OnDisable comes before OnDestroy for the whole
// subtree; a component that never woke gets no OnDestroy, yet the onComponentDestroyed hooks hear
// of it.
void Scene::DestroyNow(GameObject& object) {
    if (object.activeInHierarchy()) Deactivate(object);
    Walk(object, [&](GameObject& o) {
        for (auto& c : o.components_) {
            if (c->destroyed_) continue;
            if (c->awoken_) c->OnDestroy();
            c->destroyed_ = true;
            StopRoutines(*c);
            // Deactivate leaves delayed calls running, so they must be cancelled here; each holds
            // a raw pointer to its owner.
            CancelInvokes(*c, {}, true);
            for (auto& hook : onComponentDestroyed) hook(*c);
        }
    });
}

void Scene::EndFrame() {
    // Hooks may destroy further objects; these land in the emptied queue and get a round of their
    // own before the frame ends.
    while (!destroyQueue_.empty()) {
        std::vector<GameObject*> batch;
        batch.swap(destroyQueue_);
        // Keep only the topmost of each subtree: the rest goes with it.
        std::erase_if(batch, [](GameObject* o) {
            for (Transform* p = o->transform_.parent_; p; p = p->parent_)
                if (p->gameObject().pendingDestroy_) return true;
            return false;
        });
        for (GameObject* o : batch) DestroyNow(*o);
        // The lists hold raw pointers and the predicate reads the component, so they must be
        // purged before the objects are freed below.
        for (auto* list : {&registry_, &unstarted_, &fixedUpdaters_, &updaters_, &lateUpdaters_})
            std::erase_if(*list, [](const Component* c) { return c->destroyed_; });
        RetireRoutines(false);
        DropSpentInvokes();
        for (GameObject* o : batch) {
            std::unique_ptr<GameObject> owned;
            RemoveFromParent(*o, owned);
        }
    }
    if (!pendingLoad_.empty()) {
        std::string next;
        // Emptied before the nested EndFrame, which would otherwise start the same load again
        // without end.
        next.swap(pendingLoad_);
        for (const auto& r : roots_)
            if (!r->dontDestroyOnLoad_) Destroy(*r);
        EndFrame();
        BuildScene(next);
    }
}

void Scene::BuildScene(const std::string& sceneName) {
    auto it = Builders().find(sceneName);
    if (it == Builders().end()) return;
    name_ = sceneName;
    const size_t firstNew = roots_.size();
    ++building_;
    it->second(*this);
    --building_;
    // Only the new roots: the objects that survived the load are awake already.
    for (size_t i = firstNew; i < roots_.size(); ++i) Awaken(*roots_[i]);
    // The active new components are awake by now, but their Start waits for the next RunStarts.
    for (auto& hook : onSceneLoaded) hook(*this);
}

void Scene::Clear() {
    // Takes the usual route rather than emptying roots_ directly, so OnDisable, OnDestroy and the
    // destruction hooks still run.
    for (const auto& r : roots_) Destroy(*r);
    EndFrame();
    for (auto& r : routines_)
        if (!r->running) r->root.destroy();
    routines_.clear();
    invokes_.clear();
    for (auto* list : {&registry_, &unstarted_, &fixedUpdaters_, &updaters_, &lateUpdaters_}) list->clear();
}

}  // namespace wk
