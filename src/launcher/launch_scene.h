// Takes the app from a cold start to its scripts: unpacks a new package, waits for the SDK's word on the network,
// updates the main app, and activates `extraLogic`. A bar shows how far it is.
#pragma once

#include <string>

#include "core/util/date_time.h"
#include "engine/io/file_error.h"
#include "engine/scene/game_object.h"
#include "engine/scene/tween/tween.h"
#include "engine/ui/graphic/image.h"
#include "engine/ui/text/text.h"

namespace vantro {

class LaunchScene : public Component {
public:
    static void Describe(Description<LaunchScene>& type);

    Ref<GameObject> extraLogic;
    Ref<Image> progressBar;
    Ref<Text> pecentText;
    float maxTime = 10;  // The least number of seconds from the SDK's word to the end of the bar.
    bool isCN = false;

    // Begins again, after a launch that ended in a message.
    void Retry();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void UpdateContent();
    void Arrange();
    Tween MoveBar(float fill, float seconds);
    Task ShowPercent();
    void ShowFailure(bool shown, WriteProblem problem = WriteProblem::Other);

    Task Launch();
    void OnUnpacked();
    Task InitLoad();
    void OnNetworkKnown(bool online);
    void FollowUpdate();
    void Next();
    void HandOver();

    DateTime startTime_;        // Of the SDK's word.
    std::string failureWords_;  // What the scene's message says, for a failure that the player cannot mend.
    bool listensToUpdater_ = false;
};

}  // namespace vantro
