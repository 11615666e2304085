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
#include "slime/records/slime_data.h"
#include "support/home_test.h"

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
