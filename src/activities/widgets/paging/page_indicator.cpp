/*
 * Builds the dots as child objects and keeps only the number of the marked one; the dots
 * themselves are looked up among the children each time. A tap does not recolour anything here: it
 * asks the pager for the page, and the pager calls ShowPage back once it has turned.
 */
#include "activities/widgets/paging/page_indicator.h"

#include <algorithm>

#include "activities/touch/event_trigger_listener.h"
#include "activities/widgets/paging/scroll_items.h"

namespace vantro {
namespace {

constexpr const char* dotName = "PageItem";

}  // namespace

void PageIndicator::Describe(Description<PageIndicator>& type) {
    using Self = PageIndicator;
    type.Name("VantroEngine.PageIndicator").Base<UiBehaviour>();
    type.Field("defaultState", &Self::defaultState);
    type.Field("selectedState", &Self::selectedState);
    type.Field("interactive", &Self::interactive);
    type.Field("space", &Self::space);
    type.Field("color", &Self::color);
    type.Field("material", &Self::material);
    type.Property("iPage", &Self::pages_, &Self::SetPages);
    type.Method("Build", &Self::Build);
    type.Method("ShowPage", &Self::ShowPage);
}

void PageIndicator::SetPages(Component* pages) {
    // Checked here so that the cast to a reference in OnPageItemClick cannot fail. Null is
    // accepted, and taps then do nothing.
    if (pages && !dynamic_cast<IPage*>(pages)) throw Error("A {} has no pages", pages->GetType().ShortName());
    pages_ = pages;
}

void PageIndicator::Build(int count) {
    if (!defaultState || !selectedState) return;
    // Checked before the old dots go, so a count that is too large leaves the row as it was.
    if (count > mostDots) throw Error("A page indicator has at most {} dots, not {}", mostDots, count);
    // The dots have to be gone at once: a pager calls ShowPage right after Build, and Dots would
    // still find the old ones by name.
    for (const Image* dot : Dots()) DestroyImmediate(&dot->GetGameObject());

    const Vector2 size = defaultState->LocalRect().Size() * Sprite::defaultPixelsPerUnit;
    for (int i = 0; i < count; ++i) {
        // Three dots get -1, 0 and 1, and four get -1.5, -0.5, 0.5 and 1.5, so the row is centred.
        // With dots 20 wide and a space of 10, three stand at -30, 0 and 30.
        const float fromMiddle = static_cast<float>(2 * i + 1 - count) / 2;
        AddDot(i == shown_ ? *selectedState : *defaultState, size, (size.x + space) * fromMiddle);
    }
}

void PageIndicator::ShowPage(int index) {
    const std::vector<Image*> dots = Dots();
    if (index == shown_ || index < 0 || index >= std::ssize(dots)) return;
    // The marked number outlives a Build. After a row of five with the last dot marked is rebuilt
    // with three, number 4 has no dot to reset.
    if (shown_ < std::ssize(dots)) dots[shown_]->SetSprite(defaultState);
    dots[index]->SetSprite(selectedState);
    shown_ = index;
}

// Found by name, so that a copy of an indicator knows the dots that were copied with it.
std::vector<Image*> PageIndicator::Dots() const {
    std::vector<Image*> dots;
    for (const Transform* child : GetTransform().Children()) {
        auto* image = child->GetGameObject().GetComponent<Image>();
        if (image && child->Name() == dotName) dots.push_back(image);
    }
    return dots;
}

void PageIndicator::AddDot(Sprite& sprite, Vector2 size, float x) {
    GameObject& dot = GameObject::New(dotName, &GetTransform());
    auto& image = dot.AddComponent<Image>();
    image.SetColor(color);
    image.SetSprite(&sprite);
    image.SetMaterial(material);
    image.GetRectTransform().SetSizeDelta(size);
    image.GetRectTransform().SetAnchoredPosition({x, 0});
    if (!interactive) return;
    EventTriggerListener::Get(dot).onClick.Add(
        *this, [this](GameObject& clicked, PointerEventData&) { OnPageItemClick(clicked); });
}

void PageIndicator::OnPageItemClick(const GameObject& dot) const {
    if (!pages_ || SeveralFingersAreDown()) return;
    const std::vector<Image*> dots = Dots();
    // A dot's place in the list is its page number, which holds because Build adds the dots in
    // page order.
    const auto clicked = std::ranges::find(dots, dot.GetComponent<Image>());
    if (clicked != dots.end()) dynamic_cast<IPage&>(*pages_).ShowPage(static_cast<int>(clicked - dots.begin()));
}

}  // namespace vantro
