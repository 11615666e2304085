// Gives its own rectangle the size that its text, image or layout group wants.
#pragma once

#include "engine/ui/layout/layout_controller.h"

namespace vantro {

enum class FitMode { Unconstrained, PreferredSize };
void Describe(Description<FitMode>& type);

class ContentSizeFitter : public LayoutController {
public:
    static void Describe(Description<ContentSizeFitter>& type);

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

protected:
    void Arrange(int axis) override;
};

}  // namespace vantro
