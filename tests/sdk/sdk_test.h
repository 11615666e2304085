// An Android phone with the stand-in SDK, and the hub as the Lua global `hub`. A complaint of the VM's fails the test.
#pragma once

#include "engine/base/profile.h"
#include "sdk/hub/plugin_manager.h"
#include "sdk/hub/reachability.h"
#include "support/lua.h"
#include "support/stand_in_sdk.h"

namespace vantro {

namespace sdk = stand_in_sdk;

class SdkTest : public EngineTest {
protected:
    SdkTest() {
        testing::internal::CaptureStderr();
        // The host is built first, while its scripts can still be read without unpacking.
        RunLua(
            "heard = {} function Note(...) heard[#heard + 1] = table.concat(Texts(...), ' ') end\n"
            "function Texts(...) local t = {} for i = 1, select('#', ...) do t[i] = tostring((select(i, ...))) end "
            "return t end");
        Service<Profile>().platform = Platform::Android;
        Service<Network>().forced = Reachability::LocalArea;
        sdk::Connect();
        RunLua("hub = PluginManager.Instance");
        PluginManager::Instance().adsPlugin();
        sdk::TakeCalls();
    }

    ~SdkTest() override { EXPECT_EQ(testing::internal::GetCapturedStderr(), ""); }

    void Receive(const std::string& method, const std::string& text = "") {
        sdk::Send("[PluginManager]", method, text);
        Step();
    }

    // What scripts passed to `Note` since the last call.
    static std::vector<std::string> TakeHeard() {
        return FromValue<std::vector<std::string>>(RunLua("local all = heard heard = {} return all").at(0));
    }
};

}  // namespace vantro
