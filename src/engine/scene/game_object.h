// A named thing in the scene: a transform, and the components that give it looks and behaviour.
#pragma once

#include <string>
#include <vector>

#include "engine/base/error.h"
#include "engine/reflect/describe.h"
#include "engine/scene/transform.h"

namespace vantro {

class GameObject : public Object {
public:
    // A new active object at the origin of `parent`, or of the scene.
    static GameObject& New(std::string name, Transform* parent = nullptr);

    static void Describe(Description<GameObject>& type);

    std::string tag = "Untagged";

    int Layer() const { return layer_; }
    void SetLayer(int layer);  // 0 to 31; see `Layers` for the names.

    Transform& GetTransform() const { return *transform_; }

    bool IsActiveSelf() const { return active_; }
    bool IsActiveInHierarchy() const;
    void SetActive(bool active);

    // Spares the whole tree that it is in when another scene is loaded.
    void KeepAcrossScenes() { GetTransform().Root().GetGameObject().persistent_ = true; }

    // A kind of transform replaces the present one, and takes over its handles.
    Component& AddComponent(const Type& type);
    template <class T>
    T& AddComponent() {
        const Ref<T> component = Create<T>();
        T& added = *component;
        Add(added);
        return added;
    }
    template <class T>
    T& GetOrAddComponent() {
        T* present = GetComponent<T>();
        return present ? *present : AddComponent<T>();
    }

    // In the order added, the transform first.
    const std::vector<Component*>& Components() const { return components_; }

    // In all these searches `T` may be an interface.
    Component* GetComponent(const Type& type) const;
    template <class T>
    T* GetComponent() const {
        for (Component* component : components_) {
            if (T* found = dynamic_cast<T*>(component)) return found;
        }
        return nullptr;
    }
    template <class T>
    T& RequireComponent() const {
        T* found = GetComponent<T>();
        if (!found) FailMissing(TypeOf<T>());
        return *found;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        AppendComponents(found);
        return found;
    }

    // On itself, or else on the nearest ancestor that has one.
    template <class T>
    T* GetComponentInParent() const {
        if (T* found = GetComponent<T>()) return found;
        return transform_->Parent() ? transform_->Parent()->GetGameObject().GetComponentInParent<T>() : nullptr;
    }
    // On itself and its descendants, each before its children.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) {
        std::vector<T*> found;
        for (const GameObject* object : Subtree(includeInactive)) object->AppendComponents(found);
        return found;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) {
        const std::vector<T*> found = GetComponentsInChildren<T>(includeInactive);
        return found.empty() ? nullptr : found.front();
    }
    // Itself, active or not, and its descendants, each before its children.
    std::vector<GameObject*> Subtree(bool includeInactive = true);

    // How an engine system delivers its callbacks: calls `callback` with each enabled component that is a `Listener`.
    // Errors are logged, and a callback may change or destroy the object. True when there was a listener.
    template <class Listener, class Callback>
    bool Notify(Callback callback) {
        bool heard = false;
        for (Component* component : std::vector(components_)) {
            auto* listener = dynamic_cast<Listener*>(component);
            if (!listener || !component->IsActiveAndEnabled()) continue;
            heard = true;
            Guarded([&] { callback(*listener); });
        }
        return heard;
    }

protected:
    bool LivesWithoutHandles() const override { return true; }
    void TearDown() override;

private:
    friend class Component;
    friend class Scene;
    friend class Transform;
    friend class TreeBuilder;

    // Only through `New`, so that there is never one without a transform.
    GameObject() = default;

    template <class T>
    void AppendComponents(std::vector<T*>& found) const {
        for (Component* component : components_) {
            if (T* match = dynamic_cast<T*>(component)) found.push_back(match);
        }
    }

    static Component& MakeComponent(const Type& type);
    void Add(Component& component);
    void Attach(Component& component);
    static void AnnounceAttached(Component& component) { component.OnAttached(); }
    void Forget(Component& component) { std::erase(components_, &component); }
    void Refresh();
    void BeginToEnd();
    void EndComponents();
    void Expunge();
    [[noreturn]] void FailMissing(const Type& type) const;

    Transform* transform_ = nullptr;
    std::vector<Component*> components_;
    int layer_ = 0;
    bool active_ = true;
    bool held_ = false;  // Under construction, or a template: nothing in it wakes, and scene loads spare it.
    bool ending_ = false;
    bool persistent_ = false;
};

}  // namespace vantro
