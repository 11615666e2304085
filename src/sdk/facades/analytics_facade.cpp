/*
 * Gives scripts and C++ the analytics adapter's operations through the gate. Scripts get the whole
 * table in Describe, partly by Forward, while C++ has only the few member functions below it. The
 * facade holds no state of its own.
 */
#include "sdk/facades/facades.h"
#include "sdk/facades/gate.h"

namespace vantro {

using Analytics = TolvAnalyticsAdapter;

void AnalyticsSDKScript::Describe(Description<AnalyticsSDKScript>& type) {
    using Self = AnalyticsSDKScript;
    type.Name("AnalyticsSDKScript").Constructor<>();
    Forward(type, "StartSession", Analytics::startSession);
    Forward(type, "StartAllSessions", Analytics::startAllSession);
    Forward(type, "EndSession", Analytics::endSession);
    // Three adapter operations share one script name. The C++ overloads below cover the first and
    // the third; the one with a value is in this table only.
    Forward(type, "SendEvent", Analytics::sendEvent);
    Forward(type, "SendEvent", Analytics::sendEventWithValue);
    Forward(type, "SendEvent", Analytics::sendEventByMap);
    type.Method("SendScreenEvent", &Self::SendScreenEvent);
    type.Method("SendSubAppName", &Self::SendSubAppName);
    Forward(type, "SetDebugMode", Analytics::setDebugMode);
    // Not a plain gated call, since that would answer false without an SDK. Here a missing SDK
    // counts as debug mode, and the short circuit keeps the adapter from being called.
    type.Method("GetDebugMode", [](Self&) { return !HasSdk() || Analytics::getDebugMode(); });
    Forward(type, "SetUserProperty", Analytics::setUserProperty);
}

void AnalyticsSDKScript::SendScreenEvent(const std::string& screenName) {
    Gated(Analytics::sendScreen, screenName);
}

void AnalyticsSDKScript::SendSubAppName(const std::string& name) {
    Gated(Analytics::sendSubAppName, name);
}

void AnalyticsSDKScript::SendEvent(const std::string& action, const std::string& label) {
    Gated(Analytics::sendEvent, action, label);
}

void AnalyticsSDKScript::SendEvent(const std::string& eventName, const std::map<std::string, std::string>& data) {
    Gated(Analytics::sendEventByMap, eventName, data);
}

}  // namespace vantro
