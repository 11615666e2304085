/*
 * Builds scene objects, attaches components and takes whole trees apart. Activity is worked out
 * from the ancestors on demand, so a change to one object is followed by a Refresh of every
 * component beneath it. The store owns the objects, and the lists here hold plain pointers. The
 * transform is always the first component.
 */
#include "engine/scene/game_object.h"

#include "engine/reflect/registry.h"
#include "engine/scene/layers.h"
#include "engine/scene/object_queries.h"
#include "engine/scene/scene.h"

namespace vantro {

GameObject& GameObject::New(std::string name, Transform* parent) {
    Scene& scene = Service<Scene>();
    auto* object = new GameObject();
    Service<ObjectStore>().Adopt(std::unique_ptr<Object>(object), TypeOf<GameObject>());
    object->SetName(std::move(name));
    object->transform_ = Create<Transform>();
    // Linked by hand: Attach reads the type of the present transform, and there is none yet.
    object->transform_->gameObject_ = object;
    object->components_.push_back(object->transform_);
    scene.roots_.push_back(object->transform_);
    object->transform_->SetParent(parent, false);
    return *object;
}

void GameObject::Describe(Description<GameObject>& type) {
    type.Name("VantroEngine.GameObject").Base<Object>();
    type.Constructor([](const std::string& name) { return &New(name); }).Defaults("GameObject");
    type.Field("tag", &GameObject::tag);
    type.Property("layer", &GameObject::Layer, &GameObject::SetLayer).Stored();
    type.Property("activeSelf", &GameObject::IsActiveSelf);
    type.Property("activeInHierarchy", &GameObject::IsActiveInHierarchy);
    type.Property("gameObject", [](GameObject& self) { return &self; });
    type.Method("SetActive", &GameObject::SetActive);
    type.Method("AddComponent",
                [](GameObject& self, const Value& kind) { return &self.AddComponent(ComponentType(kind)); });
    type.StaticMethod("Find", [](std::string_view name) { return Service<Scene>().Find(name); });
    type.StaticMethod("FindWithTag", [](std::string_view tag) { return Service<Scene>().FindWithTag(tag); });
    DescribeObjectQueries(type);
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer >= Layers::count) throw Error("There is no layer {}", layer);
    layer_ = layer;
}

// One inactive, held or ending ancestor is enough to make the answer false.
bool GameObject::IsActiveInHierarchy() const {
    if (!active_ || held_ || ending_) return false;
    return !transform_->Parent() || transform_->Parent()->GetGameObject().IsActiveInHierarchy();
}

void GameObject::SetActive(bool active) {
    if (std::exchange(active_, active) != active) Refresh();
}

Component& GameObject::AddComponent(const Type& type) {
    Component& component = MakeComponent(type);
    Add(component);
    return component;
}

Component* GameObject::GetComponent(const Type& type) const {
    const auto found = std::ranges::find_if(components_, [&](Component* one) { return one->GetType().IsA(type); });
    return found == components_.end() ? nullptr : *found;
}

// Walks with a stack and pushes children in reverse, so the first child is popped first: A with
// children B and C, where B has D, gives A, B, D, C. Without inactive ones, an inactive child also
// hides everything beneath it.
std::vector<GameObject*> GameObject::Subtree(bool includeInactive) {
    std::vector<GameObject*> found;
    std::vector<GameObject*> pending{this};
    while (!pending.empty()) {
        found.push_back(pending.back());
        pending.pop_back();
        const std::vector<Transform*>& children = found.back()->transform_->Children();
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            GameObject& object = (*child)->GetGameObject();
            if (includeInactive || object.active_) pending.push_back(&object);
        }
    }
    return found;
}

Component& GameObject::MakeComponent(const Type& type) {
    // The class check is what makes the cast below valid.
    if (!type.IsA(TypeOf<Component>()) || !type.create) throw Error("{} cannot be added to an object", type.name);
    return static_cast<Component&>(*type.create().AsObject());
}

void GameObject::Add(Component& component) {
    Attach(component);
    component.OnAttached();
    component.Refresh();
}

// The owner is set before the checks. A refused component is expired before the throw, so it does
// not stay behind unattached. A transform is accepted only while the present one is exactly a
// Transform; once a derived kind is in place, another is refused.
void GameObject::Attach(Component& component) {
    component.gameObject_ = this;
    auto* transform = dynamic_cast<Transform*>(&component);
    if (ending_ || (transform && &transform_->GetType() != &TypeOf<Transform>())) {
        component.Expire();
        throw Error("\"{}\" {}", Name(), ending_ ? "is being destroyed" : "cannot change its transform again");
    }
    if (!transform) return components_.push_back(&component);

    // The new transform is in place before the old one ends, so the old one's last callbacks
    // already get the new one from GetTransform.
    Transform& old = *std::exchange(transform_, transform);
    components_.front() = transform;
    old.EndLife();
    transform->TakePlaceOf(old);
}

void GameObject::Refresh() {
    // The components are gathered before the first callback, so callbacks can change the tree
    // without upsetting the loop.
    for (Component* component : GetComponentsInChildren<Component>(true)) component->Refresh();
}

// In three rounds, so that every callback still finds the whole tree.
void GameObject::TearDown() {
    // A callback may destroy the object again while this runs; the second call stops here.
    if (ending_) return;
    BeginToEnd();
    EndComponents();
    Expunge();
}

// Marking the top object is enough: all its descendants now count as inactive, so Refresh disables
// them and stops their tasks.
void GameObject::BeginToEnd() {
    ending_ = true;
    Refresh();
}

void GameObject::EndComponents() {
    for (Component* component : GetComponentsInChildren<Component>(true)) component->EndLife();
}

// Works from the leaves up. EndLife is repeated for components that a callback added to a
// descendant after the earlier rounds; for the others it does nothing. The loop over children ends
// only because each child unlinks itself last.
void GameObject::Expunge() {
    ending_ = true;
    for (Component* component : std::vector(components_)) component->EndLife();
    while (transform_->ChildCount() > 0) transform_->Children().back()->GetGameObject().Expunge();
    for (Component* component : components_) component->Expire();
    Expire();
    transform_->Unlink();
}

void GameObject::FailMissing(const Type& type) const {
    throw Error("\"{}\" has no {}", Name(), type.ShortName());
}

}  // namespace vantro
