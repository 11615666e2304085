/*
 * Sets up the home scene's slime and passes calls on to its collaborators. `Awake` makes it the
 * current instance, gives it its own material and takes the cameras; `Start` then fixes the frame
 * rate and begins play. Later calls reach the tables, the slime change and the saved records
 * through short wrappers here.
 */
#include "slime/hosts/slimer.h"

#include "core/services/analytics_utils.h"
#include "core/services/app_timer.h"
#include "core/util/easing.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/profile.h"
#include "engine/scene/singleton.h"
#include "slime/collection/slime_catalogue.h"
#include "slime/collection/slime_saves.h"
#include "slime/collection/user_slime_list.h"
#include "slime/records/slime_view_helper.h"

namespace vantro {
namespace {

constexpr int iconSide = 256;

}  // namespace

Slimer::Slimer() : SlimeHost({.copiesDecorationMaterials = true, .logsDecorations = true}) {}

Slimer* Slimer::Instance() {
    return Singleton<Slimer>::Current();
}

void Slimer::Awake() {
    // Set before the base wakes, so that code run from there already finds this slime through
    // `Instance`.
    Singleton<Slimer>::Current() = this;
    SlimeHost::Awake();
    SlimeMaterial();  // From here on, changes to it are this slime's alone.

    MainCamera = TakeFromScene<Camera>("MainCamera", true);
    if (MainCamera) initialCameraSize = MainCamera->orthographicSize;
    RecCamera = TakeFromScene<Camera>("RecCamera", false);
    firstRunTime = AnalyticsUtils::CheckFirstRunTime();
}

void Slimer::Start() {
    SlimeHost::Start();
    Service<Clock>().vSyncCount = 0;
    Service<Clock>().targetFrameRate = frameRate;
    // `StepBody` takes its step length from this: at 30 a step lasts a thirtieth of a second, so a
    // frame of 0.1 seconds takes three.
    ReferenceFps() = frameRate;
    appState = AppState::Play;
    AppTimer::Instance().Start(TimerSection::playTime);
}

std::string Slimer::SlimeName() const {
    return createElement ? createElement->elementData.elementName : "";
}

std::string Slimer::SlimeReadName() const {
    return createElement ? createElement->elementData.elementReadName : "";
}

std::string Slimer::SlimeUUID() const {
    return createElement ? createElement->elementData.slimeUUID : "";
}

void Slimer::Init(const SlimeData& slimeData) {
    SlimeViewHelper::Instance().my_SlimeData = slimeData;
    Rebuild();
}

void Slimer::ChangeArrayHueSaturation(std::span<Color> pixels, float hue, float saturation, float value) const {
    if (pixels.size() != texture.table.entries.size()) texture.table.FailPixelCount(pixels.size());
    texture.table.Recolor(pixels, {hue, saturation, value});
}

void Slimer::DisableFingers() {
    // `ReadFingers` passes over fingers with this mark, so they neither stir the slime nor make a
    // touch sound.
    for (Finger& finger : Service<Input>().Fingers()) finger.startedOverUi = true;
}

// Outside the editor the answer is false, whatever key is held.
bool Slimer::IsEditorKey(Key key) {
    return Service<Profile>().IsEditor() && Service<Input>().IsKeyHeld(key);
}

void Slimer::AddUserSlime(CreateElement& element) {
    // Set before the record is added, so that the player's list receives it with the flag.
    element.elementData.canDelete = true;
    user_slime_list::Add(element.elementData);
    GetGameObject().GetOrAddComponent<SlimeCatalogue>().AdoptUserSlime(element);
    tables_.Add(element, SlimeTables::User);
}

void Slimer::ChangeSlime(std::string_view slimeName) {
    LogInfo("Change Slime From Name!!!!!!!!");
    // The element picks the other overload, which loads at once; `OnChangeSlime` goes through the
    // guarded change instead.
    ChangeSlime(SlimeNameToElement(slimeName));
}

// Puts back the place, scale, camera size and frame rate that an activity may have changed, before
// play time is counted again. `ReferenceFps` is left as it is.
void Slimer::InitPlayMode() {
    GetTransform().SetPosition({});
    GetTransform().SetLocalScale(Vector3(1));
    ResetCameraSize();
    Service<Clock>().targetFrameRate = frameRate;
    appState = AppState::Play;
    AppTimer::Instance().Start(TimerSection::playTime);
}

void Slimer::ResetCameraSize() {
    if (MainCamera) MainCamera->orthographicSize = initialCameraSize;
}

void Slimer::BusyPanelShow() {
    if (BusyPanel) BusyPanel->SetActive(true);
}

void Slimer::BusyPanelHide() {
    if (BusyPanel) BusyPanel->SetActive(false);
}

Ref<Texture2D> Slimer::RenderSlimeIcon() {
    // The qualified name is needed because this overload hides the base's, which takes a width and
    // a height.
    return SlimeHost::RenderSlimeIcon(iconSide, iconSide);
}

void Slimer::SavePersistent4SlimeDataAndIcon() {
    SaveRecordAndIcon(*this);
}

}  // namespace vantro
