// The slime of the home scene, which gets its look from saved records. Scene buttons and scripts call it by name, and
// the activities work on its fields.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/util/date_time.h"
#include "engine/input/input.h"
#include "slime/hosts/slime_host.h"

namespace vantro {

class CreateElement;
struct SlimeData;

enum class AppState { Play, Select, Fun };

class Slimer : public SlimeHost {
public:
    static constexpr std::string_view DEFAULT_SLIME_NAME = "_default";
    // Its slimes are tuned for this many steps a second.
    static constexpr int frameRate = 30;

    Slimer();

    static void Describe(Description<Slimer>& type);
    // The one that woke last; null when there is none.
    static Slimer* Instance();

    Ref<Camera> RecCamera;
    float initialCameraSize = 0;  // The main camera's, when the slime woke.
    Ref<GameObject> BusyPanel;
    Ref<GameObject> Bowl;
    Ref<CreateElement> createElement;  // The collection's entry for the slime shown.
    AppState appState = AppState::Play;
    DateTime firstRunTime;

    Event<float, float> OnStirProgress;  // Progress and total.
    Event<> OnChangeSlimeOver;

    // Of `createElement`; empty without one.
    std::string SlimeName() const;
    std::string SlimeReadName() const;
    std::string SlimeUUID() const;

    // Makes the record the current one and builds the slime. The record has already been applied to the fields.
    void Init(const SlimeData& slimeData);

    // `pixels` must be as many as the colour table has entries.
    void ChangeArrayHueSaturation(std::span<Color> pixels, float hue, float saturation, float value) const;

    // The slime ignores the fingers that are down now, for as long as they stay.
    void DisableFingers();
    // Activities call it as they open. The screens are scripts, which hide themselves.
    void DisableMainUI() {}
    static bool IsEditorKey(Key key);
    void OnSquishChange(float speed) { physicsSpeed = speed; }

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace vantro
