// The helpers that scripts know as `Halvork.Util`. In C++ they are the free functions of conversions.h, data_paths.h
// and the util_… files; a higher layer gives scripts more with `registry.Extend<Util>()`.
#pragma once

#include "engine/reflect/object.h"

namespace vantro {

struct Util {
    static void Describe(Description<Util>& type);
};

// Lets go of the assets that nothing uses, and collects the scripts' garbage.
void ClearMemory();

}  // namespace vantro
