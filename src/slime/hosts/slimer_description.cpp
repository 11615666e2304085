// What scene files can set on `Slimer`, and what buttons and scripts can call by name.
#include "engine/assets/resources.h"
#include "slime/collection/slime_saves.h"
#include "slime/creation/steps.h"
#include "slime/hosts/slimer.h"

namespace vantro {

// Callers depend on the strings, not on the C++ names: a member can be renamed freely, but a
// changed string breaks the scenes and scripts that use it.
void Slimer::Describe(Description<Slimer>& type) {
    type.Name("Slimer").Base<SlimeHost>().Native();
    type.Field("BusyPanel", &Slimer::BusyPanel);
    type.Field("Bowl", &Slimer::Bowl);
    type.Event("OnStirProgress", &Slimer::OnStirProgress);
    type.Event("OnChangeSlimeOver", &Slimer::OnChangeSlimeOver);
    type.Method("OnSquishChange", &Slimer::OnSquishChange);
    // The lambda lets a free function be called as a method of the slime, which it ignores.
    type.Method("UnloadUnusedAssetsResources", [](Slimer&) { UnloadUnusedAssets(); });
    DescribeCollection(type);
    DescribeCreation(type);
}

void Slimer::DescribeCollection(Description<Slimer>& type) {
    // The list is optional, so a call without one is accepted too and is handed on to the tables
    // as it is.
    type.Method("SetSlimeList", [](Slimer& self, const std::optional<SlimeTables::Elements>& elements, int listType) {
        self.tables_.Set(elements, listType);
    });
    type.Method("CreateSlimeList", [](Slimer& self) { self.tables_.RefillFromHomePanel(); });
    type.Method("SlimeUuidExists", [](Slimer& self, const std::optional<std::string>& uuid) {
        // A call without a uuid answers false, and the check must come before the dereference.
        return uuid && self.SlimeUuidExists(*uuid);
    });
    // `Overload` picks one of the functions that share a C++ name. Both go under one string, so a
    // caller can give either a slime's name or its element.
    type.Method("OnChangeSlime", Overload<void(std::string_view)>(&Slimer::OnChangeSlime));
    type.Method("OnChangeSlime", Overload<void(CreateElement&)>(&Slimer::OnChangeSlime));
    // A second name for the guarded change, with the same effect as `OnChangeSlime` on an element.
    type.Method("OnBeforeChangeSlime", Overload<void(CreateElement&)>(&Slimer::OnChangeSlime));
    type.Method("ChangeSlime", Overload<void(std::string_view)>(&Slimer::ChangeSlime));
    type.Method("ChangeSlime", Overload<void(CreateElement&)>(&Slimer::ChangeSlime));
    type.Method("InitPlayMode", &Slimer::InitPlayMode);
    type.Method("BusyPanelShow", &Slimer::BusyPanelShow);
    type.Method("BusyPanelHide", &Slimer::BusyPanelHide);
    type.Method("SavePersistent4SlimeDataAndIcon", &Slimer::SavePersistent4SlimeDataAndIcon);
    // What is deleted is the element passed in, not the slime that the call is made on.
    type.Method("OnDeleteOk", [](Slimer&, CreateElement& slime) { DeleteUserSlime(slime.elementData); });
    type.Method("OnSave", [](Slimer& self) { SaveIntoPackage(self); });
    type.Method("SaveAsNewSlime", [](Slimer& self, const std::string& label) { SaveAsNewSlime(self, label); });
}

void Slimer::DescribeCreation(Description<Slimer>& type) {
    // The creation calls work on this slime's one `creation`, so what a step leaves there is
    // present for the next.
    type.Method("OnCreateStart", [](Slimer& self) { self.creation.Start(); });
    type.Method("OnCreateProto",
                [](Slimer& self, CreateElement& base, float duration) { self.creation.StirBase(base, duration); });
    // The colour is a pointer and may be null, while the base and the decoration set are
    // references and must exist.
    type.Method("OnCreateColor",
                [](Slimer& self, CreateElement* color, float duration) { self.creation.StirColor(color, duration); });
    type.Method("CreateColorSelectNone", [](Slimer& self) { self.creation.SelectNoColor(); });
    type.Method("OnCreateChildren", [](Slimer& self, CreateElement& set) { self.creation.StirDecorations(set); });
    type.Method("OnCreateDone", [](Slimer& self) { self.creation.Finish(); });
    type.Method("OnCreateCancel", [](Slimer& self) { self.creation.Cancel(); });
    // Started here, because a call by name drops what it returns.
    type.Method("ProtoStepWater", [](Slimer& self) { self.StartTask(ProtoStepWater(self)); });
}

}  // namespace vantro
