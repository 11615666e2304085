#pragma once

namespace vantro {

class Registry;

// `Util`, `GameUtils` and the small helpers beside them.
void RegisterUtilities(Registry& registry);

}  // namespace vantro
