// The app under a soak. It runs the frames, and raises an `Error` as soon as something that must always hold does not.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "app/harness.h"
#include "engine/base/clock.h"
#include "footprint.h"
#include "slime_ledger.h"

namespace vantro {

class WatchedApp {
public:
    explicit WatchedApp(Options options) : options_(std::move(options)) { Restart({}); }
    ~WatchedApp() { app_.reset(); }

    Harness* operator->() { return &*app_; }

    // Ends the run wherever it is, and starts the next one that much later. It stands at the launch screen then.
    void Restart(std::chrono::seconds later, std::string link = "");
    // At the rate that the app asks for, unless an interval is given.
    void Step(int frames = 1, double interval = 0);
    int Frames() const { return frames_; }

    bool IsInHomeScene() const;
    // Between gestures.
    void AuditSlimes();
    // With no finger down, no panel open and no change running.
    void CheckAtRest();

    // What the run has got to, and how often.
    std::map<std::string, int> Milestones() const;
    std::string Report() const;

private:
    void CheckFrame();
    void NoteScreens();
    bool ScreensFitTheSlime() const;

    Options options_;
    std::optional<Harness> app_;
    std::string uncaught_;
    int frames_ = 0;
    int starts_ = 0;
    int framesLaunching_ = 0;
    int framesBusy_ = 0;
    int framesMismatched_ = 0;
    Clock::DateTime now_{std::chrono::years(56)};  // Fixed, so that a seed gives the same run on any day.

    SlimeLedger slimes_;
    std::optional<Footprint> first_;
    Footprint latest_;
    std::set<std::string> screensShown_;
    std::map<std::string, int> screensReached_;
};

}  // namespace vantro
