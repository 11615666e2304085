/*
 * Keeps the tree of transforms and derives world poses from local ones. Local setters flag the
 * transform and its descendants through `MarkMoved`, and a world matrix is rebuilt only when it is
 * next read. World setters convert into the parent's space and then use the local setters.
 * `Siblings` hides that roots are listed in the scene and other transforms in their parent, so it
 * depends on `parent_` and the order of relinking steps matters.
 */
#include "engine/scene/transform.h"

#include <algorithm>

#include "engine/reflect/describe.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

namespace vantro {
namespace {

// Zero stays zero instead of becoming infinite: (2, 0, 4) gives (0.5, 0, 0.25).
Vector3 Reciprocal(Vector3 scale) {
    for (int axis = 0; axis < 3; ++axis) scale[axis] = scale[axis] == 0 ? 0 : 1 / scale[axis];
    return scale;
}

}  // namespace

void Transform::Describe(Description<Transform>& type) {
    type.Name("VantroEngine.Transform").Base<Component>();
    // Only the local pose is marked `Stored`; the Euler and world properties are derived from it.
    type.Property("localPosition", &Transform::LocalPosition, &Transform::SetLocalPosition).Stored();
    type.Property("localRotation", &Transform::LocalRotation, &Transform::SetLocalRotation).Stored();
    type.Property("localScale", &Transform::LocalScale, &Transform::SetLocalScale).Stored();
    type.Property("localEulerAngles", &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles);
    type.Property("position", &Transform::Position, &Transform::SetPosition);
    type.Property("rotation", &Transform::Rotation, &Transform::SetRotation);
    type.Property("eulerAngles", &Transform::EulerAngles, &Transform::SetEulerAngles);
    type.Property("lossyScale", &Transform::LossyScale);
    type.Property("parent", &Transform::Parent, [](Transform& self, Transform* parent) { self.SetParent(parent); });
    type.Property("childCount", &Transform::ChildCount);
    type.Method("TransformPoint", &Transform::TransformPoint);
    type.Method("InverseTransformPoint", &Transform::InverseTransformPoint);
    type.Method("SetParent", &Transform::SetParent).Defaults(true);
    type.Method("GetChild", &Transform::GetChild);
    type.Method("GetSiblingIndex", &Transform::SiblingIndex);
    type.Method("SetSiblingIndex", &Transform::SetSiblingIndex);
    type.Method("Find", &Transform::Find);
}

void Transform::SetLocalPosition(const Vector3& position) {
    localPosition_ = position;
    MarkMoved();
}

void Transform::SetLocalRotation(const Quaternion& rotation) {
    // Kept at unit length because `SetRotation` and `WorldToLocal` use the conjugate as the
    // inverse, which holds only for unit quaternions.
    localRotation_ = glm::normalize(rotation);
    MarkMoved();
}

void Transform::SetLocalScale(const Vector3& scale) {
    localScale_ = scale;
    MarkMoved();
}

void Transform::SetPosition(const Vector3& position) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

Quaternion Transform::Rotation() const {
    return parent_ ? parent_->Rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const Quaternion& rotation) {
    // World rotation is parent times local, so the parent's inverse goes on the left.
    SetLocalRotation(parent_ ? glm::conjugate(parent_->Rotation()) * rotation : rotation);
}

Vector3 Transform::LossyScale() const {
    return parent_ ? parent_->LossyScale() * localScale_ : localScale_;
}

const Matrix4& Transform::LocalToWorld() const {
    if (moved_) {
        // Through the virtual getter, as a derived class may compute its position and leave
        // `localPosition_` unused.
        localToWorld_ = Trs(LocalPosition(), localRotation_, localScale_);
        // This also clears the flags of all ancestors, so a transform with a clear flag has no
        // flagged ancestor.
        if (parent_) localToWorld_ = parent_->LocalToWorld() * localToWorld_;
        moved_ = false;
    }
    return localToWorld_;
}

Matrix4 Transform::WorldToLocal() const {
    // The inverse of move, rotate, scale, built factor by factor in reverse order. Inverting the
    // finished matrix would break down on a scale of 0.
    const Matrix4 fromParent = Trs({}, {}, Reciprocal(localScale_)) * glm::mat4_cast(glm::conjugate(localRotation_)) *
                               Trs(-LocalPosition(), {}, Vector3(1));
    return parent_ ? fromParent * parent_->WorldToLocal() : fromParent;
}

void Transform::MarkMoved() {
    // A set flag means that the whole subtree is flagged already, so repeated moves between two
    // reads stop here.
    if (std::exchange(moved_, true)) return;
    for (Transform* child : children_) child->MarkMoved();
}

void Transform::SetParent(Transform* parent, bool keepWorldPose) {
    if (!IsAlive() || (parent && !parent->IsAlive())) throw Error("A destroyed object can have no parent or child");
    // `IsChildOf` is true of the transform itself, so this refuses both self-parenting and a cycle
    // through a descendant.
    if (parent && parent->IsChildOf(*this)) throw Error("\"{}\" cannot become a child of itself", Name());
    if (parent == parent_) return;

    // Read before relinking, since all three are worked out through the current parent.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = LossyScale();
    Transform* const oldParent = parent_;
    // `Siblings` gives the old list here and the new one after `parent_` changes, so the erase
    // must come first.
    std::erase(Siblings(), this);
    parent_ = parent;
    Siblings().push_back(this);
    // Needed even when the local pose stays the same, because the world matrix now hangs on
    // another parent.
    MarkMoved();
    OnReparented();
    if (keepWorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        // A world scale of 6 under a parent of scale 2 becomes a local 3. An axis that the parent
        // scales to 0 gets 0.
        SetLocalScale(parent ? scale * Reciprocal(parent->LossyScale()) : scale);
    }

    for (Component* component : GetGameObject().GetComponentsInChildren<Component>()) {
        if (component->running_) Guarded([&] { component->OnTransformParentChanged(); });
    }
    GetGameObject().Refresh();
    if (oldParent) oldParent->NotifyChildrenChanged();
    if (parent) parent->NotifyChildrenChanged();
}

Transform& Transform::Root() {
    return parent_ ? parent_->Root() : *this;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsChildOf(ancestor));
}

Transform& Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) throw Error("\"{}\" has no child {}", Name(), index);
    return *children_[index];
}

int Transform::SiblingIndex() const {
    // A transform that is not in the list gets the list's size.
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void Transform::SetSiblingIndex(int index) {
    std::vector<Transform*>& siblings = Siblings();
    // The index counts among the others, after removal: in A, B, C, moving A to 1 gives B, A, C,
    // and moving it to 9 gives B, C, A.
    if (std::erase(siblings, this) == 0) return;
    siblings.insert(siblings.begin() + std::clamp<ptrdiff_t>(index, 0, std::ssize(siblings)), this);
    if (parent_) parent_->NotifyChildrenChanged();
}

Transform* Transform::Find(std::string_view path) {
    if (path.empty()) return this;
    const std::string_view name = path.substr(0, path.find('/'));
    // "Arm/Hand" splits into "Arm" and "Hand". Without a slash the name is the whole path, and the
    // `min` keeps the offset within it, since `substr` throws past the end.
    const std::string_view rest = path.substr(std::min(name.size() + 1, path.size()));
    if (name == ".") return Find(rest);
    if (name == "..") return parent_ ? parent_->Find(rest) : nullptr;
    for (Transform* child : children_) {
        if (child->Name() != name) continue;
        // Siblings may share a name, so a dead end below one goes on to the next.
        if (Transform* found = child->Find(rest)) return found;
    }
    return nullptr;
}

std::string Transform::Path() const {
    return (parent_ ? parent_->Path() : "") + "/" + Name();
}

std::vector<Transform*>& Transform::Siblings() const {
    return parent_ ? parent_->children_ : Service<Scene>().roots_;
}

void Transform::TakePlaceOf(Transform& old) {
    // Must precede the exchange of `old.parent_`, through which `Siblings` finds the list.
    std::ranges::replace(old.Siblings(), &old, this);
    // Also read while the old parent is linked, as an override may work the position out from it.
    const Vector3 position = old.LocalPosition();
    parent_ = std::exchange(old.parent_, nullptr);
    children_ = std::exchange(old.children_, {});
    localRotation_ = old.localRotation_;
    localScale_ = old.localScale_;
    TakeHandlesOf(old);
    OnReparented();
    SetLocalPosition(position);
    for (Transform* child : children_) {
        child->parent_ = this;
        // `SetLocalPosition` may not have reached the children: if this transform was flagged
        // already, as a new one is, `MarkMoved` returned early.
        child->MarkMoved();
        child->OnReparented();
    }
}

void Transform::Unlink() {
    // Erased while `parent_` still leads to the right list; the parent is notified only once the
    // link is gone.
    std::erase(Siblings(), this);
    if (Transform* parent = std::exchange(parent_, nullptr)) parent->NotifyChildrenChanged();
}

void Transform::NotifyChildrenChanged() {
    GetGameObject().Notify<Component>([](Component& component) { component.OnTransformChildrenChanged(); });
}

}  // namespace vantro
