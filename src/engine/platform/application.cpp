/*
 * Offers the run's settings and its `Quit` to reflection, and reads the process environment. The
 * described members look their service up at each use, so they show its current state.
 * `SystemLanguage` takes the first locale variable that settles the matter.
 */
#include "engine/platform/application.h"

#include <cstdlib>
#include <string_view>

#include "engine/base/clock.h"
#include "engine/base/profile.h"
#include "engine/reflect/describe.h"

namespace vantro {

void Application::Describe(Description<Application>& type) {
    type.Name("VantroEngine.Application");
    type.StaticField("targetFrameRate", []() -> int& { return Service<Clock>().targetFrameRate; });
    type.StaticProperty("systemLanguage", [] { return Service<Profile>().language; });
    type.StaticProperty("isEditor", [] { return Service<Profile>().IsEditor(); });
    type.StaticMethod("Quit", [] { Service<Application>().Quit(); });
}

std::string_view EnvironmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string SystemLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string_view locale = EnvironmentValue(variable);
        // Drops the encoding and the modifier: "de_DE.UTF-8" becomes "de_DE".
        const std::string_view language = locale.substr(0, locale.find_first_of(".@"));
        // These name no language but do end the search: LC_ALL=C gives "en" even if LANG is
        // "de_DE". An empty variable passes the question on to the next.
        if (language == "C" || language == "POSIX") break;
        if (!language.empty()) return std::string(language);
    }
    return "en";
}

}  // namespace vantro
