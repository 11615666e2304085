// The one place that knows every folder's classes.
#pragma once

namespace vantro {

// Fills the running engine's registry, and names the app's layers.
void RegisterEverything();

}  // namespace vantro
