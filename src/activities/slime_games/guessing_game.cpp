/*
 * Runs a round of the guess, from the bowl to the verdict. `Init` offers two colours and puts a
 * paintable surface on the slime; a press on a colour calls `OnGuessMade`, which charges the guess
 * and hands the surface to the `GuessSlimeAnimation` routine. That routine paints frame by frame
 * until the slime is uncovered or the round is closed. `isGuessActive_` ties these together:
 * `Init` sets it, and `OnGuessFinalize` clears it, called either by `Close` or as the finalizer
 * before a guarded change.
 */
#include "activities/slime_games/guessing_game.h"

#include <utility>

#include "activities/slime_games/color_reveal.h"
#include "activities/slime_games/guess_pacing.h"
#include "core/services/analytics_utils.h"
#include "core/services/app_timer.h"
#include "core/util/hierarchy.h"
#include "core/util/hue.h"
#include "engine/assets/resources.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphic/image.h"
#include "engine/ui/text/text.h"
#include "slime/creation/stirring.h"

namespace vantro {
namespace {

constexpr int cutOutQueue = 2450;
constexpr float zoomOut = 2;  // Far enough to see the whole bowl.

// Any colour but the correct one and its two neighbours on the wheel, which would be hard to tell from it.
int DrawDecoy(int correct, int count) {
    // The upper bound is excluded, so there are as many draws as colours left once three are ruled
    // out.
    const int drawn = Service<Random>().Range(0, count - 3);
    // The wheel closes on itself: of 6 colours, number 5 has 4 and 0 for neighbours, so draws 0 to
    // 2 become 1 to 3.
    if (correct == count - 1) return drawn + 1;
    if (correct == 0) return drawn + 2;
    // Draws below the three forbidden colours stand, and the rest jump over them: with 6 colours
    // and 3 correct, draws 0, 1 and 2 give 0, 1 and 5.
    return drawn >= correct - 1 ? drawn + 3 : drawn;
}

void ShowOption(GameObject& button, const Image& option) {
    Ref(FindDeepChild(button, "Color"))->RequireComponent<Image>().SetColor(option.GetColor());
    Ref(FindDeepChild(button, "Text"))->RequireComponent<Text>().SetText(option.Name());
}

// What keeps the slime from being uncovered; null when nothing does.
const char* FaultOfSurface(const Renderer* renderer) {
    // A list of one can still hold an empty slot, which is why the material itself is tested again
    // below.
    if (!renderer || renderer->sharedMaterials.size() != 1) return "Expected material count is 1";
    const Texture* texture = renderer->SharedMaterial() ? renderer->SharedMaterial()->MainTexture() : nullptr;
    if (!texture) return "Missing texture";
    const bool fits = texture->Width() == SlimePainting::sourceSide && texture->Height() == SlimePainting::sourceSide;
    return fits ? nullptr : "Expected main texture dimensions are 512x512";
}

}  // namespace

// Scripts see the pacing, which is theirs to enforce.
void GuessingGame::Describe(Description<GuessingGame>& type) {
    type.Name("GuessingGame").Base<Component>();
    // A lambda, because the field belongs to `SlimeActivity`, and a member pointer to it would be
    // of that class and not of `GuessingGame`.
    type.Field("MainPanel", [](GuessingGame& game) -> Ref<GameObject>& { return game.MainPanel; }).Native();
    type.Field("StirExamplePanel", &GuessingGame::StirExamplePanel).Native();
    type.Field("GuessColorOptions", &GuessingGame::GuessColorOptions).Native();
    type.Field("ProgressSlider", &GuessingGame::ProgressSlider).Native();
    type.Method("Init", &GuessingGame::Init).Native();
    type.Method("OnGuessMade", &GuessingGame::OnGuessMade).Native();
    type.Method("OnGuessDiscovered", &GuessingGame::OnGuessDiscovered).Native();
    type.Method("OnGuessCancel", &GuessingGame::OnGuessCancel).Native();
    type.Method("OnGuessDone", &GuessingGame::OnGuessDone).Native();
    type.Method("GetAvailableGuessCount", [](GuessingGame&) { return GuessPacing::GetAvailableGuessCount(); });
    type.Method("GetSecondsToNextGuess", [](GuessingGame&) { return GuessPacing::GetSecondsToNextGuess(); });
    type.Method("CreditGuess", [](GuessingGame&) { GuessPacing::CreditGuess(); });
}

void GuessingGame::Init() {
    // Closing a round only clears a flag that its routine reads in a later frame. If a new round
    // set the flag again before that, the old reveal would go on beside the new one.
    reveal_.Stop();
    Slimer& slimer = GetSlimer();
    guessStatus_ = "init";
    slimer.EnableSlimeGraphics();
    AppTimer::Instance().Start(TimerSection::challengeTime);
    OfferColors();
    slimer.ChangeSlime("__guess");
    // Comes after the change of slime, since it examines and repaints the renderer of the slime
    // that is now up. On a fault the round ends here, before the main UI is hidden.
    if (!PrepareSurface()) return;

    if (slimer.Bowl) slimer.Bowl->SetActive(true);
    Service<Clock>().targetFrameRate = Slimer::frameRate;
    isGuessActive_ = true;
    slimer.DisableMainUI();
    // Reckoned from the initial size and not the current one, so that repeated rounds do not zoom
    // out farther and farther.
    slimer.MainCamera->orthographicSize = zoomOut * slimer.initialCameraSize;

    ShowPanel(true);
    ShowPart("GuessColorStartPanel", true);
    for (const char* later : {"StirSlimePanel", "GuessCorrectPanel", "GuessWrongPanel"}) ShowPart(later, false);
    AnalyticsUtils::AnalyticsEvent("GuessStart", {{"MinutesSinceLast", GuessPacing::MinutesSinceLast()}});
}

void GuessingGame::OfferColors() {
    const int count = GuessColorOptions->ChildCount();
    // With four colours `DrawDecoy` has exactly one to choose from; with three its range would be
    // empty.
    if (count < 4) throw Error("The guess needs at least four colours, not {}", count);
    const auto option = [&](int index) {
        return Ref(&GuessColorOptions->GetChild(index).GetGameObject().RequireComponent<Image>());
    };
    const int correctIndex = Service<Random>().Range(0, count);
    const Ref<Image> correct = option(correctIndex);
    const Ref<Image> decoy = option(DrawDecoy(correctIndex, count));
    const int correctPlace = Service<Random>().Range(0, 2);

    for (const Transform* place : Part("GuessColors").GetTransform().Children()) {
        auto* button = place->GetGameObject().GetComponent<Button>();
        if (!button) continue;
        // Sibling indices count every child, with or without a button, so the two buttons must be
        // the first two children.
        const Ref<Image> shown = place->SiblingIndex() == correctPlace ? correct : decoy;
        button->interactable = true;
        // The buttons outlive the round. A handler left from an earlier one would run too, with
        // that round's colours.
        button->onClick.Clear();
        button->onClick.Add(*this, [this, correct, shown] { OnGuessMade(*correct, *shown); });
        ShowOption(place->GetGameObject(), *shown);
    }
}

// The picture's alpha cuts the square sheet down to a round blob.
bool GuessingGame::PrepareSurface() {
    Slimer& slimer = GetSlimer();
    if (const char* fault = FaultOfSurface(slimer.GetRenderer())) {
        LogError(fault);
        return false;
    }
    surface_.emplace(slimer, *RequireResource<Texture2D>("Textures/GuessTheColor"));
    // Fetched only after the painting has been made, because its constructor puts a cloned
    // material on the renderer. The settings below thus change the clone and not the slime's own
    // material.
    Material& material = *slimer.GetRenderer()->SharedMaterial();
    material.SetQueue(cutOutQueue);
    // Painting takes a point's share of the slime's bounds as its place in the picture. An offset
    // or scale carried over by the clone would shift the strokes away from the finger.
    material.SetMainTextureOffset({0, 0});
    material.SetMainTextureScale({1, 1});
    return true;
}

void GuessingGame::OnGuessMade(const Image& imageCorrect, const Image& imageGuess) {
    // The surface is there only between the opening of a round and its guess, so a second press
    // neither charges another guess nor starts another reveal.
    if (!surface_) return;
    for (Button* button : FindDeepChildren<Button>(Part("GuessColors").GetTransform())) button->interactable = false;
    Part<Image>("GuessedColor").SetColor(imageGuess.GetColor());

    const float hue = GetColorHue(imageCorrect.GetColor());
    const float guessHue = GetColorHue(imageGuess.GetColor());
    // An exact comparison works, because the correct button passes the same image twice and so
    // yields the same hue. Only the hue counts: a decoy of equal hue but another shade would be
    // correct too.
    guessStatus_ = hue == guessHue ? "correct" : "wrong";
    // Charged at the choice and not at the verdict, so leaving in the middle of the stirring does
    // not give the guess back.
    GuessPacing::ChargeGuess();
    // The routine becomes the owner of the painting, and `surface_` is left empty.
    reveal_ = StartTask(GuessSlimeAnimation(*std::exchange(surface_, std::nullopt), hue, guessHue));
}

Task GuessingGame::GuessSlimeAnimation(SlimePainting painting, float hue, float guessHue) {
    const Ref<Slimer> slimer = &GetSlimer();
    // Taken before the paintable consistency is applied, or the guard below would put back the
    // wrong one.
    const Consistency before = Consistency::Of(*slimer);
    const ScopeGuard restore([&] {
        if (!slimer) return;
        before.ApplyTo(*slimer);
        slimer->DisableFingers();
    });
    Consistency::Paintable(before.physicsSpeed).ApplyTo(*slimer);

    ShowPart("StirSlimePanel", true);
    ShowPart("GuessColorStartPanel", false);
    ProgressSlider->SetValue(0);
    StirExamplePanel->SetActive(true);

    ColorReveal reveal(*slimer, std::move(painting), hue);
    while (isGuessActive_ && !reveal.IsDone()) {
        if (reveal.Advance(*slimer)) StirExamplePanel->SetActive(false);
        // The verdict appears when the spiral begins, while the loop goes on uncovering the rest.
        if (reveal.HasSpiralJustBegun()) OnGuessDiscovered(hue, guessHue);
        ProgressSlider->SetValue(reveal.Progress());
        co_await NextFrame();
    }
}

void GuessingGame::OnGuessDiscovered(float hue, float guessHue) const {
    ShowPart("StirSlimePanel", false);
    // The same comparison as in `OnGuessMade`, so the panel agrees with the status that is sent to
    // analytics.
    ShowPart(hue == guessHue ? "GuessCorrectPanel" : "GuessWrongPanel", true);
}

void GuessingGame::Close(std::string_view event) {
    OnGuessFinalize();
    // The status is still "init" if the player leaves before choosing, and "correct" or "wrong"
    // once a guess is made, even if its reveal was cut short.
    AnalyticsUtils::AnalyticsEvent(event, {{"guessStatus", guessStatus_}});
}

// True only for the call that really ends a round. With no round open it changes nothing, so it
// may be called before any change of slime.
bool GuessingGame::OnGuessFinalize() {
    if (!isGuessActive_) return false;
    isGuessActive_ = false;
    // Drops the painting of a round that ended without a guess. A reveal under way has its own and
    // stops by the flag.
    surface_.reset();
    ShowPanel(false);
    if (GameObject* bowl = GetSlimer().Bowl) bowl->SetActive(false);
    return true;
}

}  // namespace vantro
