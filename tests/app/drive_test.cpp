/*
 * Runs slime-drive as a child process, hands it JSON requests one to a line, and checks the JSON
 * answers, which come back one to a line in the same order. The scene, the scripts' globals and
 * the log live in that child, so the requests of one Drive call build on those before them, while
 * a second call starts anew with only the data folder carried over. Input takes effect in the next
 * step, so a test sends input, steps, and then asks what changed.
 */
#include <filesystem>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/graphics/bitmap.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "support/engine_test.h"
#include "support/process.h"
#include "support/stand_in_sdk.h"

namespace vantro {
namespace {

using Lines = std::vector<std::string>;

class DriveTest : public testing::Test {
protected:
    // One answer for each request, and nothing else.
    // `within` is a command that runs the one after it.
    Json Drive(const Lines& requests, const Lines& options = {"--scene", "sandbox", "--size", "90x160"},
               Lines within = {}) {
        Lines command = std::move(within);
        command.insert(command.end(), {BuildPath("bin/slime-drive"), "--data-dir", folder.Path()});
        command.insert(command.end(), options.begin(), options.end());
        // Each request must fit on one line. An empty request still makes a line, which is
        // answered with an error like other bad JSON.
        Process drive(command, fmt::format("{}\n", fmt::join(requests, "\n")));
        EXPECT_EQ(drive.Wait(), 0) << drive.Errors();
        errors = drive.Errors();

        Json answers = Json::array();
        std::istringstream output(drive.Output());
        // A stray line on standard output would either fail to parse or break the count below, so
        // this also checks that nothing else is printed there.
        for (std::string line; std::getline(output, line);) answers.push_back(ParseJson(line));
        EXPECT_EQ(answers.size(), requests.size());
        return answers;
    }

    // Formatting as JSON escapes line breaks, so code that spans lines still makes a single
    // request line.
    static std::string Lua(const std::string& code) { return FormatJson({{"op", "lua"}, {"code", code}}); }

    TemporaryFolder folder;
    std::string errors;
};

TEST_F(DriveTest, TimeAndInputMoveOnlyWithSteps) {
    const std::string state = Lua(R"(local time, input = VantroEngine.Time, VantroEngine.Input
        return time.frameCount, time.time, input.touchCount, input.pointerPosition.x, input.acceleration.z)");
    const Json answers = Drive({R"({"op": "touch", "id": 4, "phase": "down", "x": 10.25, "y": 3})",
                                R"({"op": "accelerate", "value": [0, 0, -1]})", state,
                                R"({"op": "step", "frames": 3, "dt": 0.25, "draw": false})", state});
    // The touch and the acceleration were sent before this query, yet scripts see zeros until a
    // frame runs.
    EXPECT_EQ(answers[2]["value"].dump(), "[0,0,0,0,0]");
    EXPECT_EQ(answers[3].dump(), R"({"ok":true,"value":"sandbox"})");
    // Three frames of 0.25 s make 0.75 s. These fractions are exact in binary, so the printed text
    // can be compared whole.
    EXPECT_EQ(answers[4]["value"].dump(), "[3,0.75,1,10.25,-1]");
    EXPECT_EQ(errors, "");
}

TEST_F(DriveTest, SeesTheScene) {
    const Json answers = Drive({R"({"op": "step"})", R"({"op": "screen_point", "world": [0, 0, 0]})",
                                R"({"op": "locate", "object": "/Slime"})", R"({"op": "locate", "object": "Ghost"})",
                                FormatJson({{"op", "screenshot"}, {"path", folder / "shots/one.png"}})});
    for (const int index : {1, 2}) {
        EXPECT_THAT(Vector2(answers[index]["value"][0].get<float>(), answers[index]["value"][1].get<float>()),
                    IsNear(Vector2(45, 80), 0.5));
    }
    // locate answers an unknown object with null, whereas mesh answers the same name with an error
    // in the test of bad requests.
    EXPECT_EQ(answers[3].dump(), R"({"ok":true,"value":null})");
    const auto picture = DecodeImage(ReadFile(folder / "shots/one.png"));
    EXPECT_EQ(picture.width, 90);
    EXPECT_NE(picture.At(45, 80), (Color32{0, 0, 0, 255}));
}

// Typing and editing keys reach the field in focus in the next frame, and go over whole characters.
TEST_F(DriveTest, TypesAsAKeyboardDoes) {
    const auto key = [](const char* name) { return FormatJson({{"op", "key"}, {"key", name}}); };
    const std::string field = R"(VantroEngine.GameObject.Find("Name"):GetComponent("TextField"))";
    const Json answers =
        Drive({R"({"op": "step"})", Lua(field + ":Focus()"), FormatJson({{"op", "text"}, {"text", "Win 😀🎉👍"}}),
               FormatJson({{"op", "text"}, {"text", "🏽🇫🇷"}}), Lua("return " + field + ".text"),
               R"({"op": "step"})", Lua("return " + field + ".text"), key("Backspace"), key("Left"), key("Delete"),
               key("Home"), key("Right"), key("Delete"), R"({"op": "step"})", Lua("return " + field + ".text"),
               key("End"), key("Return"), R"({"op": "step"})", Lua("return " + field + ".isFocused")},
              {"--scene", "controls"});
    EXPECT_EQ(answers[4]["value"][0], "");
    EXPECT_EQ(answers[6]["value"][0], "Win 😀🎉👍🏽🇫🇷");
    // Backspace takes the flag, which is two code points. Left steps back over the thumb with its
    // skin tone, and Delete takes both, though they came in separate requests. Home, Right and
    // Delete then remove the i of Win, which leaves Wn, the space and two emoji.
    EXPECT_EQ(answers[14]["value"][0], "Wn 😀🎉");
    EXPECT_EQ(answers[18]["value"][0], false);
    EXPECT_EQ(Drive({key("Space")})[0].value("error", ""),
              "\"key\" must be one of Backspace, Delete, End, Home, "
              "Left, Return, Right, not \"Space\"");
}

TEST_F(DriveTest, ScriptsAnswerInJsonAndCannotPrintAmongTheAnswers) {
    const Json answers =
        Drive({Lua("io.write('noise\\n') io.flush() return nil, {1, {a = true}}, 'é\\n', 0.5, nil"), R"({"op": "log"})",
               Lua("print('hello') UpdateBeat:AddListener(function() error('late') end)"),
               R"({"op": "step", "draw": false})", R"({"op": "log"})", R"({"op": "log"})"});
    // The nils at the front and the end keep their places as null, so the number of returned
    // values is not lost.
    EXPECT_EQ(answers[0]["value"].dump(), R"([null,[1,{"a":true}],"é\n",0.5,null])");
    // The first log request, answer 1, takes away what the launch logged, so this one begins with
    // hello. The listener's error is raised inside the step and not by the request that added the
    // listener.
    const Json& log = answers[4]["value"];
    EXPECT_EQ(log.front().dump(), R"({"level":"info","text":"hello","uncaught":false})");
    const auto uncaught = std::ranges::find_if(log, [](const Json& entry) { return entry["uncaught"] == true; });
    ASSERT_NE(uncaught, log.end());
    EXPECT_THAT(uncaught->dump(), testing::AllOf(HasSubstr(R"("level":"error")"), HasSubstr("late")));
    // A log request empties the log, so a second one in a row finds nothing.
    EXPECT_THAT(answers[5]["value"], IsEmpty());
    EXPECT_THAT(errors, testing::AllOf(HasSubstr("late"), testing::Not(HasSubstr("hello"))));
}

TEST_F(DriveTest, ASlimeFileIsMigratedAndSurvivesBeingWritten) {
    const std::string old = SourcePath("tests/data/slime-files/version-1-4");
    const Json answers =
        Drive({FormatJson({{"op", "slime_file"}, {"read", old + ".slm"}, {"write", folder / "copy.slm"}}),
               FormatJson({{"op", "slime_file"}, {"read", folder / "copy.slm"}})});
    const Json stored = ParseJson(ReadTextFile(old + ".json"));
    EXPECT_EQ(answers[0]["value"]["physicsSpeed"], stored["physicsSpeed"]);
    // The stored JSON has lightIntensity at its top level, while the migrated answer holds it
    // under lightData.
    EXPECT_EQ(answers[0]["value"]["lightData"]["lightIntensity"], stored["lightIntensity"]);
    EXPECT_EQ(answers[1], answers[0]);
}

TEST_F(DriveTest, ABadRequestGetsAnErrorAndTheRunGoesOn) {
    // All cases go to one process, so each also shows that it still answers after those before it.
    // The byte ff is not valid UTF-8; 1e40 is valid JSON but over the largest float, about 3.4e38;
    // /dev/null is no folder, so no file can be made beneath it, even by the superuser; a table
    // that holds itself has no end to write out.
    const std::pair<std::string, const char*> cases[] = {
        {"", "Invalid JSON"},
        {"{\"op\": \"\xff\"}", "Invalid JSON"},
        {std::string(100000, '['), "nested too deeply"},
        {"[1]", "must be a JSON object"},
        {"{}", "needs \"op\""},
        {R"({"op": "fly"})", "not \"fly\""},
        {R"({"op": "step", "frames": -1})", "\"frames\" must be a number"},
        {R"({"op": "step", "frames": 1.5})", "whole number"},
        {R"({"op": "step", "dt": 1e300})", "\"dt\" must be a number"},
        {R"({"op": "step", "draw": "no"})", "true or false"},
        {R"({"op": "touch", "id": 0, "phase": "hover", "x": 0, "y": 0})", "down, move, up"},
        {R"({"op": "touch", "id": 0, "phase": "down", "x": 1e40, "y": 0})", "\"x\" must be a number"},
        {R"({"op": "accelerate", "value": [1, 2]})", "three numbers"},
        {R"({"op": "mesh", "object": "Ghost"})", "no active object \"Ghost\""},
        {R"({"op": "send", "object": "Slime", "method": "Sing"})", "\"Sing\""},
        {R"({"op": "screenshot", "path": "/dev/null/x.png"})", "/dev/null"},
        {R"({"op": "slime_file", "read": "/nowhere.slm"})", "/nowhere.slm"},
        {Lua("return ("), "drive"},
        {Lua("local loop = {} loop.loop = loop return loop"), "nested too deeply"},
    };
    Lines requests;
    for (const auto& [request, reason] : cases) requests.push_back(request);
    const Json answers = Drive(requests);
    for (size_t i = 0; i < answers.size(); ++i) {
        EXPECT_EQ(answers[i]["ok"], false) << cases[i].second;
        EXPECT_THAT(answers[i].value("error", ""), HasSubstr(cases[i].second));
    }
}

bool HasLine(const Json& log, const std::string& text) {
    return std::ranges::any_of(log, [&](const Json& entry) { return entry["text"] == text; });
}

// A network namespace of its own with only the loopback interface up is a machine without a network: the launch does
// not wait for a content server there.
TEST_F(DriveTest, TheLoopbackInterfaceAloneIsNoNetwork) {
    // sh takes the last word as its $0, and the command appended after it becomes $@. With exec
    // the drive replaces the shell, so its exit status is the one that Drive sees.
    const Lines isolated{"unshare", "--map-root-user", "--net", "sh", "-c", "ip link set lo up && exec \"$@\"", "sh"};
    Lines trial = isolated;
    trial.emplace_back("true");
    if (Process(trial).Wait() != 0) GTEST_SKIP() << "This machine lets no test have a network namespace of its own";

    const Lines launch{Lua("return PluginManager.netAvailable"), R"({"op": "step", "frames": 400, "draw": false})",
                       R"({"op": "log"})"};
    const Json offline = Drive(launch, {}, isolated);
    EXPECT_EQ(offline[0]["value"], Json::array({false}));
    EXPECT_EQ(offline[1]["value"], "home");
    EXPECT_TRUE(HasLine(offline[2]["value"], ">>>>>>>>Next-1"));
    EXPECT_FALSE(HasLine(offline[2]["value"], "InitLoad-2")) << "It took the way for a network";

    // The offline half has been checked by now. The other half needs a default route, and ip
    // prints nothing when there is none.
    Process routes({"ip", "route", "show", "default"});
    if (routes.Wait() != 0 || routes.Output().empty()) GTEST_SKIP() << "This machine has no route off itself";
    // The second launch must start from an empty data folder, not from what the offline run saved.
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) std::filesystem::remove_all(entry);
    const Json online = Drive(launch, {});
    EXPECT_EQ(online[0]["value"], Json::array({true}));
    EXPECT_TRUE(HasLine(online[2]["value"], "InitLoad-2"));
}

TEST_F(DriveTest, AnSdkWithoutTheEnginesJavaClassesWorksAndItsThreadsDoNotHoldUpTheExit) {
    const std::string classes = folder / "classes";
    std::filesystem::copy(stand_in_sdk::ClassPath(), classes, std::filesystem::copy_options::recursive);
    std::filesystem::remove_all(classes + "/com/vantro");
    // hub and heard are set without local, so they are globals that later requests to the same
    // child still find.
    Lines requests{Lua("hub = PluginManager.Instance hub.OnUpgradeAction = function(needed) heard = needed end"),
                   R"({"op": "send", "object": "[PluginManager]", "method": "OnNeedUpgradeVersion"})",
                   Lua("assert(heard == false and not hub.internalSDk:isTestMode())"),
                   Lua("Halvork.Util.SendCanShowInterstitialAd(true) hub:StartToCheckMicrophone() hub:QuitGame()")};
#ifdef __SANITIZE_ADDRESS__
    requests.push_back(Lua("hub:StopCheckingMicrophone()"));  // The leak check needs the VM stopped.
#endif
    // Drive returns only once the child has exited, so a microphone thread that held the program
    // up would stall the test here.
    for (const Json& answer :
         Drive(requests, {"--scene", "sandbox", "--platform", "android", "--java-classpath", classes})) {
        EXPECT_EQ(answer["ok"], true) << answer;
    }
}

}  // namespace
}  // namespace vantro
