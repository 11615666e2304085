/*
 * Plays the app at random, as an impatient player might. `Act` picks one habit by weight, notes it
 * and carries it out as touches, input reports and frames; most gestures aim at a control that can
 * be reached at that moment. `GoHome` finds the way back to the home screen or raises an error.
 * `Trail` gives the latest notes, so that a failure shows what led to it.
 */
#include "monkey.h"

#include <algorithm>
#include <cmath>

#include "engine/base/error.h"
#include "engine/input/input.h"
#include "gift_links.h"
#include "pick.h"

namespace vantro {
namespace {

using Action = TouchReport::Action;

// Must differ from the ids the gestures count up from 0, because this finger stays down while they
// run.
constexpr int restingFingerId = 9;
constexpr int mostStirFrames = 600;
constexpr int mostStepsHome = 60;
constexpr int settleFrames = 8;
constexpr size_t trailLength = 30;

// The shelves' many cells must not crowd out the few buttons that lead on.
float AppealOf(const Control& control) {
    // Asked first, so "CloseButton" gets 0.1 and not the 4 of other buttons.
    if (control.IsWayBack()) return 0.1f;
    return control.name.ends_with("Button") ? 4 : 1;
}

}  // namespace

void Monkey::Act() {
    struct Habit {
        int weight;
        const char* name;
        void (Monkey::*act)();
    };
    // The weights add up to 341, so a tap comes in 150 of 341 acts and a restart in one.
    static constexpr Habit habits[] = {
        {150, "tap", &Monkey::TapControl},      {50, "several taps", &Monkey::TapSeveralControls},
        {15, "hammer", &Monkey::HammerControl}, {15, "stray tap", &Monkey::TapAnywhere},
        {20, "swipe", &Monkey::Swipe},          {20, "rest or lift a finger", &Monkey::RestOrLiftFinger},
        {12, "knead", &Monkey::Knead},          {12, "type", &Monkey::Type},
        {6, "shake", &Monkey::Shake},           {6, "look away", &Monkey::LookAway},
        {6, "resize", &Monkey::Resize},         {8, "wait", &Monkey::Wait},
        {14, "link", &Monkey::OpenLink},        {6, "go home", &Monkey::GoHome},
        {1, "restart", &Monkey::Restart},
    };
    if (IsShown("ProgressBar") && OneIn(random_, 2)) return StirPatiently();

    int total = 0;
    const Habit* chosen = nullptr;
    // Chooses by weight in one pass: each habit replaces the choice with a chance of its weight
    // over the total so far. "tap" is taken for certain at first, then gives way to "several taps"
    // in 50 of 200 cases, and so on. The first draw always hits, so `chosen` is never null here.
    for (const Habit& habit : habits) {
        if (random_.Range(0, total += habit.weight) < habit.weight) chosen = &habit;
    }
    // Noted before it acts, so that the trail names the habit even if it fails midway.
    Note(chosen->name);
    (this->*chosen->act)();
}

void Monkey::GoHome() {
    LiftRestingFinger();
    for (int step = 0; step < mostStepsHome; ++step) {
        // Frames pass before each look, so that windows can open or close. If no way back shows
        // yet, the next round simply waits again.
        app_.Step(settleFrames);
        if (IsReachable("MakeButton")) return app_.CheckAtRest();
        std::vector<Control> ways = ReachableControls();
        std::erase_if(ways, [](const Control& control) { return !control.IsWayBack(); });
        if (ways.empty()) continue;
        const auto way = Pick<Control>(random_, ways);
        Note("back by " + way.name);
        Tap(way.point);
    }
    throw Error("There is no way back to the home screen");
}

std::string Monkey::Trail() const {
    return fmt::format("{}", fmt::join(trail_, "\n"));
}

void Monkey::TapControl() {
    Tap(ChooseTarget());
}

// All fingers are down before any control has acted, and often they lift in one frame.
void Monkey::TapSeveralControls() {
    // Two to four fingers. Each point is kept, so that the finger lifts where it came down.
    std::vector<Vector2> points(random_.Range(2, 5));
    for (int id = 0; Vector2 & point : points) app_->Touch(id++, Action::Down, point = ChooseTarget());
    app_.Step();
    // Half of the picks are 0: then no frame passes between the lifts and they all arrive
    // together.
    const int gap = Pick<int>(random_, {0, 0, 0, 1, 2, 4});
    for (int id = 0; const Vector2& point : points) {
        app_->Touch(id++, Action::Up, point);
        app_.Step(gap);
    }
    app_.Step(random_.Range(1, 15));
}

void Monkey::HammerControl() {
    const Vector2 point = ChooseTarget();
    // The point stays the same, even if the first tap has put something else there.
    for (int taps = random_.Range(2, 5); taps > 0; --taps) Tap(point);
}

void Monkey::TapAnywhere() {
    Tap(AnyPoint());
}

// From a control it scrolls a shelf or moves a slider. It may end off the screen, or be taken away by the system.
void Monkey::Swipe() {
    const Vector2 from = OneIn(random_, 3) ? AnyPoint() : ChooseTarget();
    // The way is up to one screen long in each direction: on a width of 200, a swipe from 150 ends
    // between -50 and 350.
    const Vector2 to = from + (AnyPoint() - ScreenSize() / 2.0f) * 2.0f;
    const int frames = random_.Range(1, 15);
    for (int frame = 0; frame <= frames; ++frame) {
        // `frames` is at least 1, so the division holds, and the last move lands on `to`.
        app_->Touch(0, frame == 0 ? Action::Down : Action::Move, Lerp(from, to, 1.0f * frame / frames));
        app_.Step();
    }
    app_->Touch(0, OneIn(random_, 8) ? Action::Cancel : Action::Up, to);
    app_.Step();
}

// It stays through the gestures that follow, so its tap may come on quite another screen.
void Monkey::RestOrLiftFinger() {
    if (restingFinger_) {
        LiftRestingFinger();
    } else {
        restingFinger_ = ChooseTarget();
        // The place is remembered because the finger must later be lifted at the same point.
        app_->Touch(restingFingerId, Action::Down, *restingFinger_);
    }
    app_.Step();
}

void Monkey::Knead() {
    Stir(random_.Range(1, 6), random_.Range(5, 60), [] { return true; });
}

void Monkey::StirPatiently() {
    Note("stir");
    // Ends once the progress bar is gone, or after 600 frames if it never goes.
    Stir(random_.Range(1, 3), mostStirFrames, [] { return IsShown("ProgressBar"); });
}

void Monkey::Type() {
    Service<Input>().ReportText(Pick<std::string>(
        random_, {"Goo", " ", "\b\b\b", "\n", "史莱姆🎁", "../$@\"\\%s{}", "<b>", "\xFF\t", std::string(200, 'W')}));
    app_.Step();
}

void Monkey::Shake() {
    for (int frames = random_.Range(1, 15); frames > 0; --frames) {
        app_->Accelerate({random_.Range(-8.0f, 8.0f), random_.Range(-8.0f, 8.0f), random_.Range(-8.0f, 8.0f)});
        app_.Step();
    }
    // Back to plain gravity, or the last jolt would go on as the phone's reading.
    app_->Accelerate({0, -1, 0});
}

// The frame after a pause is as long as the pause.
void Monkey::LookAway() {
    Input& input = Service<Input>();
    input.ReportFocus(false);
    // In half the cases only the focus is lost, without a pause.
    input.ReportPause(OneIn(random_, 2));
    app_.Step(random_.Range(0, 3));
    input.ReportPause(false);
    input.ReportFocus(true);
    app_.Step(1, Pick<double>(random_, {0.5, 60, 3600}));
}

// A window may be dragged to any size on the way to one that can be played in.
void Monkey::Resize() {
    Service<Screen>() = {random_.Range(1, Pick<int>(random_, {4, 700})),
                         random_.Range(1, Pick<int>(random_, {4, 700}))};
    app_.Step(random_.Range(0, 4));
    // Ends on a size that can be played in. On a window a few pixels wide, hardly a control could
    // be reached afterwards.
    Service<Screen>() = Pick<Screen>(random_, {{270, 480}, {180, 400}, {384, 512}, {480, 270}, {300, 300}});
    app_.Step();
}

void Monkey::Wait() {
    app_.Step(random_.Range(1, 40));
}

void Monkey::OpenLink() {
    app_->OpenLink(OneIn(random_, 3) ? FaultyGiftLink(random_) : SoundGiftLink(random_));
    app_.Step(random_.Range(0, 3));
}

void Monkey::Restart() {
    // Forgotten without a lift: the restarted app never saw this finger come down.
    restingFinger_.reset();
    app_.Restart(std::chrono::minutes(random_.Range(0, 600)), OneIn(random_, 4) ? SoundGiftLink(random_) : "");
}

Vector2 Monkey::ChooseTarget() {
    const std::vector<Control> controls = ReachableControls();
    const Control* chosen = nullptr;
    float total = 0;
    for (const Control& control : controls) {
        // Controls tapped often lose appeal: a button of weight 4 counts 2 after three taps and 1
        // after fifteen. Taps are counted by name, so cells that share a name tire together.
        const float weight = AppealOf(control) / std::sqrt(1.0f + taps_[control.name]);
        // The same choice in one pass as in `Act`. It comes out empty only when no control can be
        // reached, and then any point will do.
        if (random_.Range(0.0f, total += weight) <= weight) chosen = &control;
    }
    if (!chosen) return AnyPoint();
    ++taps_[chosen->name];
    Note("  at " + chosen->name);
    return chosen->point;
}

Vector2 Monkey::AnyPoint() {
    return ScreenSize() * Vector2{random_.Fraction(), random_.Fraction()};
}

Vector2 Monkey::ScreenSize() const {
    return {Service<Screen>().width, Service<Screen>().height};
}

void Monkey::Tap(Vector2 point) {
    app_->Touch(0, Action::Down, point);
    // May be no frame at all, so that a finger comes down and lifts within the same one.
    app_.Step(random_.Range(0, 3));
    app_->Touch(0, Action::Up, point);
    app_.Step(random_.Range(1, 4));
}

void Monkey::Stir(int fingers, int mostFrames, const std::function<bool()>& goesOn) {
    const Vector2 size = ScreenSize();
    const float turn = random_.Range(0.2f, 0.6f);
    const auto touchAll = [&](Action action, int frame) {
        for (int id = 0; id < fingers; ++id) {
            const float angle = turn * frame + 2.0f * id;
            // The radius swings between 0.08 and 0.32 of the shorter side, about 22 to 86 on a
            // width of 270, so the circles round the middle stay on the screen. The fingers keep 2
            // radians apart.
            const float radius = std::min(size.x, size.y) * (0.2f + 0.12f * std::sin(0.07f * frame + id));
            app_->Touch(id, action, size / 2.0f + radius * Vector2(std::cos(angle), std::sin(angle)));
        }
        app_.Step();
    };
    // `goesOn` is asked only at every tenth frame, since it may search the scene. However the loop
    // ends, all fingers are lifted after it.
    int frame = 0;
    touchAll(Action::Down, frame);
    while (++frame < mostFrames && (frame % 10 != 0 || goesOn())) touchAll(Action::Move, frame);
    touchAll(Action::Up, frame);
}

void Monkey::LiftRestingFinger() {
    if (restingFinger_) app_->Touch(restingFingerId, Action::Up, *restingFinger_);
    // Reset in any case, so calling this without a resting finger does nothing.
    restingFinger_.reset();
}

void Monkey::Note(const std::string& text) {
    // Drops the oldest note first, so the trail keeps the latest 30, each with the frame it was
    // made in.
    if (trail_.size() == trailLength) trail_.pop_front();
    trail_.push_back(fmt::format("{:7} {}", app_.Frames(), text));
}

}  // namespace vantro
