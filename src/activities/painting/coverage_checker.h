// Measures how much of a picture has been painted, without reading a pixel back: a script gives it the positions that
// it gives the painter on the same object, and it strikes off the check points that the pen has passed over.
#pragma once

#include <memory>
#include <optional>

#include "activities/painting/check_data.h"
#include "activities/painting/painter_base.h"
#include "engine/graphics/texture2d.h"

namespace vantro {

class CoverageChecker : public Component {
public:
    static void Describe(Description<CoverageChecker>& type);

    // It works on a copy of the points; otherwise it uses up the asset's own.
    bool canResetData = true;

    // The share of the points that has been covered; 0 when there are none.
    float Progress() const;

    // Makes new check data, on a grid of a quarter of the pen's size, and resets.
    void SetDataByTexture(const Texture2D& picture, const Texture& pen, float brushScale, int minAlpha = 10);
    // Starts again from the check data, and with the painter's present pen.
    void Reset();

    void Drawing(PaintPosition position, Camera* camera = nullptr);
    void EndDraw() { strokeEnd_.reset(); }
    // In reverse, it brings back what taps have covered there, but not what strokes have.
    void ClickDraw(PaintPosition position, Camera* camera = nullptr, bool isReverse = false);
    // Whether such a tap would change anything.
    bool CheckPosValid(PaintPosition position, Camera* camera = nullptr, bool isReverse = false) const;

protected:
    virtual PainterBase* FindPainter() const = 0;
    virtual Ref<CheckData> MakeData() const = 0;

    void Start() override;

    Ref<CheckData> data_;
    Ref<PainterBase> painter_;

private:
    using Points = CheckData::Points;

    bool IsNear(Vector2 point, Vector2 center) const;
    void CoverSegment(Vector2 from, Vector2 to);

    float penRadius_ = 0;  // In the object's own space, along the pen's shorter side.
    size_t totalCount_ = 0;
    std::shared_ptr<Points> uncovered_ = std::make_shared<Points>();
    Points tapped_;
    std::optional<Vector2> strokeEnd_;  // While a stroke is open.
};

}  // namespace vantro
