/*
 * Squeezes a camera's picture upward to make room for the banner, and covers that room with a
 * black strip. Start finds the camera and joins a shared list. Each Update asks the hub whether
 * the banner shows, sets the target share of the height and moves the present share toward it, and
 * ApplyProjection turns that share into a matrix and the strip's height. The list and the strip
 * are common to all instances, so Enable and Disable can switch them together.
 */
#include "sdk/views/camera_banner_adjust.h"

#include "engine/base/clock.h"
#include "engine/base/profile.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/events/graphic_raycaster.h"
#include "engine/ui/graphic/image.h"
#include "sdk/hub/plugin_manager.h"

namespace vantro {
namespace {

constexpr float easingRate = 3;  // A second.
// Easing by a part of the gap never quite arrives, so a gap below this counts as closed and Update
// can stop working.
constexpr float settledShare = 1e-5f;
constexpr float notchPixels = 34;
constexpr int stripSortingOrder = 9999;

struct BannerCameras {
    std::vector<Ref<CameraBannerAdjust>> instances;
    Ref<RectTransform> strip;  // Goes with its scene.
};

RectTransform& MakeStrip() {
    GameObject& root = GameObject::New("__BottomCanvas__");
    root.AddComponent<Canvas>().sortingOrder = stripSortingOrder;
    root.AddComponent<GraphicRaycaster>();  // So that a press beside the banner does not reach the game.

    GameObject& object = GameObject::New("__Img__", &root.GetTransform());
    object.AddComponent<Image>().SetColor(Color::black);
    auto& strip = object.RequireComponent<RectTransform>();
    // Pivot and anchors lie on the bottom edge, so the strip grows upward from it.
    strip.SetPivot({0.5f, 0});
    strip.SetAnchorMin({0, 0});
    strip.SetAnchorMax({1, 0});
    strip.SetAnchoredPosition({0, 0});
    return strip;
}

}  // namespace

void CameraBannerAdjust::Describe(Description<CameraBannerAdjust>& type) {
    type.Name("CameraBannerAdjust").Base<Component>().Native();
    type.Field("debug", &CameraBannerAdjust::debug);
}

void CameraBannerAdjust::Enable() {
    const BannerCameras& all = Service<BannerCameras>();
    if (all.strip) all.strip->GetGameObject().SetActive(true);
    for (CameraBannerAdjust* one : all.instances) {
        if (!one || !one->camera_) continue;
        one->SetEnabled(true);
        one->ApplyProjection();
    }
}

void CameraBannerAdjust::Disable() {
    const BannerCameras& all = Service<BannerCameras>();
    for (CameraBannerAdjust* one : all.instances) {
        if (!one || !one->camera_) continue;
        one->SetEnabled(false);
        // Only the camera is put back; share_ keeps its value, from which Enable rebuilds the same
        // picture.
        one->camera_->ResetProjectionMatrix();
    }
    if (all.strip) all.strip->GetGameObject().SetActive(false);
}

void CameraBannerAdjust::Start() {
    // Leaves camera_ null, and without it Update does nothing.
    if (!debug && !Service<Profile>().IsMobile()) return;
    camera_ = GetGameObject().GetComponent<Camera>();
    auto& instances = Service<BannerCameras>().instances;
    // Clears out entries whose instance is gone before adding this one.
    std::erase(instances, nullptr);
    instances.emplace_back(this);
}

void CameraBannerAdjust::Update() {
    if (!camera_) return;
    UpdateTarget();
    if (share_ == targetShare_) return;
    // A frame of 0.02 seconds closes 6 percent of the gap: from 1 toward 0.9, the share goes to
    // 0.994.
    share_ = Lerp(share_, targetShare_, easingRate * Service<Clock>().DeltaTime());
    if (std::abs(share_ - targetShare_) < settledShare) share_ = targetShare_;
    ApplyProjection();
}

// The banner is measured once for each showing.
void CameraBannerAdjust::UpdateTarget() {
    PluginManager& hub = PluginManager::Instance();
    if (!hub.CheckAdIsShowed(AdType::AdTypeBannerAds)) {
        targetShare_ = 1;
    } else if (targetShare_ == 1) {
        const float pixels = hub.adsPlugin()->GetBannerSize().y + (hub.internalSDk()->hasNotch() ? notchPixels : 0);
        targetShare_ = 1 - pixels / static_cast<float>(Service<Screen>().height);
    }
}

void CameraBannerAdjust::ApplyProjection() {
    // Starts from the camera's own matrix each time; otherwise the scaling would pile up from
    // frame to frame.
    camera_->ResetProjectionMatrix();
    if (share_ != 1) {
        Matrix4 projection = camera_->ProjectionMatrix();
        // For a centred orthographic camera with a share of 0.9, the top edge stays at 0.9 + 0.1 =
        // 1 and the bottom edge moves from -1 to -0.9 + 0.1 = -0.8. That frees the lowest tenth of
        // the screen.
        projection[1][1] *= share_;
        projection[3][1] += 1 - share_;
        camera_->SetProjectionMatrix(projection);
    }

    Ref<RectTransform>& strip = Service<BannerCameras>().strip;
    // Made when first needed, and again after its scene has taken the old one away.
    if (!strip) strip = &MakeStrip();
    const Screen& screen = Service<Screen>();
    strip->SetSizeDelta({screen.width, (1 - share_) * static_cast<float>(screen.height)});
}

}  // namespace vantro
