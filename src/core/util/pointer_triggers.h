// Presses a UI object from code. The events reach the handlers on the object itself, not its ancestors'.
#pragma once

namespace vantro {

class GameObject;

void TriggerPointerEnterDownUpEvents(GameObject* object);
void TriggerPointerDownEvent(GameObject* object);
void TriggerPointerUpEvent(GameObject* object);

}  // namespace vantro
