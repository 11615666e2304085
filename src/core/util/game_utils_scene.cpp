/*
 * Binds the searches through the object tree, the bounds of a prefab and the rendering helpers to
 * the script type `GameUtils`. Overloaded functions are picked by signature or wrapped in a
 * lambda, and optional lists are filled in before the C++ call.
 */
#include "core/util/game_utils.h"
#include "core/util/hierarchy.h"
#include "core/util/rendering_helpers.h"
#include "engine/reflect/describe.h"

namespace vantro {
namespace {

// Scripts may pass nil for either list.
Bounds BoundsForScript(Transform& root, const std::optional<std::vector<std::string>>& prefixes,
                       const std::optional<std::vector<const Type*>>& components) {
    // A missing list becomes an empty one, which ignores nothing.
    return GetPrefabBounds(root, prefixes.value_or(std::vector<std::string>()),
                           components.value_or(std::vector<const Type*>()));
}

}  // namespace

void GameUtils::DescribeScene(Description<GameUtils>& type) {
    // Both overloads share one script name: a `Transform` gives back a `Transform`, a `GameObject`
    // gives back a `GameObject`.
    type.StaticMethod("FindDeepChild", Overload<Transform*(Transform&, std::string_view)>(&FindDeepChild));
    type.StaticMethod("FindDeepChild", Overload<GameObject*(GameObject&, std::string_view)>(&FindDeepChild));
    type.StaticMethod("FindDeepChildWithTag", &FindDeepChildWithTag);
    // The name also belongs to a template that searches by component; the lambda settles on the
    // search by name.
    type.StaticMethod("FindDeepChildren",
                      [](Transform& root, std::string_view name) { return FindDeepChildren(root, name); });
    type.StaticMethod("FindDeepChildrenWithTag", &FindDeepChildrenWithTag);
    type.StaticMethod("FindParent", &FindParent);
    type.StaticMethod("GetPrefabBounds", &BoundsForScript);
    type.StaticMethod("RenderToTexture", &RenderToTexture);
    type.StaticMethod("TextureToReadable", &TextureToReadable);
    type.StaticMethod("CaptureFrame", &CaptureFrame);
}

}  // namespace vantro
