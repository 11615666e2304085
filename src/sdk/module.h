#pragma once

#include <string>

#include "engine/reflect/value.h"

namespace vantro {

class Registry;

void RegisterSdk(Registry& registry);

// Scripts find these two on `Util`, which the SDK does not know; the app puts them there.
void SendEventMap(const std::string& eventName, const Table& values);
void SendCanShowInterstitialAd(bool allowed);

}  // namespace vantro
