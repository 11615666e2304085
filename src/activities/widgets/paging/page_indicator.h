// A row of dots, one for each page of a pager or a carousel. A tap on a dot turns to its page.
#pragma once

#include <vector>

#include "engine/graphics/material.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/graphic/image.h"

namespace vantro {

// A component that the dots can drive.
class IPage {
public:
    virtual bool PageIsLoop() const = 0;
    virtual void ShowPage(int index) = 0;

protected:
    ~IPage() = default;
};

class PageIndicator : public UiBehaviour {
public:
    static constexpr int mostDots = 500;

    static void Describe(Description<PageIndicator>& type);

    // These are read by `Build`. The dots have the size of `defaultState`.
    Ref<Sprite> defaultState;
    Ref<Sprite> selectedState;
    bool interactive = true;
    float space = 0;
    Color color = Color::white;
    Ref<Material> material;

    // Raises an `Error` for a component that is no `IPage`.
    void SetPages(Component* pages);

    // Replaces the dots. Nothing without both sprites.
    void Build(int count);
    // Nothing for a page beyond the dots.
    void ShowPage(int index);

private:
    std::vector<Image*> Dots() const;
    void AddDot(Sprite& sprite, Vector2 size, float x);
    void OnPageItemClick(const GameObject& dot) const;

    int shown_ = 0;
    Ref<Component> pages_;
};

}  // namespace vantro
