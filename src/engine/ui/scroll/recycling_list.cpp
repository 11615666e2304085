/*
 * Shows a long list through the few cells in view. `UpdateCells` does the work: it finds the lines
 * in view from `Geometry` and the scroll, moves the origin to the first of them, sends cells that
 * left to `spares_`, fills the gaps from there and hides the rest. `LateUpdate` and the
 * `PostLayout` stage run it after the base class has had its turn. Changes from outside set
 * `stale_`, which has every cell in view filled again.
 */
#include "engine/ui/scroll/recycling_list.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/instantiate.h"

namespace vantro {
namespace {

// Against a mistaken cell size or lane count.
constexpr int mostCells = 500;
// UI units a second. A touch on a faster list means to stop it, not to pick whichever cell is passing.
constexpr float fastestPick = 300;

}  // namespace

void RecyclingList::Describe(Description<RecyclingList>& type) {
    type.Name("VantroEngine.RecyclingList").Base<ScrollView>();
    type.Field("cellTemplate", &RecyclingList::cellTemplate);
    // Reads as the source in effect, the object's own included, while writing sets just the field.
    type.Property("dataSource", &RecyclingList::Source,
                  [](RecyclingList& self, ListDataSource* source) { self.dataSource = source; })
        .Stored();
    type.Field("lanes", &RecyclingList::lanes);
    type.Field("spacing", &RecyclingList::spacing);
    type.Field("padding", &RecyclingList::padding);
    type.Property("totalCount", &RecyclingList::TotalCount, &RecyclingList::SetTotalCount).Stored();
    type.Method("RefreshCells", &RecyclingList::RefreshCells);
    type.Method("RefillCells", &RecyclingList::RefillCells).Defaults(0);
    type.Method("NotifySelect", &RecyclingList::NotifySelect);
    type.Method("CellOf", &RecyclingList::CellOf);
}

void RecyclingList::SetTotalCount(int count) {
    const bool shrinks = count < totalCount_;
    totalCount_ = std::max(count, 0);
    stale_ = true;
    // A shorter list may leave the view beyond its new end. The qualified call runs the base's
    // step alone; the cells wait for the next `UpdateCells`.
    if (shrinks) ScrollView::Rebuild(CanvasUpdate::PostLayout);
}

void RecyclingList::RefreshCells() {
    stale_ = true;
    UpdateCells();
}

void RecyclingList::RefillCells(int firstIndex) {
    if (!content) return;
    const ListGeometry geometry = Geometry();
    originLine_ = std::clamp(firstIndex / geometry.lanes, 0, geometry.LineCount());
    StopMovement();
    ShiftContent(ContentRange().Clamp({}) - content->AnchoredPosition());
    RefreshCells();
}

void RecyclingList::NotifySelect(int index) {
    // Loops over a copy, because a source may refill or scroll the list from its callback and so
    // change `cells_`.
    for (const auto& [item, cell] : std::map(cells_)) {
        if (cell && Source()) Source()->NotifySelect(*cell, index);
    }
}

RectTransform* RecyclingList::CellOf(int index) const {
    const auto found = cells_.find(index);
    return found == cells_.end() ? nullptr : found->second.Get();
}

void RecyclingList::OnInitializePotentialDrag(PointerEventData& event) {
    if (std::abs(velocity[Axis()]) > fastestPick) event.pointerClick = nullptr;
    ScrollView::OnInitializePotentialDrag(event);
}

void RecyclingList::OnEndDrag(PointerEventData& event) {
    ScrollView::OnEndDrag(event);
    if (event.button == InputButton::Left && Source()) Source()->OnDragEnd();
}

void RecyclingList::Rebuild(CanvasUpdate stage) {
    ScrollView::Rebuild(stage);
    if (stage == CanvasUpdate::PostLayout) UpdateCells();
}

ScrollRange RecyclingList::ContentRange() const {
    const ListGeometry geometry = Geometry();
    const double origin = originLine_ * geometry.pitch;
    const Vector2 atStart = Forward() * static_cast<float>(origin);
    const Vector2 atEnd = Forward() * static_cast<float>(origin - geometry.LongestScroll());
    return {glm::min(atStart, atEnd), glm::max(atStart, atEnd)};
}

void RecyclingList::Awake() {
    if (!content) return;
    // A copy of a running list comes with cells that it knows nothing of.
    for (Transform* child : std::vector(content->Children())) {
        // The template may lie inside the content and has to survive.
        if (&child->GetGameObject() != cellTemplate) Destroy(&child->GetGameObject());
    }
}

void RecyclingList::LateUpdate() {
    ScrollView::LateUpdate();
    UpdateCells();
}

Vector2 RecyclingList::CellSize() const {
    const RectTransform* rect = cellTemplate ? AsRect(&cellTemplate->GetTransform()) : nullptr;
    return rect ? rect->GetRect().Size() : Vector2(0);
}

ListGeometry RecyclingList::Geometry() const {
    // Lanes and pitch are divisors later on, so both are kept at 1 or more, even for cells of no
    // size or a negative spacing. `fmax` also turns a NaN pitch into 1.
    return {.itemCount = totalCount_,
            .lanes = std::clamp(lanes, 1, mostCells),
            .cellLength = CellSize()[Axis()],
            .pitch = std::fmax((CellSize() + spacing)[Axis()], 1),
            .padding = padding,
            .viewLength = ViewRect().GetRect().Size()[Axis()]};
}

ListDataSource* RecyclingList::Source() const {
    return dataSource ? dataSource.Get() : GetGameObject().GetComponent<ListDataSource>();
}

// The cells' and the source's callbacks may do anything: change the list, which then follows in the next frame, or
// destroy it.
void RecyclingList::UpdateCells() {
    // `updating_` stops a callback that calls `RefreshCells` from starting a second pass inside
    // this one.
    if (updating_ || !IsActiveAndEnabled() || !content || !cellTemplate) return;
    if (content->IsChildOf(cellTemplate->GetTransform())) {
        // Dropped before the throw, so that later passes return at the check above and do not
        // throw again.
        cellTemplate = nullptr;
        throw Error("The cell template of \"{}\" holds the list's own content", Name());
    }
    updating_ = true;
    const ScopeGuard done([this] { updating_ = false; });

    const ListGeometry geometry = Geometry();
    const double scroll = originLine_ * geometry.pitch - glm::dot(content->AnchoredPosition(), Forward());
    PlaceContent(geometry.FirstLineInView(scroll), geometry);

    const int first = geometry.FirstItemOf(originLine_);
    const int end =
        first + std::clamp(geometry.FirstItemOf(geometry.FirstLineBeyondView(scroll)) - first, 0, mostCells);
    KeepOnly(first, end);
    // Cleared before the callbacks, so that one which changes the list leaves the flag set for the
    // next pass.
    const bool refill = std::exchange(stale_, false);
    // The count, the content and the template are read anew each round, since a callback may have
    // changed them.
    for (int index = first; index < std::min(end, totalCount_) && IsAlive() && content && cellTemplate; ++index) {
        Ref<RectTransform>& cell = cells_[index];
        const bool isNew = !cell;
        if (isNew) cell = &TakeCell();
        // Cells that stay are placed again too, because their position counts from the origin
        // line.
        if (cell) Place(*cell, index, geometry);
        if (cell && IsAlive() && Source() && (isNew || refill)) Guarded([&] { Source()->ProvideData(*cell, index); });
    }
    // Comes last, so that a cell which leaves and is taken again in one pass is neither moved away
    // nor switched off.
    PutSparesAway();
}

void RecyclingList::PlaceContent(int originLine, const ListGeometry& geometry) {
    vertical = !horizontal;
    // Stretched over its parent, the content keeps that size however many items there are.
    content->SetAnchorMin({0, 0});
    content->SetAnchorMax({1, 1});
    content->SetSizeDelta({0, 0});
    // The shift makes up for the lines that the origin skips, so nothing in view seems to move. It
    // and `originLine_` must change together.
    ShiftContent(Forward() * static_cast<float>((originLine - originLine_) * geometry.pitch));
    originLine_ = originLine;
}

void RecyclingList::KeepOnly(int first, int end) {
    std::erase_if(cells_, [&](const auto& entry) {
        const bool leaves = entry.first < first || entry.first >= end;
        if (leaves) spares_.push_back(entry.second);
        return leaves;
    });
}

RectTransform& RecyclingList::TakeCell() {
    // Drops spares that are gone, so that `back()` below is a cell that can be used.
    std::erase(spares_, nullptr);
    if (spares_.empty()) spares_.emplace_back(&Instantiate(*cellTemplate, content).GetOrAddComponent<RectTransform>());
    RectTransform& cell = *spares_.back();
    spares_.pop_back();
    if (cell.Parent() != content) cell.SetParent(content, false);
    cell.GetGameObject().SetActive(true);
    return cell;
}

void RecyclingList::Place(RectTransform& cell, int index, const ListGeometry& geometry) const {
    const Vector2 size = CellSize();
    const int line = index / geometry.lanes - originLine_;
    const auto along = static_cast<float>(geometry.padding + line * geometry.pitch + geometry.cellLength / 2);
    // Centres the lanes round 0: three give -1, 0 and 1, two give -0.5 and 0.5.
    const float lane = static_cast<float>(index % geometry.lanes) - static_cast<float>(geometry.lanes - 1) / 2;
    const Vector2 sideways = horizontal ? Vector2(0, -1) : Vector2(1, 0);
    const Vector2 centre = Forward() * along + sideways * lane * (size + spacing);

    // The middle of the edge where the list starts: (0, 0.5) at the left for a horizontal list,
    // (0.5, 1) at the top for a vertical one.
    const Vector2 startEdge = 0.5f - Forward() / 2.0f;
    cell.SetAnchorMin(startEdge);
    cell.SetAnchorMax(startEdge);
    cell.SetSizeDelta(size);
    // `centre` is the cell's middle, but the position is that of its pivot; a pivot of 0 moves it
    // back by half the size.
    cell.SetAnchoredPosition(centre + size * (cell.Pivot() - 0.5f));
}

// Out of the content, so that its children are the cells in view.
void RecyclingList::PutSparesAway() {
    for (const Ref<RectTransform>& spare : spares_) {
        if (spare && IsAlive() && spare->Parent() != &GetTransform()) spare->SetParent(&GetTransform(), false);
        if (spare && spare->GetGameObject().IsActiveSelf()) spare->GetGameObject().SetActive(false);
    }
}

}  // namespace vantro
