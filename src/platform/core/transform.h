#pragma once
// Position, rotation and scale of a GameObject in its parent's space, and the tree of children.
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace wk {

class GameObject;

enum class Space { Self, World };

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner_; }

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p) { localPosition_ = p; }
    Vector3 localEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vector3 e) { localEuler_ = e; }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) { localScale_ = s; }

    // World position; setting it keeps the parent where it is.
    Vector3 position() const;
    void SetPosition(Vector3 world);
    // World rotation about the view axis, in degrees.
    float worldRotationZ() const;
    Vector3 lossyScale() const;
    // Moves along the object's own axes (Self: rotation applied, not scale) or the world axes.
    void Translate(Vector3 delta, Space space = Space::Self);

    Affine2 localToWorld() const;
    Vector3 TransformPoint(Vector3 local) const { return localToWorld().Apply(local); }
    Vector3 InverseTransformPoint(Vector3 world) const { return localToWorld().Inverse().Apply(world); }

    Transform* parent() const { return parent_; }
    // Moves this object under a new parent (nullptr: the scene root), optionally keeping its world position.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform& GetChild(int index) const;
    // Finds a descendant by a path of names "A/B", whether active or not; nullptr when absent.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& other) const;

private:
    friend class GameObject;
    friend class Scene;
    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    Vector3 localPosition_{};
    Vector3 localEuler_{};
    Vector3 localScale_{1, 1, 1};
};

}  // namespace wk
