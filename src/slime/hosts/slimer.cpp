#include "slime/hosts/slimer.h"

#include "core/services/analytics_utils.h"
#include "core/services/app_timer.h"
#include "core/util/easing.h"
#include "engine/base/clock.h"
#include "engine/base/profile.h"
#include "engine/scene/singleton.h"
#include "slime/hosts/create_element.h"
#include "slime/records/slime_view_helper.h"

namespace vantro {

Slimer::Slimer() : SlimeHost({.copiesDecorationMaterials = true, .logsDecorations = true}) {}

void Slimer::Describe(Description<Slimer>& type) {
    type.Name("Slimer").Base<SlimeHost>().Native();
    type.Field("BusyPanel", &Slimer::BusyPanel);
    type.Field("Bowl", &Slimer::Bowl);
    type.Event("OnStirProgress", &Slimer::OnStirProgress);
    type.Event("OnChangeSlimeOver", &Slimer::OnChangeSlimeOver);
    type.Method("OnSquishChange", &Slimer::OnSquishChange);
}

Slimer* Slimer::Instance() {
    return Singleton<Slimer>::Current();
}

void Slimer::Awake() {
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
    for (Finger& finger : Service<Input>().Fingers()) finger.startedOverUi = true;
}

bool Slimer::IsEditorKey(Key key) {
    return Service<Profile>().IsEditor() && Service<Input>().IsKeyHeld(key);
}

}  // namespace vantro
