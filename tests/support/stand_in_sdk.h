// The test's side of the Java classes in stand_in/, which take the place of the phone's SDK in a real VM.
#pragma once

#include <string>
#include <vector>

namespace vantro::stand_in_sdk {

// For --java-classpath.
std::string ClassPath();
// Gives the running engine that class path and a VM that checks every JNI call, and forgets earlier calls and answers.
void Connect();

// What a Java method ("showAd"), or one call of it ("showAd(2722)"), answers from now on. "throw" makes it throw, and
// "silent" keeps vantroIsReady from sending its message. Without an answer it gives false or null.
void Answer(const std::string& methodOrCall, const std::string& answer);
// The calls since it was last asked: setBannerPosition(2720, 167), makeToast("hi").
std::vector<std::string> TakeCalls();
// From a Java thread; it arrives in the next frame.
void Send(const std::string& object, const std::string& method, const std::string& text = "");

}  // namespace vantro::stand_in_sdk
