/*
 * Replaces a node that names a template by the template's content with the node's own keys laid
 * over it, then does the same for its children, all in place. A template is itself expanded before
 * the merge, so one built on another arrives complete.
 */
#include "engine/scene/template_expansion.h"

#include <nlohmann/json.hpp>

#include "engine/scene/scene_library.h"

namespace vantro {
namespace {

constexpr int deepestNesting = 64;  // A template may name itself.

void Merge(Json& base, const Json& changes);

// Each entry of `base` takes at most one change, so a second component of one type is appended.
void MergeList(Json& base, const Json& changes, const char* idKey) {
    // Null when the template lacks this list, because `base[key]` in `Merge` has just created it.
    if (base.is_null()) base = Json::array();
    // Sized once, so entries appended below are never matched by later changes. Two changes of
    // type A against one A in the base merge the first and append the second.
    std::vector<bool> taken(base.size());
    for (const Json& change : changes) {
        size_t i = 0;
        while (i < taken.size() && (taken[i] || base[i].value(idKey, Json()) != change.value(idKey, Json()))) ++i;
        if (i == taken.size()) {
            base.push_back(change);
        } else {
            taken[i] = true;
            Merge(base[i], change);
        }
    }
}

void Merge(Json& base, const Json& changes) {
    for (const auto& [key, value] : changes.items()) {
        if (key == "components" || key == "children") {
            MergeList(base[key], value, key == "children" ? "name" : "type");
        } else {
            // Other values are replaced whole, even when they are objects or arrays.
            base[key] = value;
        }
    }
}

void Expand(Json& node, int depth) {
    if (!node.is_object()) throw Error("An object must be written as {{…}}, not as {}", node.type_name());
    // Steps into templates and into children count alike: depth 64 still passes, 65 raises.
    if (depth > deepestNesting) throw Error("Objects or templates are nested too deeply");
    if (node.contains("template")) {
        Json base = ParseJson(Service<SceneLibrary>().ReadTemplate(node["template"].get<std::string>()));
        Expand(base, depth + 1);
        // Left in, the name would be merged into the result, which must not name a template.
        node.erase("template");
        Merge(base, node);
        node = std::move(base);
    }
    // The template's own children are resolved by now; this pass is for those that the node added
    // or changed.
    if (!node.contains("children")) return;
    for (Json& child : node["children"]) Expand(child, depth + 1);
}

}  // namespace

void ExpandTemplates(Json& node) {
    Expand(node, 0);
}

}  // namespace vantro
