#pragma once

namespace vantro {

class Registry;

// The input half of the UI: pointer events, controls and scroll views.
void RegisterUiControls(Registry& registry);

}  // namespace vantro
