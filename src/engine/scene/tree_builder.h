// Builds trees of objects that stay asleep until all of them exist and have their fields. Scene files and copies are
// both made this way. If it is dropped unfinished, what it built is destroyed without ever having woken.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/game_object.h"

namespace vantro {

class TreeBuilder {
public:
    TreeBuilder() = default;
    TreeBuilder(const TreeBuilder&) = delete;
    TreeBuilder& operator=(const TreeBuilder&) = delete;
    ~TreeBuilder();

    // `parent` is null or an object of this builder's.
    GameObject& AddObject(std::string name, GameObject* parent);
    // For the class of the object's transform, that transform.
    Component& AddComponent(GameObject& object, const Type& type);
    // Once every component is there: lets each add the others that it needs.
    void FinishStructure();

    const std::vector<Ref<GameObject>>& Roots() const { return roots_; }

    void Wake();
    // Instead of `Wake`: the trees sleep for good, are found by no search, and are kept across scenes.
    void KeepAsTemplates();

private:
    std::vector<Ref<GameObject>> roots_;
    std::vector<Ref<Component>> added_;
};

}  // namespace vantro
