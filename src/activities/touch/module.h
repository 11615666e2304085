#pragma once

namespace vantro {

class Registry;

// The two drags, and the components that pass touches on.
void RegisterTouch(Registry& registry);

}  // namespace vantro
