#include "platform/core/game_object.h"

#include "platform/core/scene.h"

namespace wk {

GameObject::GameObject(Scene& scene, std::string objectName)
    : name(std::move(objectName)), scene_(&scene), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::RefreshActiveInHierarchy() {
    const Transform* parent = transform_.parent();
    const bool now = activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
    if (now == activeInHierarchy_) return;  // the subtree below already agrees
    activeInHierarchy_ = now;
    for (const auto& child : transform_.children_) child->RefreshActiveInHierarchy();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Under a hidden parent the effective state stays false either way, so the scene is not told.
    const bool parentActive = !transform_.parent() || transform_.parent()->gameObject().activeInHierarchy();
    activeSelf_ = active;
    RefreshActiveInHierarchy();
    if (parentActive) scene_->PropagateActive(*this, active);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.owner_ = this;
    // Cleared before Register, which may awaken the component at once.
    c.awoken_ = c.started_ = c.enableCalled_ = c.destroyed_ = false;
    components_.push_back(std::move(component));
    scene_->Register(c);
}

bool GameObject::SendMessage(std::string_view message) {
    bool handled = false;
    // Goes by index because a handler may add components and so move the vector's storage.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (!c.destroyed_ && c.OnMessage(message)) handled = true;
    }
    return handled;
}

void Show(GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

bool Showing(const GameObject* object) { return object && object->activeSelf(); }

void ShowChild(GameObject* parent, std::string_view path, bool shown) {
    if (!parent) return;
    if (Transform* t = parent->transform().Find(path)) t->gameObject().SetActive(shown);
}

}  // namespace wk
