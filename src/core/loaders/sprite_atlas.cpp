/*
 * Builds a map of sprites from one image and its XML description. CutAtlas walks the children of
 * the root, and CutFrame turns each element into a sprite. The first fault ends the whole cut with
 * an exception, so no partial map is returned.
 */
#include "core/loaders/sprite_atlas.h"

#include <algorithm>
#include <cmath>

#include <pugixml.hpp>

#include "engine/base/parse.h"
#include "engine/reflect/describe.h"

namespace vantro {
namespace {

float NumberOf(const pugi::xml_node& frame, const char* attribute) {
    const std::string_view text = frame.attribute(attribute).value();
    const std::optional<float> number = ParseNumber<float>(text);
    // Infinity and NaN are refused too, since they would pass into the rectangle.
    if (!number || !std::isfinite(*number)) throw Error("The atlas has \"{}\" for a frame's {}", text, attribute);
    return *number;
}

Ref<Sprite> CutFrame(Texture2D& image, const pugi::xml_node& frame) {
    if (!frame.attribute("name")) throw Error("A frame of the atlas has no name");
    std::string name = frame.attribute("name").value();
    std::ranges::replace(name, '/', '_');

    const float height = NumberOf(frame, "height");
    // The rectangle counts from the bottom: in an image 256 high, a frame with y 0 and height 32
    // starts at 256 - 32 - 0 = 224.
    const float bottom = static_cast<float>(image.Height()) - height - NumberOf(frame, "y");
    Ref<Sprite> sprite = Create<Sprite>(image, Rect{NumberOf(frame, "x"), bottom, NumberOf(frame, "width"), height});
    sprite->SetName(std::move(name));
    return sprite;
}

}  // namespace

SpriteMap CutAtlas(Texture2D& image, std::string_view xml) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size());
    if (!parsed) throw Error("The atlas is no XML: {}", parsed.description());
    const pugi::xml_node root = document.child("TextureAtlas");
    if (!root) throw Error("The atlas has no TextureAtlas");

    SpriteMap sprites;
    for (const pugi::xml_node& frame : root.children()) {
        if (frame.type() != pugi::node_element) continue;
        Ref<Sprite> sprite = CutFrame(image, frame);
        // "a/b" and "a_b" both end as "a_b", and the later frame replaces the earlier.
        sprites[sprite->Name()] = sprite;
    }
    return sprites;
}

}  // namespace vantro
