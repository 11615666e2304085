/*
 * Drives the app frame by frame and checks it after each one. `CheckFrame` gathers the screens
 * shown into `screensShown_`, which the milestones, the match of slime and panel, and the ledger's
 * leave to delete all draw on. States that may pass are counted in frames and fail only when they
 * last. `CheckAtRest` adds the stricter rules for a slime that is left alone, along with the
 * ledger and the footprint. A restart replaces the harness, while the ledger and the counts of
 * what was reached carry on.
 */
#include "watched_app.h"

#include <algorithm>

#include "core/util/storage_paths.h"
#include "engine/io/files.h"
#include "slime/hosts/slimer.h"
#include "slime/records/slime_storage.h"

namespace vantro {
namespace {

constexpr int framesPerDrawing = 250;
constexpr int mostFramesLaunching = 600;
constexpr int mostFramesBusy = 30;
constexpr int mostFramesMismatched = 6;

// Each panel with its slime.
constexpr std::pair<const char*, const char*> activities[] = {
    {"ColorizePanel", "__colorize"}, {"GuessPanel", "__guess"}, {"MonsterPanel", "__monster"}};

// By the object that appears.
constexpr std::pair<const char*, const char*> screens[] = {
    {"DonePanel", "pictures finished"},      {"GuessCorrectPanel", "guesses revealed"},
    {"GuessWrongPanel", "guesses revealed"}, {"MonsterPanel", "monsters met"},
    {"GiftErrorNotice", "gifts refused"},
};

template <class Vector>
void RequireFinite(const std::vector<Vector>& points, const char* what) {
    // Reads the vectors as one flat run of floats, so `Vector` must consist of `length()` floats
    // without padding.
    const auto* numbers = reinterpret_cast<const float*>(points.data());
    // Any NaN or infinity makes this NaN. It runs unoptimised, in every frame.
    float zero = 0;
    for (size_t i = 0, count = points.size() * Vector::length(); i < count; ++i) zero += numbers[i] * 0;
    // NaN differs from every number, 0 included, so one test after the loop finds a bad value
    // anywhere. Finite values add only 0 or -0, and both equal 0.
    if (zero != 0) throw Error("The {} of {} are not finite", what, Slimer::Instance()->SlimeName());
}

void Require(bool holds, const char* what) {
    if (!holds) throw Error("At rest with {}, expected that {}", Slimer::Instance()->SlimeName(), what);
}

}  // namespace

void WatchedApp::Restart(std::chrono::seconds later, std::string link) {
    // Read while the old app still runs. At the first start there is none, so `later` has no
    // effect and the fixed time stands.
    if (app_) now_ = Service<Clock>().UtcNow() + later;
    app_.reset();
    options_.link = std::move(link);
    // The options must come with a seed. It rises at every start, the first included: seed 1 runs
    // as 2, then as 3.
    options_.seed = *options_.seed + 1;
    // An uncaught error is only collected here; the next `CheckFrame` raises it. The text is not
    // cleared at a restart, so one logged while the old app shuts down still counts.
    app_.emplace(options_, [this](const LogEntry& entry) {
        if (entry.uncaught) uncaught_ += entry.text + '\n';
    });
    Service<Clock>().startUtc = now_;
    framesLaunching_ = 0;
    screensShown_.clear();
    ++starts_;
}

void WatchedApp::Step(int frames, double interval) {
    for (int i = 0; i < frames; ++i) {
        // Asked anew for each frame, as the app may change its rate on the way. A rate of 30 gives
        // steps of 1/30 second; 0 or less falls back on the harness's own.
        const int rate = Service<Clock>().targetFrameRate;
        const double usual = rate > 0 ? 1.0 / rate : Harness::frameTime;
        app_->Step(1, interval > 0 ? interval : usual, ++frames_ % framesPerDrawing == 0);
        CheckFrame();
    }
}

bool WatchedApp::IsInHomeScene() const {
    return app_->SceneName() == "home";
}

void WatchedApp::CheckFrame() {
    if (!uncaught_.empty()) throw Error("Uncaught: {}", uncaught_);
    if (!IsInHomeScene()) {
        // Counts all frames outside the home scene since the last restart: 600 pass, the next one
        // fails. The checks below need the home scene's `Slimer`.
        if (++framesLaunching_ > mostFramesLaunching) throw Error("The launch does not end");
        return;
    }
    const Slimer& slime = *Slimer::Instance();
    // A single idle frame sets the count back to 0, so only more than 30 busy frames in a row
    // fail.
    framesBusy_ = slime.BusyPanel->IsActiveSelf() || slime.IsChangeInProgress() ? framesBusy_ + 1 : 0;
    if (framesBusy_ > mostFramesBusy) throw Error("The slime stays busy");
    if (slime.mesh) {
        RequireFinite(slime.mesh->Vertices(), "vertices");
        RequireFinite(slime.mesh->Uvs(), "texture coordinates");
    }
    // Must come before `ScreensFitTheSlime`, which reads the set that this fills. The panel and
    // the slime need not change in the same frame, hence the few frames of grace.
    NoteScreens();
    framesMismatched_ = ScreensFitTheSlime() ? 0 : framesMismatched_ + 1;
    if (framesMismatched_ > mostFramesMismatched) {
        throw Error("{} is shown under {}", slime.SlimeName(), fmt::join(screensShown_, ", "));
    }
}

// A gift may lie over anything. Otherwise one activity at most is open, with its own slime.
bool WatchedApp::ScreensFitTheSlime() const {
    if (screensShown_.contains("GiftRecievePanel")) return true;
    const std::string name = Slimer::Instance()->SlimeName();
    if (screensShown_.contains("MakePanel")) {
        return std::ranges::none_of(activities, [&](const auto& one) { return screensShown_.contains(one.first); });
    }
    // Holds both ways: a panel without its slime is wrong, and so is a slime without its panel.
    // "__guess" under "ColorizePanel" fails at the first pair, and an ordinary slime passes only
    // with all three closed.
    return std::ranges::all_of(
        activities, [&](const auto& one) { return screensShown_.contains(one.first) == (name == one.second); });
}

void WatchedApp::NoteScreens() {
    std::set<std::string> shown;
    for (const Transform* panel : Slimer::Instance()->BusyPanel->GetTransform().Parent()->Children()) {
        if (!panel->GetGameObject().IsActiveSelf()) continue;
        shown.insert(panel->Name());
        for (const Transform* part : panel->Children()) {
            if (part->GetGameObject().IsActiveSelf()) shown.insert(part->Name());
        }
    }
    for (const auto& [object, milestone] : screens) {
        // Counts an appearance, not the frames it lasts: a panel open for 100 frames adds 1.
        if (shown.contains(object) && !screensShown_.contains(object)) ++screensReached_[milestone];
    }
    if (shown.contains("DeleteDialog")) slimes_.NoteAskedAbout(Slimer::Instance()->SlimeName());
    screensShown_ = std::move(shown);
}

void WatchedApp::AuditSlimes() {
    slimes_.Audit();
    // The audit has just forgotten who was asked about. With the dialog still open, the next frame
    // may delete the slime before `NoteScreens` runs again.
    if (screensShown_.contains("DeleteDialog")) slimes_.NoteAskedAbout(Slimer::Instance()->SlimeName());
}

void WatchedApp::CheckAtRest() {
    const Slimer& slime = *Slimer::Instance();
    const std::string name = slime.SlimeName();
    Require(name == SlimeChange::LastChosenName(), "it is the slime last chosen");
    Require(!name.starts_with("__") || FileExists(GetPersistentDataPath4SlimeJson(name)), "it is on the shelf");
    Require(slime.isPlaying && slime.GetRenderer()->IsEnabled(), "it is shown");
    Require(slime.GetTransform().Position() == Vector3(0), "it lies in the middle");
    Require(!slime.Bowl->IsActiveSelf(), "the bowl is put away");
    Require(!slime.isCreateActive, "it is not being made");
    // Raises an exception of its own if there is no record.
    const SlimeData record = SlimeStorage::GetSlimeData(name).value();
    Require(std::ssize(slime.children) <= record.childCount, "it has only its own decorations");
    Require(slime.velocityDecay == record.velocityDecay && slime.stretchFactor == record.stretchFactor &&
                slime.fingerRadius == record.fingerRadius && slime.tightnessFactor == record.tightnessFactor,
            "it feels as it was saved");

    // The audit goes first, so that the collection is checked against the current list and
    // `mostAtOnce` is up to date for the footprint.
    slimes_.Audit();
    slimes_.CheckCollection();
    latest_ = Footprint::Of();
    if (!first_) first_ = latest_;
    latest_.CheckGrowth(*first_, slimes_.mostAtOnce);
}

std::map<std::string, int> WatchedApp::Milestones() const {
    std::map<std::string, int> reached = screensReached_;
    // Adds a 0 for each milestone not reached yet and leaves the counted ones alone.
    for (const auto& [object, milestone] : screens) reached.try_emplace(milestone);
    reached.insert({{"slimes made", slimes_.made},
                    {"slimes deleted", slimes_.deleted},
                    {"gifts kept", slimes_.received},
                    {"restarts", starts_ - 1}});
    return reached;
}

std::string WatchedApp::Report() const {
    std::string report = fmt::format("{} frames", frames_);
    for (const auto& [milestone, count] : Milestones()) report += fmt::format(", {} {}", count, milestone);
    return report + fmt::format("\nFirst {}; last {}", first_.value_or(latest_).ToText(), latest_.ToText());
}

}  // namespace vantro
