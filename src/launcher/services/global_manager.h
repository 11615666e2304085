// The app's own settings and its return to the foreground, on the object "[GlobalManager]" for the whole run.
#pragma once

#include "engine/reflect/event.h"
#include "engine/scene/component.h"

namespace vantro {

class GlobalManager : public Component {
public:
    static void Describe(Description<GlobalManager>& type);

    static GlobalManager& Instance();

    // These two are applied once, on waking.
    int frameRate = 60;
    bool multiTouchEnabled = false;

    bool resumeShowAd = true;
    Event<> onAppResume;
    Event<> onInterstitialWillShow;

    // The device's message.
    void OnApplicationWillEnterForeground();

protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;
};

// Only its object, "[GlobalMessageManager]", matters: scripts expect it to be there.
class GlobalMessageManager : public Component {
public:
    static void Describe(Description<GlobalMessageManager>& type);

    static GlobalMessageManager& Instance();

protected:
    void Awake() override;
};

}  // namespace vantro
