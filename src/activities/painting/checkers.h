// The coverage checker that goes with each kind of painter, and the check data that it takes.
#pragma once

#include "activities/painting/coverage_checker.h"
#include "activities/painting/painter.h"
#include "activities/painting/render_texture_painter.h"

namespace vantro {

// `PainterKind` is the component looked up on the checker's own object, and `DataKind` is the
// check data that the checker creates and accepts.
template <class PainterKind, class DataKind>
class CheckerFor : public CoverageChecker {
protected:
    // `Self` is the concrete checker, because C++ lets this class reach the protected `data_`
    // through its own descendants but not through a plain `CoverageChecker`.
    template <class Self>
    static void DescribeData(Description<Self>& type) {
        // The cast holds because `data_` is filled from `setData` or `MakeData`, and both give a
        // `DataKind`. Setting the property does not reset the checker; its points are taken up at
        // the next `Reset`.
        const auto data = [](Self& self) { return static_cast<DataKind*>(self.data_.Get()); };
        const auto setData = [](Self& self, DataKind* given) { self.data_ = given; };
        type.Property("checkData", data, setData).Stored();
    }

private:
    PainterBase* FindPainter() const override { return GetGameObject().template GetComponent<PainterKind>(); }
    Ref<CheckData> MakeData() const override { return Create<DataKind>(); }
};

class PainterProgressChecker : public CheckerFor<Painter, PainterCheckData> {
public:
    static void Describe(Description<PainterProgressChecker>& type) {
        DescribeData(type.Name("PainterProgressChecker").Base<CoverageChecker>());
    }
};

class PaintCompleteChecker : public CheckerFor<RenderTexturePainter, ScribbleCheckData> {
public:
    // `Reset` then shares the data's own list, so points already struck off stay gone and the
    // total is counted from those left.
    PaintCompleteChecker() { canResetData = false; }

    static void Describe(Description<PaintCompleteChecker>& type) {
        DescribeData(type.Name("PaintCompleteChecker").Base<CoverageChecker>());
    }
};

}  // namespace vantro
