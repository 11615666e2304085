/*
 * Gives scripts the app's constants, switches and configuration. The static members that depend on
 * state reach the one AppConst service through App when they are called, so they show its present
 * values. SetConfig replaces the configuration from JSON and logs it; the setters of the two
 * versions accept only whole numbers that fit an int.
 */
#include "core/lua/app_const.h"

#include <climits>
#include <cmath>

#include "engine/base/log.h"
#include "engine/base/profile.h"
#include "engine/io/json.h"

namespace vantro {
namespace {

AppConst& App() {
    return Service<AppConst>();
}

// A version is taken as it is written or refused: cut to a whole number, it would name another version in silence.
auto WholeNumberInto(const char* name, int Config::*field) {
    // Both are captured by value, as the setter is called after this function has returned.
    return [name, field](Config& self, const Value& value) {
        const bool isNumber = value.If<int64_t>() || value.If<double>();
        // NaN stands for a value that is no number. It is unequal even to itself, so the test
        // below refuses it along with the rest: 3.0 passes, 3.5 differs from its trunc of 3, and
        // infinity equals its trunc but exceeds INT_MAX.
        const double number = isNumber ? value.Number() : NAN;
        if (!(number == std::trunc(number) && number >= INT_MIN && number <= INT_MAX)) {
            throw Error("Halvork.Config.{} must be an integer from {} to {}, not {}", name, INT_MIN, INT_MAX,
                        isNumber ? fmt::to_string(number) : value.KindName());
        }
        self.*field = static_cast<int>(number);
    };
}

}  // namespace

void Config::Describe(Description<Config>& type) {
    type.Name("Halvork.Config");
    type.Property("wrapVersion", &Config::wrapVersion, WholeNumberInto("wrapVersion", &Config::wrapVersion)).Stored();
    type.Property("resVersion", &Config::resVersion, WholeNumberInto("resVersion", &Config::resVersion)).Stored();
    type.Field("prelaunch", &Config::prelaunch);
    type.Field("testLocalUrl", &Config::testLocalUrl);
    type.Field("isUpdateMode", &Config::isUpdateMode);
    type.Method("Print", &Config::Print);
}

void Config::Print() const {
    LogInfo("wrapVersion:{}     resVersion:{}   isPrelaunch:{}   testLocalUrl:{}", wrapVersion, resVersion,
            TrueOrFalse(prelaunch), TrueOrFalse(testLocalUrl));
}

void AppConst::Describe(Description<AppConst>& type) {
    type.Name("Halvork.AppConst");
    type.StaticProperty("appName", [] { return appName; });
    type.StaticProperty("appKey", [] { return appKey; });
    type.StaticProperty("LuaTempDir", [] { return luaTempDir; });
    type.StaticProperty("ExtName", [] { return extName; });
    type.StaticProperty("AssetDir", [] { return assetDir; });

    // The four switches are handed out by reference, so they can be written as well as read; the
    // properties below return values.
    type.StaticField("IsLocalUpdate", []() -> bool& { return App().isLocalUpdate; });
    // Separate from isUpdateMode below, which comes from the configuration.
    type.StaticField("UpdateMode", []() -> bool& { return App().updateMode; });
    type.StaticField("DebugMode", []() -> bool& { return App().debugMode; });
    type.StaticField("editMode", []() -> bool& { return App().editMode; });

    type.StaticProperty("config", [] { return App().config; });
    type.StaticProperty("wrapVersion", [] { return App().config->wrapVersion; });
    type.StaticProperty("resVersion", [] { return App().config->resVersion; });
    type.StaticProperty("isPrelaunch", [] { return App().config->prelaunch; });
    type.StaticProperty("isUpdateMode", [] { return App().config->isUpdateMode; });
    type.StaticProperty("IsRuningInEditor", [] { return App().IsRuningInEditor(); });
    type.StaticProperty("LuaBundleMode", [] { return App().LuaBundleMode(); });
    type.StaticMethod("SetConfig", [](std::string_view text) { App().SetConfig(text); });
}

bool AppConst::IsRuningInEditor() const {
    return editMode && Service<Profile>().IsEditor();
}

void AppConst::SetConfig(std::string_view text) {
    // The text is parsed in full before the assignment, so a failure leaves the old values. The
    // Config object itself stays, and whoever holds it sees the new values.
    try {
        *config = FromJsonText<Config>(text);
    } catch (const Error& error) {
        throw Error("Not valid JSON for a Config: {}", error.what());
    }
    config->Print();
}

}  // namespace vantro
