/*
 * Replaces the slime shown, either at once through Load or as a guarded task through Begin. The
 * task sets the in-progress flag, has the finalizers close their activities, waits if one was
 * running, resets graphics, bowl and camera, and then loads the element or, failing that, the
 * default slime. End clears the flag and tells the listeners, however the task finishes.
 */
#include "slime/collection/slime_change.h"

#include "core/util/text_codes.h"
#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/io/preferences.h"
#include "slime/hosts/slimer.h"
#include "slime/records/slime_storage.h"

namespace vantro {
namespace {

constexpr char chosenKey[] = "slimeName";
constexpr int windDownFrames = 3;
constexpr size_t derivedUuidLength = 8;

// From its name, so that it is the same on every load.
void GiveIdentity(SlimeElementData& slime) {
    LogWarning("SlimeUUID is Null");
    slime.slimeUUID = GetHashStr(slime.elementName).substr(0, derivedUuidLength);
    LogInfo("Empty slimeUUID. Generated: {}", slime.slimeUUID);
}

}  // namespace

std::string SlimeChange::LastChosenName() {
    return Service<Preferences>().GetString(chosenKey, SlimeTables::defaultName);
}

void SlimeChange::Load(CreateElement& element) {
    // With this empty, a later SaveAsNewSlime makes a new identity instead of reusing that of a
    // slime made earlier.
    slime_.creation.madeUuid.clear();
    const std::string name = element.elementData.elementName;
    const Ref<CreateElement> previous = std::exchange(slime_.createElement, &element);
    try {
        // A missing record becomes an Error, so that it takes the same way out as a damaged one:
        // the previous element is put back.
        if (!SlimeStorage::Load(name, slime_)) throw Error("There is no saved slime \"{}\"", name);
    } catch (const Error&) {
        slime_.createElement = previous;
        throw;
    }
    if (slime_.SlimeUUID().empty()) GiveIdentity(element.elementData);
    if (slime_.audioSlimeStart) slime_.audioSlimeStart->Play();
    UnloadUnusedAssets();
}

void SlimeChange::Begin(CreateElement& element) {
    if (isChangeInProgress_) throw Error("slime change already in progress");
    slime_.StartTask(Run(&element));
}

Task SlimeChange::WaitUntilOver(Ref<Slimer> slime) {
    while (slime && slime->IsChangeInProgress()) co_await NextFrame();
}

Task SlimeChange::Run(Ref<CreateElement> element) {
    isChangeInProgress_ = true;
    // Set up before any step that can raise, so that a failed change still hides the busy panel
    // and does not block the next Begin.
    const ScopeGuard end([this] { End(); });
    slime_.BusyPanelShow();
    const int frames = FinalizeActivities() ? windDownFrames : 0;
    for (int i = 0; i < frames; ++i) co_await NextFrame();

    slime_.EnableSlimeGraphics();
    if (slime_.Bowl) slime_.Bowl->SetActive(false);
    slime_.ResetCameraSize();  // Decorations are scattered over what the camera shows.
    // The name stored is that of the element really loaded: when the fallback was used, it is the
    // default's and not the one asked for.
    Service<Preferences>().SetString(chosenKey, LoadOrFallBack(*element).Name());
    slime_.InitPlayMode();
}

bool SlimeChange::FinalizeActivities() const {
    bool wasRunning = false;
    // The loop runs over a copy, so a finalizer may add another meanwhile. The |= does not
    // short-circuit: the finalizers after one that returned true are still called.
    for (const ActivityFinalizer& finalize : std::vector(activityFinalizers_)) wasRunning |= finalize();
    return wasRunning;
}

CreateElement& SlimeChange::LoadOrFallBack(CreateElement& element) {
    try {
        Load(element);
        return element;
    } catch (const Error&) {
        LogWarning("Unable to load slime: {}. Loading default...", element.Name());
        // The default has nothing further to fall back on, so its failure goes to the caller.
        if (element.Name() == SlimeTables::defaultName) throw;
    }
    CreateElement& fallback = slime_.SlimeNameToElement(SlimeTables::defaultName);
    Load(fallback);
    return fallback;
}

void SlimeChange::End() {
    slime_.BusyPanelHide();
    // Cleared before the event is raised, so that a listener can begin the next change.
    isChangeInProgress_ = false;
    slime_.OnChangeSlimeOver.Raise();
}

}  // namespace vantro
