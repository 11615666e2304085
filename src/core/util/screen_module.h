#pragma once

namespace vantro {

class Registry;

// `InputUtil`, `CustomTouch`, and the members of `GameUtils` for the screen, pixels and pointer events.
void RegisterScreenUtils(Registry& registry);

}  // namespace vantro
