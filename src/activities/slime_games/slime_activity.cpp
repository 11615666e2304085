/*
 * Works the panel that `MainPanel` refers to: while that is null, showing or hiding it does
 * nothing, but asking for one of its parts raises an error.
 */
#include "activities/slime_games/slime_activity.h"

#include "core/util/hierarchy.h"
#include "engine/scene/scene.h"

namespace vantro {

void SlimeActivity::TakePanel(std::string_view name) {
    GameObject* canvas = Service<Scene>().Find("Canvas");
    MainPanel = canvas ? FindDeepChild(*canvas, name) : nullptr;
    ShowPanel(false);
}

void SlimeActivity::ShowPanel(bool shown) const {
    if (MainPanel) MainPanel->SetActive(shown);
}

GameObject& SlimeActivity::Part(std::string_view name) const {
    GameObject* part = MainPanel ? FindDeepChild(*MainPanel, name) : nullptr;
    if (!part) throw Error("The panel of {} has no \"{}\"", GetType().ShortName(), name);
    return *part;
}

void SlimeActivity::ReturnToChosenSlime() const {
    Slimer& slimer = GetSlimer();
    // Leaving an activity must not replace a change that is already bringing in another slime.
    if (slimer.IsChangeInProgress()) return;
    slimer.OnChangeSlime(SlimeChange::LastChosenName());
}

}  // namespace vantro
