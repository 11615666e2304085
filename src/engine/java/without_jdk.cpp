// The bridge of a program that was built where no JDK was installed.
#include "engine/base/error.h"
#include "engine/java/java_bridge.h"

namespace vantro {
namespace {

constexpr const char* advice =
    "Java: this program was built without a JDK; install default-jdk-headless and build again";

}  // namespace

JavaObject JavaObject::OfStaticField(const std::string&, const std::string&) {
    throw Error(advice);
}

JavaValue JavaObject::Call(const std::string&, std::span<const JavaValue>, const JavaValue&) const {
    throw Error(advice);
}

}  // namespace vantro
