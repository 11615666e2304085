// Clips the UI that is drawn with its materials to an upright rectangle, which follows its object's position and scale.
// For the shader "UIMask".
#pragma once

#include <optional>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/graphics/material.h"
#include "engine/scene/component.h"

namespace vantro {

class UIMask : public Component {
public:
    static void Describe(Description<UIMask>& type);

    Rect maskSize{0, 0, 100, 100};  // In its object's units.
    std::optional<std::vector<Ref<Material>>> maskMaterials;

protected:
    void Start() override { UpdateClip(); }
    void LateUpdate() override { UpdateClip(); }

private:
    void UpdateClip() const;
};

}  // namespace vantro
