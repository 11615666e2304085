// Guess the colour: a colourless slime lies in a bowl, the player picks one of two colours, and stirring shows which
// it really is. It keeps count of the guesses (see `GuessPacing`), but leaves it to the screens to make the player
// wait.
#pragma once

#include <optional>
#include <string>

#include "activities/slime_games/slime_activity.h"
#include "activities/slime_games/slime_painting.h"
#include "engine/ui/controls/slider.h"

namespace vantro {

class Image;

class GuessingGame : public SlimeActivity {
public:
    static void Describe(Description<GuessingGame>& type);

    Ref<GameObject> StirExamplePanel;
    // Its children are the colours, in the order of the colour wheel: an image each, named as the player is to read.
    Ref<Transform> GuessColorOptions;
    Ref<Slider> ProgressSlider;

    void Init();
    void OnGuessMade(const Image& imageCorrect, const Image& imageGuess);
    void OnGuessDiscovered(float hue, float guessHue) const;
    void OnGuessCancel() { Close("GuessCancel"); }
    void OnGuessDone() { Close("GuessDone"); }
    bool OnGuessFinalize();

protected:
    void Start() override { RegisterFinalizer(&GuessingGame::OnGuessFinalize); }

private:
    void OfferColors();
    bool PrepareSurface();
    Task GuessSlimeAnimation(SlimePainting painting, float hue, float guessHue);
    void Close(std::string_view event);

    bool isGuessActive_ = false;
    std::string guessStatus_ = "init";
    std::optional<SlimePainting> surface_;  // From the opening of a round to its guess.
    TaskHandle reveal_;
};

}  // namespace vantro
