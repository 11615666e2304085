// Finds the Java objects of the SDK's modules, and turns one typed call into one call of a Java method.
#pragma once

#include <array>
#include <map>
#include <string>

#include "engine/base/engine.h"
#include "engine/java/java_bridge.h"

namespace vantro {

enum class SdkModule { Internal, Ads, Analytics, Permission, MoreGames, Readiness, Activity };

class AndroidHelper {
public:
    // A module's object is kept once Java has one; the readiness object and the activity are looked up each time.
    JavaObject ObjectOf(SdkModule module);
    // False where the SDK runs without the engine's Java player around it.
    static bool HasActivity();

private:
    std::map<SdkModule, JavaObject> kept_;
};

template <class Signature>
struct SdkCall;

// An enumeration goes as its number, and a null text comes back empty.
template <class Result, class... Args>
struct SdkCall<Result(Args...)> {
    SdkModule module;
    const char* javaName;

    Result operator()(Args... args) const {
        const std::array<JavaValue, sizeof...(Args)> arguments{Pack(std::move(args))...};
        const JavaObject object = Service<AndroidHelper>().ObjectOf(module);
        if constexpr (std::is_void_v<Result>) {
            object.Call(javaName, arguments, {});
        } else {
            const JavaValue result = object.Call(javaName, arguments, Result());
            return std::holds_alternative<Result>(result) ? std::get<Result>(result) : Result();
        }
    }

private:
    template <class T>
    static JavaValue Pack(T value) {
        if constexpr (std::is_enum_v<T>) {
            return static_cast<std::underlying_type_t<T>>(value);
        } else {
            return value;
        }
    }
};

}  // namespace vantro
