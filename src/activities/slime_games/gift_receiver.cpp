#include "activities/slime_games/gift_receiver.h"

#include "core/services/analytics_utils.h"
#include "core/util/hierarchy.h"
#include "core/util/local_files.h"
#include "core/util/storage_paths.h"
#include "core/util/text_codes.h"
#include "engine/base/log.h"
#include "engine/io/file_error.h"
#include "engine/ui/graphic/image.h"
#include "engine/ui/graphic/raw_image.h"
#include "engine/ui/text/fit_on_one_line.h"
#include "engine/ui/text/text.h"
#include "slime/collection/slime_catalogue.h"
#include "slime/collection/slime_saves.h"
#include "slime/records/slime_names.h"
#include "slime/records/slime_storage.h"

namespace vantro {
namespace {

// The card's label starts at the size that the panel gives it, and shrinks to about two thirds of that at most.
constexpr int largestLabelSize = 52, smallestLabelSize = 36;

// What the player is told; the notice's script puts it into their language.
constexpr char cannotOpen[] = "This gift could not be opened";

// A gift that was whole but could not be kept, for a reason that the player can mend; empty for any other.
std::string WhyNotKept(const std::exception& failure) {
    switch (WriteProblemOf(failure)) {
        case WriteProblem::NoRoom:
            return "There is no room to keep this gift";
        case WriteProblem::CannotWrite:
            return "The toy's folder cannot be written";
        case WriteProblem::Other:
            break;
    }
    return "";
}

}  // namespace

void GiftReceiver::Describe(Description<GiftReceiver>& type) {
    type.Name("GiftReceiver").Base<Component>().Native();
    type.Field("MakePanel", &GiftReceiver::MakePanel);
    type.Field("ErrorNotice", &GiftReceiver::ErrorNotice);
    type.Method("Init", &GiftReceiver::Init);
    type.Method("OnOpenGiftClick", &GiftReceiver::OnOpenGiftClick);
    type.Method("OnClose", &GiftReceiver::OnClose);
}

GiftReceiver* GiftReceiver::Ready() {
    const Slimer* slimer = Slimer::Instance();
    if (!slimer || !slimer->createElement || slimer->IsChangeInProgress()) return nullptr;
    auto* receiver = slimer->GetGameObject().GetComponent<GiftReceiver>();
    // A gift on screen, wrapped or opened, is done with first.
    if (!receiver || receiver->isActive_ || receiver->import_.IsRunning()) return nullptr;
    return receiver->MakePanel && receiver->MakePanel->IsActiveSelf() ? nullptr : receiver;
}

void GiftReceiver::Init(std::string_view link) {
    try {
        const std::optional<GiftLink> gift = GiftLink::Parse(link);
        if (!gift) return;
        link_ = *gift;
        Wrap("Box", link_.boxColor);
        Wrap("Ribbon", link_.ribbonColor);
    } catch (const Error& error) {
        return ReportError(error.what(), cannotOpen);
    }
    ShowPart("LoadingPanel", false);
    ShowPart("OpenBoxPanel", false);
    ShowPart("DialogPanel", true);
    isActive_ = true;
    ShowPanel(true);
}

void GiftReceiver::Wrap(std::string_view wrapping, const Color& color) const {
    for (const char* half : {"Top", "Bottom"}) {
        const std::string name = fmt::format("{}Image{}", wrapping, half);
        for (const Transform* piece : FindDeepChildren(MainPanel->GetTransform(), name)) {
            piece->GetGameObject().RequireComponent<Image>().SetColor(color);
        }
    }
}

void GiftReceiver::OnOpenGiftClick() {
    if (isActive_ && !import_.IsRunning()) import_ = StartTask(LoadGiftCR());
}

void GiftReceiver::OnClose() {
    OnFinalize();
    // Under the box there may be an activity's slime, which is not the one to go back to.
    ReturnToChosenSlime();
}

bool GiftReceiver::OnFinalize() {
    ShowPanel(false);
    return std::exchange(isActive_, false);
}

Task GiftReceiver::LoadGiftCR() {
    GetSlimer().DisableMainUI();
    ShowPart("LoadingPanel", true);
    co_await NextFrame();
    co_await NextFrame();
    if (!isActive_) co_return;

    std::string error = "General Error";
    std::string told = cannotOpen;
    const ScopeGuard end([&] {
        if (error.empty() || !IsOnStage()) return;
        ReportError(error, told);
        OnFinalize();
    });
    try {
        co_await Unwrap(error);
    } catch (const Error& failure) {
        LogError(failure.what());
        if (std::string reason = WhyNotKept(failure); !reason.empty()) error = told = std::move(reason);
    }
}

// `error` is what a failure would be reported as. It is emptied once the player has the slime.
Task GiftReceiver::Unwrap(std::string& error) {
    const Ref<Slimer> slimer = &GetSlimer();
    Import();
    if (slimer->SlimeUUID().empty()) {
        error = "Missing slime UUID";
        throw Error(error);
    }
    RequireSlimeUuid(slimer->SlimeUUID());

    if (CreateElement* known = slimer->GetSlimeUIFromUuid(slimer->SlimeUUID())) {
        slimer->InitPlayMode();
        slimer->OnChangeSlime(*known);
        AnalyticsUtils::AnalyticsEvent("GiftRecieveAgain");
        OnFinalize();
        error.clear();
        co_return;
    }

    co_await NextFrame();
    Keep();
    ShowContents();
    error.clear();

    // The change to the new slime has just closed the panel.
    ShowPanel(true);
    isActive_ = true;
    co_await slimer->WaitForChangeSlime();
    co_await NextFrame();
    ShowPart("OpenBoxPanel", true);
    AnalyticsUtils::AnalyticsEvent("GiftRecieve");
}

// Into an element of its own: applying a record writes its identity into the current element.
void GiftReceiver::Import() {
    if (!element_) element_ = &SlimeCatalogue::NewElement({});
    element_->elementData = {.elementReadName = link_.label};
    GetSlimer().createElement = element_;
    // The guess may be open under the box. Its wider view would thin out the decorations on the gift's icon.
    GetSlimer().ResetCameraSize();
    SlimeStorage::CreateSlimeFromBase64Compressed(link_.payload, GetSlimer());
}

void GiftReceiver::Keep() {
    Slimer& slimer = GetSlimer();
    if (slimer.createElement != element_ || slimer.IsChangeInProgress()) {
        throw Error("The slime was changed while the gift was being opened");
    }
    slimer.EnableSlimeGraphics();
    slimer.InitPlayMode();
    GetSaveSlimeName(false, false);
    KeepAsUserSlime(slimer);
    element_ = nullptr;
    slimer.OnChangeSlime(slimer.SlimeName());
}

void GiftReceiver::GetSaveSlimeName(bool createUUID, bool isLocal) const {
    SlimeElementData& entry = GetSlimer().createElement->elementData;
    if (createUUID) entry.slimeUUID = CreateSlimeUUID();
    entry.elementName = CreateUserFname(entry.slimeUUID, isLocal, entry.elementReadName);
}

void GiftReceiver::ShowContents() const {
    Part<RawImage>("SlimeImage").SetTexture(GetSlimeIconTexture(GetSlimer().SlimeName()));
    ShowPart("LabelBackground", !link_.label.empty());
    FitOnOneLine(Part<Text>("SlimeLabel"), link_.label, largestLabelSize, smallestLabelSize);
}

void GiftReceiver::ReportError(const std::string& error, const std::string& told) const {
    LogWarning("Error opening gift: {}", error);
    ReturnToChosenSlime();
    AnalyticsUtils::AnalyticsEvent("GiftRecieveError", {{"error", error}});
    if (!ErrorNotice) return;
    // The notice is shown anew for each gift that fails.
    ErrorNotice->SetActive(false);
    if (Transform* words = ErrorNotice->GetTransform().Find("Text")) {
        words->GetGameObject().RequireComponent<Text>().SetText(told);
    }
    ErrorNotice->SetActive(true);
}

}  // namespace vantro
