// A scroll view of any number of equal cells, which holds only those in view: a cell that leaves at one end is filled
// anew for the other. It runs to the right while `horizontal` is on, else downwards, and places its content itself.
#pragma once

#include <map>
#include <vector>

#include "engine/ui/scroll/list_data_source.h"
#include "engine/ui/scroll/list_geometry.h"
#include "engine/ui/scroll/scroll_view.h"

namespace vantro {

class RecyclingList : public ScrollView {
public:
    RecyclingList() { horizontal = false; }

    static void Describe(Description<RecyclingList>& type);

    Ref<GameObject> cellTemplate;    // A template or an inactive object. Its rectangle gives the cells' size.
    Ref<ListDataSource> dataSource;  // Its object's own, unless set.
    int lanes = 1;                   // Cells side by side, centred across the view.
    Vector2 spacing;
    float padding = 0;  // Before the first cell and after the last.

    int TotalCount() const { return totalCount_; }
    // The cells in view are filled again, by the end of the frame.
    void SetTotalCount(int count);

    // Fills the cells in view again, inside the call.
    void RefreshCells();
    // The same, after a jump that puts this item first, or as far forward as the end allows.
    void RefillCells(int firstIndex = 0);
    void NotifySelect(int index);
    // Null unless the item is in view.
    RectTransform* CellOf(int index) const;

    void OnInitializePotentialDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;
    void Rebuild(CanvasUpdate stage) override;

protected:
    ScrollRange ContentRange() const override;

    void Awake() override;
    void LateUpdate() override;

private:
    int Axis() const { return horizontal ? 0 : 1; }
    Vector2 Forward() const { return horizontal ? Vector2(1, 0) : Vector2(0, -1); }
    Vector2 CellSize() const;
    ListGeometry Geometry() const;
    ListDataSource* Source() const;

    void UpdateCells();
    void PlaceContent(int originLine, const ListGeometry& geometry);
    void KeepOnly(int first, int end);
    RectTransform& TakeCell();
    void Place(RectTransform& cell, int index, const ListGeometry& geometry) const;
    void PutSparesAway();

    int totalCount_ = 0;
    // The line at the content's origin. It follows the view, so that positions stay small and exact.
    int originLine_ = 0;
    std::map<int, Ref<RectTransform>> cells_;  // By item.
    std::vector<Ref<RectTransform>> spares_;
    bool stale_ = false;
    bool updating_ = false;
};

}  // namespace vantro
