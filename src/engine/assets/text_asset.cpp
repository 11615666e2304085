/*
 * Gives reflection the asset's two getters with no setters, so both properties are registered for
 * reading alone.
 */
#include "engine/assets/text_asset.h"

#include "engine/reflect/describe.h"

namespace vantro {

void TextAsset::Describe(Description<TextAsset>& type) {
    type.Name("VantroEngine.TextAsset").Base<Object>();
    type.Property("bytes", &TextAsset::Data);
    type.Property("text", &TextAsset::Text);
}

}  // namespace vantro
