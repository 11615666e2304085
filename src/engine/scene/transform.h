// An object's place: its position, rotation and scale within its parent, and its children in order.
#pragma once

#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace vantro {

class Transform : public Component {
public:
    static void Describe(Description<Transform>& type);

    // Virtual for a transform that works its position out, as a UI rectangle does from its anchors.
    virtual Vector3 LocalPosition() const { return localPosition_; }
    virtual void SetLocalPosition(const Vector3& position);
    const Quaternion& LocalRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& rotation);
    Vector3 LocalEulerAngles() const { return ToEuler(localRotation_); }
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(FromEuler(degrees)); }
    const Vector3& LocalScale() const { return localScale_; }
    void SetLocalScale(const Vector3& scale);

    // In the world.
    Vector3 Position() const { return Vector3(LocalToWorld()[3]); }
    void SetPosition(const Vector3& position);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& rotation);
    Vector3 EulerAngles() const { return ToEuler(Rotation()); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(FromEuler(degrees)); }
    Vector3 LossyScale() const;  // Exact unless an ancestor scales unevenly across a rotation.
    Vector3 Forward() const { return Rotation() * Vector3(0, 0, 1); }

    const Matrix4& LocalToWorld() const;
    Matrix4 WorldToLocal() const;  // Along an axis scaled to 0, everything maps to 0.
    Vector3 TransformPoint(const Vector3& local) const { return MultiplyPoint(LocalToWorld(), local); }
    Vector3 InverseTransformPoint(const Vector3& world) const { return MultiplyPoint(WorldToLocal(), world); }

    Transform* Parent() const { return parent_; }
    // Becomes the last child of `parent`, or a root for null.
    void SetParent(Transform* parent, bool keepWorldPose = true);
    Transform& Root();
    bool IsChildOf(const Transform& ancestor) const;  // At any depth, and true of itself.

    // Copy the list before running callbacks over it.
    const std::vector<Transform*>& Children() const { return children_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Transform& GetChild(int index) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);  // Clamped.

    // By a path of names joined by "/", where ".." is the parent and "." itself. Finds inactive objects too.
    Transform* Find(std::string_view path);
    // From the root: "/Canvas/Shelf".
    std::string Path() const;

protected:
    // To be called when `LocalPosition` would give something new.
    void MarkMoved();
    // After its parent has changed, active or not.
    virtual void OnReparented() {}

private:
    friend class GameObject;

    std::vector<Transform*>& Siblings() const;
    void TakePlaceOf(Transform& old);
    void Unlink();
    void NotifyChildrenChanged();

    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_{1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;

    mutable Matrix4 localToWorld_;
    mutable bool moved_ = true;  // When set, it is set on all descendants too.
};

}  // namespace vantro
