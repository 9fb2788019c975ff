/*
 * World values are worked out on demand by walking up the parent chain, and the tree is edited
 * here as well. Nothing is cached, so a changed local value shows in all descendants at the next
 * read, at a cost that grows with depth. Position goes through full matrices, while world rotation
 * is a plain sum of z angles and world scale a per-axis product. SetParent relies on these reads
 * before and after it moves the object between owning lists.
 */
#include "platform/core/transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/game_object.h"
#include "platform/core/scene.h"

namespace wk {
namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.f;

// Scale applies first, then rotation about z; the x and y angles play no part. With z = 90 and
// scale (2, 1, 1) the x axis becomes (0, 2) and the y axis (-1, 0).
Affine2 LocalMatrix(Vector3 p, Vector3 euler, Vector3 s) {
    const float r = euler.z * kDegToRad;
    const float cs = std::cos(r), sn = std::sin(r);
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, p.x, p.y, p.z};
}
}  // namespace

Affine2 Transform::localToWorld() const {
    const Affine2 local = LocalMatrix(localPosition_, localEuler_, localScale_);
    return parent_ ? parent_->localToWorld() * local : local;
}

Vector3 Transform::position() const { return parent_ ? parent_->localToWorld().Apply(localPosition_) : localPosition_; }

void Transform::SetPosition(Vector3 world) {
    localPosition_ = parent_ ? parent_->localToWorld().Inverse().Apply(world) : world;
}

// Angles add up without wrapping: 350 under a parent at 20 reads 370.
float Transform::worldRotationZ() const { return localEuler_.z + (parent_ ? parent_->worldRotationZ() : 0.f); }

Vector3 Transform::lossyScale() const {
    if (!parent_) return localScale_;
    const Vector3 p = parent_->lossyScale();
    return {p.x * localScale_.x, p.y * localScale_.y, p.z * localScale_.z};
}

void Transform::Translate(Vector3 delta, Space space) {
    if (space == Space::World) {
        SetPosition(position() + delta);
        return;
    }
    // Turns the step by the world angle and adds it in world space, so parent scale does not
    // stretch it. At 90 degrees a delta of (1, 0, 0) moves the object by (0, 1, 0).
    const float r = worldRotationZ() * kDegToRad;
    const float cs = std::cos(r), sn = std::sin(r);
    SetPosition(position() + Vector3{cs * delta.x - sn * delta.y, sn * delta.x + cs * delta.y, delta.z});
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    // Moving under itself or a descendant would make a cycle of owners cut off from the scene, so
    // such calls change nothing.
    if (newParent == parent_ || newParent == this || (newParent && newParent->IsChildOf(*this))) return;
    const bool wasActive = owner_->activeInHierarchy();
    // These must be read while parent_ is still the old parent, since they walk through it.
    const Vector3 worldPos = position();
    const Vector3 worldScale = lossyScale();
    const float worldRot = worldRotationZ();

    // Owns the object between leaving one list and entering the other.
    std::unique_ptr<GameObject> self;
    owner_->scene().RemoveFromParent(*owner_, self);
    parent_ = newParent;
    if (newParent)
        newParent->children_.push_back(std::move(self));
    else
        owner_->scene().roots_.push_back(std::move(self));
    owner_->RefreshActiveInHierarchy();

    if (worldPositionStays) {
        SetPosition(worldPos);
        const Vector3 ps = newParent ? newParent->lossyScale() : Vector3::one();
        // A zero parent scale cannot be divided out, so that axis keeps its world value as local
        // scale: 6 under 2 gives 3, 6 under 0 stays 6.
        auto divide = [](float a, float b) { return b == 0 ? a : a / b; };
        localScale_ = {divide(worldScale.x, ps.x), divide(worldScale.y, ps.y), divide(worldScale.z, ps.z)};
        localEuler_.z = worldRot - (newParent ? newParent->worldRotationZ() : 0.f);
    }
    // Compared last, so the change of active state is passed on once the new transform is in
    // place.
    const bool nowActive = owner_->activeInHierarchy();
    if (wasActive != nowActive) owner_->scene().PropagateActive(*owner_, nowActive);
}

Transform& Transform::GetChild(int index) const { return children_.at(static_cast<size_t>(index))->transform(); }

// Each part takes the first child with that name and never goes back: with two children "A", "A/B"
// looks for B under the first alone. An empty path gives nullptr, and "A/" finds A.
Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const auto& child : at->children_) {
            if (child->name == part) {
                next = &child->transform();
                break;
            }
        }
        if (!next) return nullptr;
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return at == this ? nullptr : const_cast<Transform*>(at);
}

// The walk starts at this object, so it counts as a child of itself.
bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

}  // namespace wk
