/*
 * Describes lights to the reflection system and keeps each enabled one in the `Rendering`
 * service's list.
 */
#include "engine/graphics/light.h"

#include "engine/graphics/rendering.h"
#include "engine/reflect/describe.h"

namespace vantro {

void Describe(Description<LightType>& type) {
    using enum LightType;
    type.Name("VantroEngine.LightType")
        .Enumerators({{"Spot", Spot}, {"Directional", Directional}, {"Point", Point}, {"Area", Area}});
}

void Light::Describe(Description<Light>& type) {
    type.Name("VantroEngine.Light").Base<Component>();
    type.Field("lightType", &Light::type);
    type.Field("color", &Light::color);
    type.Field("intensity", &Light::intensity);
    type.Field("range", &Light::range);
    type.Field("cullingMask", &Light::cullingMask);
}

// The list holds plain pointers, so `OnDisable` must run before the light is destroyed. A light
// that is enabled again goes to the end.
void Light::OnEnable() {
    Service<Rendering>().lights_.push_back(this);
}

void Light::OnDisable() {
    std::erase(Service<Rendering>().lights_, this);
}

}  // namespace vantro
