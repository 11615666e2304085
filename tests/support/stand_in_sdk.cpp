/*
 * Steers one Java object, standin.Recorder, which takes prepared answers, hands over the calls it
 * noted and sends messages. Connect has to come before the other calls, since it sets the class
 * path on which the VM finds that class.
 */
#include "support/stand_in_sdk.h"

#include <sstream>

#include "engine/base/engine.h"
#include "engine/java/java_bridge.h"
#include "support/paths.h"

namespace vantro::stand_in_sdk {
namespace {

// Looks the recorder up afresh on each call. `resultLike` shows the type of result wanted:
// TakeCalls passes a string and reads one back, while the others leave it out and drop the result.
JavaValue Tell(const char* method, const std::vector<JavaValue>& arguments = {}, const JavaValue& resultLike = {}) {
    return JavaObject::OfStaticField("standin.Recorder", "instance").Call(method, arguments, resultLike);
}

}  // namespace

std::string ClassPath() {
    return BuildPath("stand_in_sdk");
}

void Connect() {
    Service<JavaSettings>() = {ClassPath(), {"-Xcheck:jni", "-XX:TieredStopAtLevel=1"}};
    Tell("reset");
}

void Answer(const std::string& methodOrCall, const std::string& answer) {
    Tell("answer", {methodOrCall, answer});
}

std::vector<std::string> TakeCalls() {
    std::istringstream lines(std::get<std::string>(Tell("takeCalls", {}, std::string())));
    std::vector<std::string> calls;
    for (std::string line; std::getline(lines, line);) calls.push_back(line);
    return calls;
}

void Send(const std::string& object, const std::string& method, const std::string& text) {
    Tell("send", {object, method, text});
}

}  // namespace vantro::stand_in_sdk
