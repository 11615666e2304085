// What a recycling list asks to fill its cells, and tells of selections and drags.
#pragma once

#include "engine/scene/game_object.h"

namespace vantro {

class ListDataSource : public Component {
public:
    static void Describe(Description<ListDataSource>& type);

    // The cell is active, and may have shown another item before. Items count from 0.
    virtual void ProvideData(Transform& /*cell*/, int /*index*/) {}
    // For each cell in view, whichever item it shows.
    virtual void NotifySelect(Transform& /*cell*/, int /*selectedIndex*/) {}
    virtual void OnDragEnd() {}
};

}  // namespace vantro
