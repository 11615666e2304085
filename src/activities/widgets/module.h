// The UI widgets that scenes and scripts build screens from: fitters, pagers, shapes, a joystick and linked text.
#pragma once

namespace vantro {

class Registry;

void RegisterWidgets(Registry& registry);

}  // namespace vantro
