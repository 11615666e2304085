/*
 * Plays the home scene through taps and circling touches. Press taps and waits for the change to
 * settle, while Circle is the shared loop behind StirUntil and Stir. Make chains them into the
 * whole flow.
 */
#include "support/home_test.h"

#include "engine/ui/text/text.h"

namespace vantro {
namespace {

constexpr int mostStirFrames = 1000;
constexpr double stirFrameTime = 1.0 / Slimer::frameRate;

}  // namespace

void HomeTest::Settle() {
    StepUntil([] { return !Slime().IsChangeInProgress(); });
    Step(2);
}

void HomeTest::Press(std::string_view object) {
    Tap(object);
    Settle();
}

void HomeTest::StirUntil(std::string_view object) {
    Circle([&](int) { return IsShown(object); });
}

void HomeTest::Stir(int frames) {
    // The touches cover frames 0 to `frames` - 1.
    Circle([&](int frame) { return frame == frames; });
}

void HomeTest::Circle(const std::function<bool(int frame)>& isDone) {
    const Vector2 size(Service<Screen>().width, Service<Screen>().height);
    Vector2 point;
    for (int frame = 0; !isDone(frame); ++frame) {
        // The condition is checked before this limit, so Stir(1000) still ends normally and
        // Stir(1001) raises the error.
        if (frame == mostStirFrames) throw Error("Still stirring after {} frames", frame);
        // A quarter radian per frame makes a full turn in about 25 frames. On a 270 by 480 screen
        // the radius is 54, so the finger goes down at (189, 240).
        const float angle = static_cast<float>(frame) / 4;
        point = size / 2.0f + 0.2f * std::min(size.x, size.y) * Vector2(std::cos(angle), std::sin(angle));
        app->Touch(0, frame == 0 ? TouchReport::Action::Down : TouchReport::Action::Move, point);
        Step(1, stirFrameTime);
    }
    app->Touch(0, TouchReport::Action::Up, point);
    Step(2);
}

std::string HomeTest::Make(std::string_view base, std::string_view color, std::string_view decorations,
                           std::string_view label) {
    Press("MakeButton");
    Press(base);
    // Each stir lasts until the object that the next step needs is shown, so the order of these
    // calls follows the screens.
    StirUntil("Choices");
    Press(color);
    StirUntil("deco_stars");
    Press(decorations);
    StirUntil("Naming");
    TypeText(label);
    Press("SaveSlimeButton");
    return Slime().SlimeName();
}

std::string HomeTest::TextOf(std::string_view object) {
    return Service<Scene>().Require(object).RequireComponent<Text>().GetText();
}

}  // namespace vantro
