/*
 * Filters lists of components by a class that scripts give as a value. The class is resolved once
 * for each list, and the matches keep their order.
 */
#include "engine/scene/object_queries.h"

#include "engine/reflect/registry.h"

namespace vantro {

const Type& ComponentType(const Value& classOrName) {
    if (const auto* name = classOrName.If<std::string>()) return Service<Registry>().Require(*name);
    RequireFit(Convert<Type>::shape, classOrName, "The component's class");
    return Convert<Type>::From(classOrName);
}

std::vector<Component*> OfType(std::vector<Component*> components, const Value& classOrName) {
    const Type& type = ComponentType(classOrName);
    // `IsA` rather than equality, so that asking for a base class finds the derived ones too.
    std::erase_if(components, [&](const Component* component) { return !component->GetType().IsA(type); });
    return components;
}

Component* FirstOfType(std::vector<Component*> components, const Value& classOrName) {
    components = OfType(std::move(components), classOrName);
    return components.empty() ? nullptr : components.front();
}

}  // namespace vantro
