// The base of the components that size and place rectangles: their own, or their children's.
#pragma once

#include "engine/ui/canvas/rebuild_cycle.h"
#include "engine/ui/rect/ui_behaviour.h"

namespace vantro {

// Says that what the rectangle wants or holds has changed. The layouts that depend on it are queued for a rebuild.
void MarkLayoutForRebuild(RectTransform& rect);

// Describes a public field, so that scripts and scene files call for a new layout when they set it. Native code that
// changes one later calls `MarkLayoutForRebuild` itself.
template <class T, class Held>
void DescribeLayoutSetting(Description<T>& type, std::string_view name, Held T::*field) {
    const auto set = [field](T& self, Held value) {
        self.*field = value;
        MarkLayoutForRebuild(self.GetRectTransform());
    };
    type.Property(name, field, set).Stored();
}

class LayoutController : public UiBehaviour, public CanvasElement {
public:
    static void Describe(Description<LayoutController>& type);

    // Lays out its object and the nested layouts below it: all widths, then all heights.
    void Rebuild(CanvasUpdate stage) override;

protected:
    virtual void Arrange(int axis) = 0;
    // Those that do not, size their own rectangle.
    virtual bool ArrangesChildren() const { return false; }

    void SetDirty() { MarkLayoutForRebuild(GetRectTransform()); }

    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }
    void OnRectChanged() override { SetDirty(); }

private:
    // Sizes go from the inside out, since a group wants room for its children; places from the outside in.
    static void FitTree(const Transform& top, int axis);
    static void ArrangeTree(const Transform& top, int axis);
};

}  // namespace vantro
