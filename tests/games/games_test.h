// The home scene with a slime other than the default, and ways to see what an activity did to it.
#pragma once

#include <string>
#include <vector>

#include "core/util/hierarchy.h"
#include "core/util/storage_paths.h"
#include "engine/base/digest.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/scene/messages.h"
#include "engine/ui/graphic/graphic.h"
#include "engine/ui/text/text.h"
#include "slime/records/slime_data.h"
#include "support/home_test.h"
#include "support/scene_queries.h"

namespace vantro {

class GamesTest : public HomeTest {
protected:
    void SetUp() override {
        Open("home");
        Press("galaxy");
        before_ = SlimeState();
        TakeLog();
    }

    // The player's slime is as it was, and the home screen is back.
    void ExpectHome() {
        Settle();
        EXPECT_EQ(SlimeState(), before_);
        EXPECT_EQ(SlimeChange::LastChosenName(), "galaxy");
        EXPECT_TRUE(IsShown("MakeButton"));
        EXPECT_FALSE(IsShown("Bowl"));
    }

    // A change that no button of the activity asks for.
    void ChangeSlimeFromOutside() { app->Send("/Slime", "OnChangeSlime", "galaxy"); }

    // The analytics events since the last call: "GuessDone {guessStatus: wrong}".
    std::vector<std::string> TakeEvents() {
        constexpr std::string_view prefix = "Analytics event ";
        std::vector<std::string> events;
        for (const std::string& line : TakeLog()) {
            if (line.starts_with(prefix)) events.push_back(line.substr(prefix.size()));
        }
        return events;
    }

    static void ExpectPaintable() {
        EXPECT_EQ(Slime().relativeMovementConstraint, 0.04f);
        EXPECT_FALSE(Slime().isFixedDuringSwipe);
    }

    // In place of an activity's slime, in this test's folder.
    static void ReplaceRecord(const std::string& name, std::string_view json) {
        WriteTextFile(GetPersistentDataPath4SlimeJson(name), json);
    }

    static Bitmap SlimePicture() { return Slime().GetRenderer()->SharedMaterial()->MainTexture()->Snapshot(); }

    // Active or not.
    template <class T>
    static T& Part(std::string_view name) {
        return Ref(FindDeepChild(Service<Scene>().Require("Canvas"), name))->template RequireComponent<T>();
    }

    // Once the panel shown has settled, throws its confetti again, and checks that no piece ever covers the words that
    // it shows, its banner, labels and buttons: they look the same with the pieces as without them.
    void ExpectTheWordsReadableThroughTheConfetti(std::string_view panel) {
        const std::string path(panel);
        StepSeconds(3);
        std::vector<Rect> words;
        for (const Text* text : Service<Scene>().Require(path).GetComponentsInChildren<Text>()) {
            if (text->GetText().empty()) continue;
            // Clear of the round corners of the card beneath, past which the backdrop shows.
            const Rect line = WorldArea(*text);
            words.push_back(
                {line.x + line.height / 2, line.y + line.height / 4, line.width - line.height, line.height / 2});
        }
        ASSERT_GT(words.size(), 1u);
        const auto wordsOnScreen = [&] {
            const Bitmap screen = Screenshot();
            std::vector<Color32> pixels;
            for (const Rect& area : words) {
                for (int y = static_cast<int>(area.y); y < static_cast<int>(area.Max().y); ++y) {
                    for (int x = static_cast<int>(area.x); x < static_cast<int>(area.Max().x); ++x) {
                        pixels.push_back(screen.At(x, y));
                    }
                }
            }
            return pixels;
        };
        GameObject& confetti = Service<Scene>().Require(path + "/Confetti");
        const std::vector<Graphic*> pieces = confetti.GetComponentsInChildren<Graphic>();
        ASSERT_FALSE(pieces.empty());
        const auto showPieces = [&](bool shown) {
            for (Graphic* piece : pieces) piece->SetEnabled(shown);
        };
        confetti.SetActive(false);
        confetti.SetActive(true);
        for (int frame = 0; frame < 80; frame += 4) {
            Step(4);
            const std::vector<Color32> withPieces = wordsOnScreen();
            showPieces(false);
            const std::vector<Color32> withoutPieces = wordsOnScreen();
            showPieces(true);
            ASSERT_TRUE(withPieces == withoutPieces) << panel << " at frame " << frame;
        }
    }

    const Vector2 middle{135, 240};

private:
    static std::string SlimeState() {
        SlimeData record(Slime());
        // Their levels change as the slime is played with.
        record.audioMove = record.audioStart = record.audioStop = nullptr;
        const Bytes picture = EncodePng(SlimePicture());
        return fmt::format("{} {} {} {} {}", Slime().SlimeName(), Slime().MainCamera->orthographicSize,
                           Slime().children.size(), Md5Hex(picture), ToJsonText(record));
    }

    std::string before_;
};

}  // namespace vantro
