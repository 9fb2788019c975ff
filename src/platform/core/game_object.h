#pragma once
// A named node of the scene with a transform, a tag, an active flag and components.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/transform.h"

namespace wk {

class Scene;

class GameObject {
public:
    GameObject(Scene& scene, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    std::string name;
    std::string tag;
    // Which cameras see the object: a camera draws and routes presses for the layers in its mask.
    int layer = 0;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return *scene_; }
    // Expires when the object is freed; held by references that must outlive a frame (ObjectRef).
    std::weak_ptr<const void> lifeToken() const { return life_; }

    bool activeSelf() const { return activeSelf_; }
    // This object and every parent above it are active (kept up to date as objects are shown, hidden, moved).
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Shows or hides the object; components below get OnEnable/OnDisable as their effective state changes.
    void SetActive(bool active);

    // Adds a component; it is awoken at once unless the scene is being built (then when the build ends).
    template <class T, class... A>
    T& AddComponent(A&&... args) {
        auto owned = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *owned;
        Attach(std::move(owned));
        return ref;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
        return nullptr;
    }
    // Searches this object then its descendants (active or not), depth first.
    template <class T>
    T* GetComponentInChildren() const {
        if (auto* t = GetComponent<T>()) return t;
        for (int i = 0; i < transform_.childCount(); ++i)
            if (auto* t = transform_.GetChild(i).gameObject().GetComponentInChildren<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Delivers a named message to every component that handles it; true when one did.
    bool SendMessage(std::string_view message);

    // Survives scene loads (moved to the next scene as it is).
    void DontDestroyOnLoad() { dontDestroyOnLoad_ = true; }
    bool survivesSceneLoad() const { return dontDestroyOnLoad_; }
    bool pendingDestroy() const { return pendingDestroy_; }

private:
    friend class Scene;
    friend class Transform;
    void Attach(std::unique_ptr<Component> component);
    // Recomputes the cached hierarchy state of this object and its subtree from the parent's.
    void RefreshActiveInHierarchy();

    Scene* scene_;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool dontDestroyOnLoad_ = false;
    bool pendingDestroy_ = false;
    std::shared_ptr<const int> life_ = std::make_shared<const int>(0);
};

// Shows or hides an object the scene may not have built (a null object is left alone).
void Show(GameObject* object, bool shown);
// The object exists and is shown itself (its parents may still hide it).
bool Showing(const GameObject* object);
// Shows or hides the child at an "A/B" path below the object, when both are there.
void ShowChild(GameObject* parent, std::string_view path, bool shown);

}  // namespace wk
