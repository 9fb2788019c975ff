/*
 * Pairs the OnEnable and OnDisable hooks and hands timed work to the owner's scene, which keeps
 * the coroutines and delayed calls. The timing methods need an owner, so they cannot be called
 * from a constructor.
 */
#include "platform/core/component.h"

#include "platform/core/game_object.h"
#include "platform/core/scene.h"

namespace wk {

Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform(); }

bool Component::isActiveAndEnabled() const { return enabled_ && !destroyed_ && owner_ && owner_->activeInHierarchy(); }

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // Raised even when the object is inactive and the hooks below are skipped.
    if (on && owner_) owner_->scene().startsPending_ = true;
    if (!owner_ || !awoken_ || destroyed_ || !owner_->activeInHierarchy()) return;
    if (on && !enableCalled_) {
        // Set before the hook runs, so a SetEnabled call inside OnEnable sees it and can still
        // trigger the matching OnDisable. The flag also keeps either hook from running twice in a
        // row.
        enableCalled_ = true;
        OnEnable();
    } else if (!on && enableCalled_) {
        enableCalled_ = false;
        OnDisable();
    }
}

void Component::StartCoroutine(Task task) { owner_->scene().StartRoutine(*this, std::move(task)); }
void Component::StopAllCoroutines() { owner_->scene().StopRoutines(*this); }

void Component::Invoke(std::string_view name, float delay, std::function<void()> fn) {
    owner_->scene().AddInvoke(*this, name, delay, -1.f, std::move(fn));
}
void Component::InvokeRepeating(std::string_view name, float delay, float rate, std::function<void()> fn) {
    owner_->scene().AddInvoke(*this, name, delay, rate, std::move(fn));
}
void Component::CancelInvoke(std::string_view name) { owner_->scene().CancelInvokes(*this, name, false); }
void Component::CancelInvoke() { owner_->scene().CancelInvokes(*this, {}, true); }
bool Component::IsInvoking(std::string_view name) const { return owner_->scene().HasInvoke(*this, name); }

}  // namespace wk
