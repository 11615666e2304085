// What the activities have in common: each sits beside a `Slimer` and drives a panel of the canvas, whose parts it
// knows by name.
#pragma once

#include <string_view>

#include "slime/hosts/slimer.h"

namespace vantro {

class SlimeActivity : public Component {
protected:
    Slimer& GetSlimer() const { return GetGameObject().RequireComponent<Slimer>(); }

    // Makes the object of that name under "Canvas" the panel, and hides it.
    void TakePanel(std::string_view name);
    void ShowPanel(bool shown) const;

    // At any depth in the panel. A missing one raises an `Error`.
    GameObject& Part(std::string_view name) const;
    template <class T>
    T& Part(std::string_view name) const {
        return Part(name).RequireComponent<T>();
    }
    void ShowPart(std::string_view name, bool shown) const { Part(name).SetActive(shown); }

    // Has `finalize` called before every guarded change of the slime.
    template <class Activity>
    void RegisterFinalizer(bool (Activity::*finalize)()) {
        const Ref<Activity> self = static_cast<Activity*>(this);
        GetSlimer().RegisterActivityFinalization([self, finalize] { return self && (*self.*finalize)(); });
    }

    // The guarded change to the slime that the player chose last, unless a change is already on its way.
    void ReturnToChosenSlime() const;

    // False when a routine is stopped because the scene is going away: there is then nothing to put back.
    bool IsOnStage() const { return MainPanel && GetGameObject().IsActiveInHierarchy(); }

    Ref<GameObject> MainPanel;
};

}  // namespace vantro
