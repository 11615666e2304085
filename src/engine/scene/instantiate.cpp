/*
 * Copies an object tree in two passes: first the objects and components, noting which copy belongs
 * to which original, then the stored members. References within the tree are redirected to the
 * copies, and those to outside are kept.
 */
#include "engine/scene/instantiate.h"

#include <unordered_map>

#include "engine/scene/tree_builder.h"

namespace vantro {
namespace {

class TreeCopier {
public:
    GameObject& Copy(GameObject& original, Transform* parent) {
        // Built without a parent and attached afterwards: if the parent lies inside the original,
        // the walk over its children would otherwise meet the copy.
        GameObject& copy = CopyStructure(original, nullptr);
        copy.SetName(original.Name() + "(Clone)");
        copy.GetTransform().SetParent(parent, false);
        builder_.FinishStructure();
        // Needs the finished map, as a member may refer to an object anywhere in the tree. Waking
        // waits until all members are set.
        for (const Ref<Object>& source : originals_) CopyMembers(ToValue(source), ToValue(copies_.at(source)));
        builder_.Wake();
        return copy;
    }

private:
    GameObject& CopyStructure(GameObject& original, GameObject* parent) {
        GameObject& copy = builder_.AddObject(original.Name(), parent);
        copy.SetActive(original.IsActiveSelf());
        Pair(original, copy);
        for (Component* component : original.Components()) {
            Pair(*component, builder_.AddComponent(copy, component->GetType()));
        }
        for (Transform* child : original.GetTransform().Children()) CopyStructure(child->GetGameObject(), &copy);
        return copy;
    }

    void Pair(Object& original, Object& copy) {
        originals_.emplace_back(&original);
        copies_[&original] = &copy;
    }

    void CopyMembers(const Value& from, const Value& to) const {
        for (const Member* member : from.InstanceType()->StoredMembers()) member->Set(to, Remap(member->Get(from)));
    }

    // A list of a child and an outside object becomes a list of the child's copy and the same
    // outside object. Lists and records are followed to any depth.
    Value Remap(const Value& value) const {
        if (const auto found = copies_.find(value.AsObject()); found != copies_.end()) return ToValue(found->second);
        if (const auto* record = value.If<Record>()) {
            // A record held by value was copied when it was read; a shared one must not be shared with the copy.
            Value copy = record->data.use_count() > 1 && record->type->create ? record->type->create() : value;
            // Where the record was not shared, both arguments hold the same data, and its members
            // are remapped in place.
            CopyMembers(value, copy);
            return copy;
        }
        if (const auto* list = value.If<Value::List>()) {
            Values items;
            for (const Value& item : **list) items.push_back(Remap(item));
            return Value(std::move(items));
        }
        return value;
    }

    TreeBuilder builder_;
    // Keeps the order in which the tree was walked, which the map does not.
    std::vector<Ref<Object>> originals_;
    std::unordered_map<const Object*, Ref<Object>> copies_;
};

}  // namespace

GameObject& Instantiate(GameObject& original, Transform* parent) {
    return TreeCopier().Copy(original, parent);
}

}  // namespace vantro
