/*
 * Describes CreateElement to the reflection layer: its type name, its base class and its data
 * fields, each given as a name paired with the member that holds it.
 */
#include "slime/hosts/create_element.h"

#include "engine/reflect/describe.h"

namespace vantro {

void CreateElement::Describe(Description<CreateElement>& type) {
    type.Name("CreateElement").Base<Component>();
    type.Field("UUID", &CreateElement::UUID);
    type.Field("DESC", &CreateElement::DESC);
    type.Field("color", &CreateElement::color);
    type.Field("texture2D", &CreateElement::texture2D);
    type.Field("sprite", &CreateElement::sprite);
    type.Field("decoTexture", &CreateElement::decoTexture);
    type.Field("elementData", &CreateElement::elementData);
}

}  // namespace vantro
