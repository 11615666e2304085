// Makes objects from JSON. A scene file is {"objects": [node, …]} and a template is a single node:
//
//     {
//         "name": "Lamp", "tag": "Prop", "layer": "UI", "active": true,
//         "position": [0, 1, 0], "rotation": [0, 0, 90], "scale": [1, 1, 1],
//         "components": [{"type": "Light", "color": "#FFEECC", "cookie": "Textures/Star", "aimAt": "../Table"}],
//         "children": [node, …]
//     }
//
// Every key may be left out, and a node without "layer" takes its parent's. A component's keys are its described
// fields and properties, set in the order written.
//
// An object or a component is named by a path from the node ("Bulb", "../Table", ".") or from the top of the file
// ("/Room/Table"); "@" and an asset's path names a template. An asset is named by its path, or written in place as an
// object of its fields.
//
// A node with "template": PATH starts as that template. Its own keys replace the template's; its components and
// children are merged into those of the same type or name, and appended where there are none.
//
// A mistake raises an `Error` that names the object and the key, and nothing of the file is left in the scene.
#pragma once

#include <string_view>

#include "engine/scene/tree_builder.h"

namespace vantro {

// Builds the objects of a scene file, still asleep.
void ReadSceneFile(std::string_view text, TreeBuilder& builder);

// Adds the objects of a scene file to the scene, and wakes them.
void AddSceneObjects(std::string_view text);

// A sleeping tree to `Instantiate`. It lives until it is destroyed.
GameObject& ReadTemplateFile(std::string_view text);

}  // namespace vantro
