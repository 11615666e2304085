// The slime of the home scene, which gets its look from saved records. Scene buttons and scripts call it by name, and
// the activities work on its fields. The collection, the change of slime and the making of one are its collaborators'.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/util/date_time.h"
#include "engine/input/input.h"
#include "slime/collection/slime_change.h"
#include "slime/collection/slime_tables.h"
#include "slime/creation/creation_flow.h"
#include "slime/hosts/slime_host.h"

namespace vantro {

struct SlimeData;

enum class AppState { Play, Select, Fun };

class Slimer : public SlimeHost {
public:
    static constexpr std::string_view DEFAULT_SLIME_NAME = SlimeTables::defaultName;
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
    CreationFlow creation{*this};

    Event<float, float> OnStirProgress;  // Progress and total.
    Event<> OnChangeSlimeOver;

    // Of `createElement`; empty without one.
    std::string SlimeName() const;
    std::string SlimeReadName() const;
    std::string SlimeUUID() const;
    // That of the slime being made, while it is.
    std::string Identity() const override { return creation.madeUuid.empty() ? SlimeUUID() : creation.madeUuid; }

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

    // The collection: see `SlimeTables`.
    CreateElement& SlimeNameToElement(std::string_view slimeName) const { return tables_.Named(slimeName); }
    CreateElement* GetSlimeUIFromUuid(std::string_view uuid) const { return tables_.WithUuid(uuid); }
    bool SlimeUuidExists(std::string_view uuid) const { return GetSlimeUIFromUuid(uuid) != nullptr; }
    // Enters a slime whose record has been saved into the player's table and list file, and takes over its object,
    // which gets the entry's name. `SlimeCatalogue::NewElement` makes such an element.
    void AddUserSlime(CreateElement& element);

    // The immediate load and the guarded change: see `SlimeChange`.
    void ChangeSlime(std::string_view slimeName);
    void ChangeSlime(CreateElement& element) { change_.Load(element); }
    void OnChangeSlime(std::string_view slimeName) { change_.Begin(SlimeNameToElement(slimeName)); }
    void OnChangeSlime(CreateElement& element) { change_.Begin(element); }
    bool IsChangeInProgress() const { return change_.IsInProgress(); }
    Task WaitForChangeSlime() { return SlimeChange::WaitUntilOver(this); }
    void RegisterActivityFinalization(ActivityFinalizer finalizer) { change_.AddFinalizer(std::move(finalizer)); }

    void InitPlayMode();
    void ResetCameraSize();
    void BusyPanelShow();
    void BusyPanelHide();

    Ref<Texture2D> RenderSlimeIcon();
    void SavePersistent4SlimeDataAndIcon();

protected:
    void Awake() override;
    void Start() override;

private:
    static void DescribeCollection(Description<Slimer>& type);
    static void DescribeCreation(Description<Slimer>& type);

    SlimeTables tables_;
    SlimeChange change_{*this};
};

}  // namespace vantro
