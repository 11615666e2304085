// The data source of a recycling list that a script controls. The bound table's "OnFillGridItem" and "OnSelectItem"
// get the item's index and the instance of the cell's own script; its "OnDragEnd" gets nothing.
#pragma once

#include <string_view>
#include <utility>

#include "engine/ui/scroll/list_data_source.h"

namespace vantro {

class LoopScrollRectLuaProvider : public ListDataSource {
public:
    static void Describe(Description<LoopScrollRectLuaProvider>& type);

    // Null unbinds.
    void BindLua(Table lua) { bindedLua_ = std::move(lua); }

    void ProvideData(Transform& cell, int index) override { CallForCell("OnFillGridItem", index, cell); }
    void NotifySelect(Transform& cell, int selectedIndex) override { CallForCell("OnSelectItem", selectedIndex, cell); }
    void OnDragEnd() override;

private:
    void CallForCell(std::string_view function, int index, const Transform& cell) const;

    Table bindedLua_;
};

}  // namespace vantro
