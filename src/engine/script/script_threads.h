// Runs a script's threads as tasks. This half does the waiting; the half that scripts see is System/Thread.lua.
#pragma once

#include "engine/reflect/value.h"
#include "engine/scene/component.h"

namespace vantro {

// Calls `step` until it returns nothing, and between calls waits for what it returned: a `Wait::For` by name with its
// seconds, a routine, a running routine, or anything with an `isDone`. If the wait fails, the next call gets the
// error's text.
Task RunScriptThread(Function step);

// A routine that a component's method returns uses that component, but a script may start it at any later time. This
// makes it run as the component's own task, which ends when the component does. Other values are left as they are.
void TieRoutineToOwner(const Value& routine, const Value& owner);

}  // namespace vantro
