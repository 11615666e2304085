// Resolves the "template" keys of a scene file's nodes, by the rules in scene_file.h.
#pragma once

#include "engine/io/json.h"

namespace vantro {

// Afterwards neither the node nor any below it names a template.
void ExpandTemplates(Json& node);

}  // namespace vantro
