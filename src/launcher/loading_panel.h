// Marks the overlay that is shown while something loads.
#pragma once

#include "engine/scene/singleton.h"

namespace vantro {

class LoadingPanel : public Component {
public:
    static void Describe(Description<LoadingPanel>& type) { type.Name("LoadingPanel").Base<Component>().Native(); }

    // The one that woke last; null once that is destroyed.
    static LoadingPanel* Instance() { return Singleton<LoadingPanel>::Current(); }

protected:
    void Awake() override { Singleton<LoadingPanel>::Current() = this; }
};

}  // namespace vantro
