// Three small functions for scripts: finding a class by its name, and calling back with a buffer or a text.
#pragma once

#include <string>

#include "engine/base/bytes.h"
#include "engine/reflect/value.h"

namespace vantro {

struct LuaHelper {
    static void Describe(Description<LuaHelper>& type);

    // One of the app's own classes, not the engine's, by its full name. Null when there is none.
    static const Type* GetType(const std::string& classname);
    static void OnCallLuaFunc(const Bytes& data, const Function& func);
    static void OnJsonCallFunc(const std::string& data, const Function& func);
};

}  // namespace vantro
