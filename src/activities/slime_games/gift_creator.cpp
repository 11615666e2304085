/*
 * Collects two colours and turns them, with the current slime, into a gift link. Picking a colour
 * runs through Pick, which recolours the preview and returns the value that the handler stores;
 * the Next handlers move from the box's panel to the ribbon's and then close that.
 * CreateLongGiftLink reads the stored colours, so it does not depend on how far a fade has come.
 */
#include "activities/slime_games/gift_creator.h"

#include "activities/slime_games/gift_link.h"
#include "engine/base/clock.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphic/image.h"
#include "slime/records/slime_storage.h"

namespace vantro {
namespace {

constexpr double fadeSeconds = 0.35;

// Both halves fade from the top one's colour, so they match throughout; after 0.175 seconds they
// are halfway. The parameters are taken by value because the coroutine outlives the call that
// starts it.
Task FadeColor(Ref<Image> top, Ref<Image> bottom, Color target) {
    const Color from = top->GetColor();
    if (from == target) co_return;
    const Clock& clock = Service<Clock>();
    for (const double start = clock.Time(); clock.Time() - start < fadeSeconds;) {
        const Color color = Lerp(from, target, static_cast<float>((clock.Time() - start) / fadeSeconds));
        top->SetColor(color);
        bottom->SetColor(color);
        co_await NextFrame();
    }
}

}  // namespace

void GiftCreator::Describe(Description<GiftCreator>& type) {
    type.Name("GiftCreator").Base<Component>().Native();
    type.Field("giftHost", &GiftCreator::giftHost);
    type.Method("IsGiftAvailable", &GiftCreator::IsGiftAvailable);
    type.Method("Init", &GiftCreator::Init);
    type.Method("OnChangeBoxColor", &GiftCreator::OnChangeBoxColor);
    type.Method("OnChangeBoxColorNext", &GiftCreator::OnChangeBoxColorNext);
    type.Method("OnChangeRibbonColor", &GiftCreator::OnChangeRibbonColor);
    type.Method("OnChangeRibbonColorNext", &GiftCreator::OnChangeRibbonColorNext);
    type.Method("CreateLongGiftLink", &GiftCreator::CreateLongGiftLink);
}

void GiftCreator::Init() const {
    throw Error("Slime is not gift compatible. isLocal=");
}

// The wrapping's name is the prefix of its parts: "Box" leads to "BoxImageTop", "BoxImageBottom"
// and "BoxColorNextButton". Alpha is forced to 1, so a translucent palette button still gives an
// opaque wrapping.
Color GiftCreator::Pick(const std::string& wrapping, const Image& image) {
    const Color color = image.GetColor().WithAlpha(1);
    StartTask(FadeColor(&Part<Image>(wrapping + "ImageTop"), &Part<Image>(wrapping + "ImageBottom"), color));
    Part<Button>(wrapping + "ColorNextButton").interactable = true;
    return color;
}

void GiftCreator::OnChangeBoxColorNext() const {
    ShowPart("BoxColorPanel", false);
    ShowPart("RibbonColorPanel", true);
}

std::string GiftCreator::CreateLongGiftLink() const {
    const Slimer& slimer = GetSlimer();
    // The label is the name that the player reads, while the stored data is looked up by
    // SlimeName.
    const GiftLink link{slimer.SlimeReadName(), boxColor_, ribbonColor_,
                        SlimeStorage::GetBase64CompressedSlimeData(slimer.SlimeName())};
    return link.ToAddress(giftHost);
}

}  // namespace vantro
