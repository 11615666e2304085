/*
 * Sends gift links to the app and follows each to its end: the box is offered, opened and kept, or
 * the link is refused with a notice. Links are built around one painted slime file, with single
 * fields, the UUID or the picture exchanged, so that each case differs in one respect. A gift is
 * known by its UUID, so cases that should count as new need their own. Refused gifts are checked
 * by comparing digests of the data folder before and after. The last test turns to the other side
 * and makes a link.
 */
#include <map>

#include "activities/slime_games/gift_creator.h"
#include "activities/slime_games/gift_link.h"
#include "core/util/storage_paths.h"
#include "core/util/text_codes.h"
#include "engine/base/encoding.h"
#include "engine/base/graphemes.h"
#include "engine/io/files.h"
#include "engine/ui/graphic/image.h"
#include "engine/ui/text/text.h"
#include "fuzz/largest_inputs.h"
#include "games_test.h"
#include "slime/collection/user_slime_list.h"
#include "slime/records/resource_folders.h"
#include "slime/records/slime_file.h"
#include "slime/records/slime_names.h"
#include "support/failing_disk.h"

namespace vantro {
namespace {

using fuzz::NoisePng;
using testing::EndsWith;

// The UUID inside painted.slm, which becomes part of the name of the slime that is kept.
constexpr char paintedUuid[] = "Lw5tB8sPSE-vC1x0aK9ZdQ";

Bytes Painted() {
    return ReadFile(SourcePath("tests/data/slime-files/painted.slm"));
}

// A key in `changes` replaces the same one before it.
std::string Link(const std::string& changes = "", const Bytes& file = Painted()) {
    // cb colours the box and cr the ribbon. The test of faulty links cuts this text by length, so
    // a change before "d=" moves those cuts.
    return "https://gifts.example/slime?v=2.1.0&t=gift&l=Minty+Swirl&m=&cb=FF0000&cr=00FF00&d=" +
           Base64UriSafeEncode(file) + changes;
}

std::string LinkWithUuid(const std::string& uuid, const std::string& changes = "") {
    // Decodes and encodes the whole record, so the result is a sound file in all but the UUID it
    // is given.
    SlimeData record = DecodeSlimeFile(Painted()).record;
    record.slimeUUID = uuid;
    return Link(changes, EncodeSlimeFile(record));
}

std::string Repeated(std::string_view piece, int count) {
    std::string all;
    while (count-- > 0) all += piece;
    return all;
}

Bytes SlimeFileWith(const Bytes& picture, const std::string& uuid) {
    return fuzz::SlimeFileWith(Painted(), picture, uuid);
}

// What comes in must still fit: a link that a player made, of the largest slime there can be.
std::string LargestLinkMadeHere() {
    return fuzz::GiftLinkOf(SlimeFileWith(NoisePng(userTextureSide, userTextureSide), "largest"));
}

std::string LinkOfLength(size_t length) {
    return fuzz::LinkOfLength(LinkWithUuid("padded"), length);
}

class GiftTest : public GamesTest {
protected:
    // Taps the box, if the link gets that far. A link waits for the notice of one that failed.
    void Receive(const std::string& link) {
        StepUntil([&] { return !IsShown("GiftErrorNotice"); });
        app->OpenLink(link);
        // Two frames bring up the box. A faulty or ignored link shows none, and then there is
        // nothing to tap.
        Step(2);
        if (IsShown("OpenGiftButton")) Tap("OpenGiftButton");
        Step(10);
    }

    // Whole, or a start of it that ends between whole characters, followed by "…"; on one line either way.
    static void ExpectFitted(const Text& shown, const std::string& label) {
        EXPECT_LE(shown.PreferredWidth(), shown.GetRectTransform().GetRect().width);
        const std::string_view mark = "…";
        std::string_view start = shown.GetText();
        if (start == label) return;
        ASSERT_TRUE(start.ends_with(mark)) << start;
        start.remove_suffix(mark.size());
        EXPECT_TRUE(label.starts_with(start)) << start;
        // Taking whole characters from the label up to the length of `start` must give `start`
        // again. Had the cut gone through a joined emoji, it would give less.
        EXPECT_EQ(LeadingCharacters(label, label.size(), start.size()), start);
    }

    std::map<std::string, std::string> Files() {
        std::map<std::string, std::string> digests;
        // Comparing two of these maps shows a file that was added, removed or changed.
        for (const std::string& file : ListFiles(dataFolder.Path()))
            digests[file] = Md5Hex(ReadFile(dataFolder / file));
        return digests;
    }
};

TEST_F(GiftTest, ALinkAtLaunchIsUnwrappedKeptAndKnownAgain) {
    const std::string ownName = Make("_default", "None", "None", "Mine");
    const std::string ownUuid = Slime().SlimeUUID();
    const Bytes ownRecord = ReadFile(GetPersistentDataPath4SlimeJson(ownName));
    // Opened with no scene named, the app finds the link at its start. The link is cleared
    // afterwards, so that the restart below does not bring it again, and that restart goes to the
    // home scene.
    options.link = Link();
    Open("");
    options.link.clear();
    options.scene = "home";
    StepUntil([&] { return IsShown("OpenGiftButton"); });
    Step();
    EXPECT_EQ(Service<Scene>().Require("BoxImageBottom").RequireComponent<Image>().GetColor(), Color(1, 0, 0, 1));
    EXPECT_EQ(Service<Scene>().Require("RibbonImageTop").RequireComponent<Image>().GetColor(), Color(0, 1, 0, 1));

    // A second tap that gets past the loading panel.
    Tap("DialogPanel/Box");
    app->Send("/Slime", "OnOpenGiftClick");
    StepUntil([&] { return IsShown("OpenBoxPanel"); }, 1);
    StepSeconds(1);
    EXPECT_EQ(TextOf("SlimeLabel"), "Minty Swirl");
    Screenshot("gift_opened");
    Press("PlayGiftButton");
    const std::string name = Slime().SlimeName();
    // The name carries the UUID and the label in Base64, which is how the label can be read from a
    // name later on.
    EXPECT_THAT(name, EndsWith(fmt::format("${}$0@{}", paintedUuid, Base64NoSlashEncode("Minty Swirl"))));
    const Bitmap picture = SlimePicture();

    // What follows must come from the disk: the label, the icon, the painted picture and the
    // slime's children.
    Restart();
    EXPECT_EQ(TextOf(name + "/Text"), "Minty Swirl");
    EXPECT_TRUE(FileExists(GetPersistentDataPath4SlimeIcon(name)));
    EXPECT_TRUE(SlimePicture().pixels == picture.pixels);
    EXPECT_EQ(Slime().children.size(), 120);
    const auto files = Files();

    // The player's own slime must have come through the gift unchanged, in memory and in its file.
    Press(ownName);
    EXPECT_EQ(Slime().SlimeUUID(), ownUuid);
    EXPECT_EQ(Slime().SlimeReadName(), "Mine");
    EXPECT_EQ(ReadFile(GetPersistentDataPath4SlimeJson(ownName)), ownRecord);
    // The same UUID under another label is the gift already kept. It is chosen under its first
    // label, no file changes, the list stays at two entries, and the event is GiftRecieveAgain.
    Receive(Link("&l=Another"));
    EXPECT_EQ(Slime().SlimeName(), name);
    EXPECT_EQ(Slime().SlimeReadName(), "Minty Swirl");
    EXPECT_EQ(Files(), files);
    EXPECT_EQ(user_slime_list::Read().size(), 2);
    EXPECT_THAT(TakeEvents(), ElementsAre("GiftRecieve {}", "GiftRecieveAgain {}"));
    EXPECT_TRUE(IsShown("MakeButton"));
}

TEST_F(GiftTest, AFaultyLinkIsReportedAndLeavesNoTrace) {
    Bytes garbled = Painted();
    // Damages 200 bytes within the file while its length stays the same.
    std::fill(garbled.begin() + 200, garbled.begin() + 400, 0xFF);
    Bytes tooNew = Painted();
    tooNew[9] = 2;
    // The cut at 55 ends inside the label, so "cb" is the first thing missed; the one at 81 ends
    // right after "&d", and the one at 2000 inside the slime file. An appended field overrides the
    // sound one before it. The UUIDs are refused because they end up in file names: an empty one,
    // one that climbs out of the folder, one with a space, and one of 65 characters, where 64 are
    // still accepted below.
    const std::pair<std::string, const char*> cases[] = {
        {"nonsense", "The link has no \"v\""},
        {Link().substr(0, 55), "The link has no \"cb\""},
        {Link().substr(0, 81), "General Error"},
        {Link().substr(0, 2000), "General Error"},
        {Link("&v=2.0.9"), "Invalid version: 2.0.9"},
        {Link("&v=2.x"), "Unable to parse version string: 2.x"},
        {Link("&imv=nan"), "Unable to parse imv: nan"},
        {Link("&cr=pink!"), "Unable to parse cr: pink!"},
        {Link("&d=***"), "General Error"},
        {Link("", garbled), "General Error"},
        {Link("", tooNew), "General Error"},
        {LinkWithUuid(""), "Missing slime UUID"},
        {LinkWithUuid("/../../../x"), "General Error"},
        {LinkWithUuid("a b"), "General Error"},
        {LinkWithUuid(std::string(65, 'a')), "General Error"},
    };
    const auto files = Files();
    for (const auto& [link, error] : cases) {
        SCOPED_TRACE(link.substr(0, 100));
        Receive(link);
        EXPECT_THAT(TakeEvents(), ElementsAre(fmt::format("GiftRecieveError {{error: {}}}", error)));
        ExpectHome();
        EXPECT_TRUE(IsShown("GiftErrorNotice"));
        // Also catches files that were written first and not removed once the fault was found.
        EXPECT_EQ(Files(), files);
    }
    // The notice goes by itself, with no tap.
    StepSeconds(4);
    EXPECT_FALSE(IsShown("GiftErrorNotice"));
}

TEST_F(GiftTest, AGiftThatCannotBeListedLeavesNoFiles) {
    // A folder where the list's file belongs makes writing the list fail, after a sound gift has
    // been read. The files of that gift must then be gone again.
    CreateFolder(GetPersistentDataPathUserJson());
    const auto files = Files();
    Receive(Link());
    EXPECT_THAT(TakeEvents(), ElementsAre("GiftRecieveError {error: General Error}"));
    ExpectHome();
    EXPECT_EQ(Files(), files);
}

TEST_F(GiftTest, ASlimeChangeBeforeTheGiftIsSavedKeepsNoneOfIt) {
    // The change comes zero, one and two frames after the box is opened, to hit different moments
    // of the work. The same link serves each round, because nothing of it was kept.
    for (int frames = 0; frames < 3; ++frames) {
        SCOPED_TRACE(frames);
        const auto files = Files();
        app->OpenLink(Link());
        Step(2);
        app->Send("/Slime", "OnOpenGiftClick");
        Step(frames);
        ChangeSlimeFromOutside();
        ExpectHome();
        EXPECT_EQ(Files(), files);
    }
}

TEST_F(GiftTest, ALinkForANewerAppIsIgnored) {
    // The link asks for 1.01 and is passed over in silence, with neither an event nor a notice,
    // while 1.0 is taken.
    Receive(Link("&imv=1.01"));
    EXPECT_THAT(TakeEvents(), IsEmpty());
    ExpectHome();

    // 64 characters are the longest UUID that is accepted.
    Receive(LinkWithUuid(std::string(64, 'a'), "&imv=1.0"));
    EXPECT_THAT(TakeEvents(), ElementsAre("GiftRecieve {}"));
}

// A link is a stranger's text: what it may hold is bounded by what the toy itself makes, and a picture that would
// not show refuses the whole gift.
TEST_F(GiftTest, ALinkIsBoundedAndAGiftWithADamagedPictureIsRefused) {
    // Noise hardly compresses, so a picture of the full side comes near the largest file there can
    // be.
    const Bytes picture = NoisePng(userTextureSide, userTextureSide);
    Bytes cutOff = picture;
    cutOff.resize(cutOff.size() / 2);
    const std::string largest = LargestLinkMadeHere();
    // The bound leaves at least double the room that the largest link made here needs.
    EXPECT_LT(largest.size(), GiftLink::longestAddress / 2);
    const std::string keycap = "1\uFE0F\u20E3";       // Three code points, seven bytes.
    const std::string family = "👨‍👩‍👧";  // 18 bytes.

    struct Case {
        const char* what;
        std::string link;
        std::string error;      // Empty for a gift that is kept,
        std::string label;      // with this label in the list, and as much of it as fits on the card,
        std::string nameLabel;  // and this in its name, which must be short enough for a file's.
    };
    const auto labelled = [](int index, const std::string& label) {
        // The index gives each label a UUID of its own; otherwise the second case would count as a
        // gift already kept.
        return LinkWithUuid(fmt::format("label{}", index), "&l=" + PercentEncode(label));
    };
    // A label keeps 60 characters as a reader counts them, so a thumb with its skin tone is one
    // and the flag after it the 61st. Bytes are bounded too: 34 keycaps make 238, and a 35th would
    // make 245. In the name there is room for 90 bytes: 30 signs of three bytes fill it, and 12
    // keycaps take 84, as 13 would make 91. Line breaks become one space each, even "\r\n", and
    // other control characters vanish. That text needs an explicit length of 4, as a plain literal
    // would end at its zero byte.
    const Case cases[] = {
        {"label at the bound", labelled(0, Repeated("史", 59) + "👍🏽"), "", Repeated("史", 59) + "👍🏽",
         Repeated("史", 30)},
        {"a flag over it", labelled(1, Repeated("a", 59) + "👍🏽🇫🇷"), "", Repeated("a", 59) + "👍🏽",
         Repeated("a", 59) + "👍🏽"},
        {"keycaps over its bytes", labelled(2, Repeated(keycap, 40)), "", Repeated(keycap, 34), Repeated(keycap, 12)},
        {"joined emoji over its bytes", labelled(3, Repeated(family, 20)), "", Repeated(family, 13),
         Repeated(family, 5)},
        {"label far over", labelled(4, "../<b>" + Repeated("史", 100000)), "", "../<b>" + Repeated("史", 54),
         "../<b>" + Repeated("史", 28)},
        {"breaks and controls",
         labelled(5, "One\nTwo\r\nThree\u2028Four\u2029Five" + std::string("\0\x01\x1B\x7F", 4) + "\u0085Six\u009F"),
         "", "One Two Three Four Five Six", "One Two Three Four Five Six"},
        {"mixed directions", labelled(6, "Slime سلايم 2 z̷a̵l̶g̷o"), "", "Slime سلايم 2 z̷a̵l̶g̷o", "Slime سلايم 2 z̷a̵l̶g̷o"},
        {"whole picture", Link("", SlimeFileWith(picture, "whole")), "", "Minty Swirl", "Minty Swirl"},
        {"largest made here", largest, "", Repeated("😀", 20), Repeated("😀", 20)},
        {"link at the bound", LinkOfLength(GiftLink::longestAddress), "", "Minty Swirl", "Minty Swirl"},
        {"link over it", LinkOfLength(GiftLink::longestAddress + 1), "The link is longer than 1048576 bytes"},
        {"cut-off picture", Link("", SlimeFileWith(cutOff, "cut")), "General Error"},
        {"too wide a picture", Link("", SlimeFileWith(NoisePng(userTextureSide + 1, userTextureSide), "wide")),
         "General Error"},
        {"no picture at all", Link("", SlimeFileWith(Bytes(8, 0x89), "text")), "General Error"},
        {"a painted texture without its picture", Link("", SlimeFileWith({}, "unpainted")), "General Error"},
    };
    // Without printing a label of 300 KB.
    const auto expectText = [](const std::string& text, const std::string& expected) {
        EXPECT_TRUE(text == expected) << text.size() << " bytes in place of " << expected.size();
    };
    for (const Case& gift : cases) {
        SCOPED_TRACE(gift.what);
        const auto files = Files();
        const size_t listed = user_slime_list::Read().size();
        Receive(gift.link);
        if (!gift.error.empty()) {
            EXPECT_THAT(TakeEvents(), ElementsAre(fmt::format("GiftRecieveError {{error: {}}}", gift.error)));
            ExpectHome();
            EXPECT_EQ(Files(), files);
            EXPECT_EQ(user_slime_list::Read().size(), listed);
            continue;
        }
        EXPECT_THAT(TakeEvents(), ElementsAre("GiftRecieve {}"));
        ExpectFitted(Part<Text>("SlimeLabel"), gift.label);
        // A gift just kept stands first in the list.
        const SlimeElementData entry = user_slime_list::Read().front();
        expectText(entry.elementReadName, gift.label);
        expectText(SlimeUIElement::ParseName(entry.elementName).label, gift.nameLabel);
        if (gift.link == largest) Screenshot("gift_largest");
        // `what` is a plain pointer, so a string_view is needed to compare the text and not the
        // address.
        if (gift.what == std::string_view("mixed directions")) {
            StepSeconds(1);
            Screenshot("gift_mixed_directions");
        }
        Press("PlayGiftButton");
        // The label is fitted a second time, into the narrower cell of the list.
        const Transform* cell = FindDeepChild(Part<RectTransform>(entry.elementName), "Text");
        ExpectFitted(Ref(cell)->GetGameObject().RequireComponent<Text>(), gift.label);
        // Goes back to the slime that SetUp chose, since ExpectHome in a later case compares with
        // it.
        ChangeSlimeFromOutside();
        Settle();
    }
}

// Whoever sent them, the player sees every gift, one after the other, and each to its end.
TEST_F(GiftTest, LinksThatComeTogetherAreOfferedInTurn) {
    const auto boxColor = [] {
        return Service<Scene>().Require("BoxImageBottom").RequireComponent<Image>().GetColor();
    };
    const Color blue(0, 0, 1, 1), green(0, 1, 0, 1), white(1, 1, 1, 1);
    // Both arrive before a frame has run. The box takes the colour of its link, which tells the
    // gifts apart.
    app->OpenLink(LinkWithUuid("first", "&cb=0000FF"));
    app->OpenLink(LinkWithUuid("second", "&cb=00FF00"));
    Step(2);
    EXPECT_EQ(boxColor(), blue);

    Tap("OpenGiftButton");
    StepUntil([&] { return IsShown("OpenBoxPanel"); });
    // The third arrives while the first is being opened and may change neither its box nor its
    // button.
    app->OpenLink(LinkWithUuid("third", "&cb=FFFFFF"));
    StepSeconds(1);
    EXPECT_TRUE(IsShown("PlayGiftButton"));
    EXPECT_EQ(boxColor(), blue);

    Press("PlayGiftButton");
    StepUntil([&] { return IsShown("OpenGiftButton"); });
    EXPECT_EQ(boxColor(), green);
    // Closing a box without opening it also makes way for the next one.
    Press("CloseGiftButton");
    StepUntil([&] { return IsShown("OpenGiftButton"); });
    EXPECT_EQ(boxColor(), white);
    Press("CloseGiftButton");
    Settle();
    EXPECT_TRUE(IsShown("MakeButton"));
    // Just the first gift was opened; the two that were closed send nothing.
    EXPECT_THAT(TakeEvents(), ElementsAre("GiftRecieve {}"));

    // A gift that fails is told of before the next is offered.
    app->OpenLink(Link("&cb=pink!"));
    app->OpenLink(Link("&cr=pink!"));
    app->OpenLink(LinkWithUuid("fourth", "&cb=0000FF"));
    // After one second the second faulty link is still waiting for the first one's notice to go.
    // 4.5 seconds more see that notice out and the second error reported.
    StepSeconds(1);
    EXPECT_TRUE(IsShown("GiftErrorNotice"));
    EXPECT_FALSE(IsShown("OpenGiftButton"));
    EXPECT_THAT(TakeEvents(), ElementsAre("GiftRecieveError {error: Unable to parse cb: pink!}"));
    StepSeconds(4.5);
    EXPECT_THAT(TakeEvents(), ElementsAre("GiftRecieveError {error: Unable to parse cr: pink!}"));
    StepUntil([&] { return IsShown("OpenGiftButton"); });
    EXPECT_FALSE(IsShown("GiftErrorNotice"));
    EXPECT_EQ(boxColor(), blue);
    Press("CloseGiftButton");
    Settle();

    // Each may be a MiB long: the queue has an end, and says so.
    int taken = 0;
    while (app->OpenLink(Link()) && taken < 100) ++taken;
    // No frame runs in the loop, so nothing leaves the queue: 16 links are taken and the 17th is
    // refused. The bound of 100 ends the loop should the queue never fill.
    EXPECT_EQ(taken, 16);
    EXPECT_THAT(TakeLog(), Contains(HasSubstr("A gift link was turned away: 16 are waiting already")));
}

// A whole gift that the disk cannot take is no broken gift: the player learns what they could mend.
TEST_F(GiftTest, AGiftThatCannotBeKeptSaysWhy) {
    struct Case {
        int code;
        std::string told;
        const char* reason;  // As the system gives it, in the log.
    };
    // A full disk and a used-up quota tell the player the same thing, while the log keeps them
    // apart.
    const Case cases[] = {
        {ENOSPC, "There is no room to keep this gift", "No space left on device"},
        {EDQUOT, "There is no room to keep this gift", "Disk quota exceeded"},
        {EROFS, "The toy's folder cannot be written", "Read-only file system"},
    };
    const auto files = Files();
    for (const Case& disk : cases) {
        SCOPED_TRACE(disk.told);
        {
            // The disk fails only within this block, so the checks after it read the folder as
            // usual. The UUID can stay the same in each case because nothing is kept under it.
            const FailingDisk full(dataFolder / "files", disk.code);
            Receive(LinkWithUuid("unkept"));
        }
        const std::vector<std::string> log = TakeLog();
        EXPECT_THAT(log, Contains(fmt::format("Analytics event GiftRecieveError {{error: {}}}", disk.told)));
        EXPECT_THAT(log, Contains(HasSubstr(disk.reason)));
        EXPECT_EQ(TextOf("GiftErrorNotice/Text"), disk.told);
        ExpectHome();
        EXPECT_EQ(Files(), files);
    }
    // A gift that is itself broken gets different words, so the player does not look for the fault
    // in the device.
    Receive(Link("", SlimeFileWith({}, "unpainted")));
    EXPECT_EQ(TextOf("GiftErrorNotice/Text"), "This gift could not be opened");
}

TEST_F(GiftTest, ALinkInterruptsAnActivityButWaitsForANewSlime) {
    for (const char* activity : {"ColorizeButton", "GuessButton", "MonsterButton"}) {
        SCOPED_TRACE(activity);
        Press(activity);
        app->OpenLink(Link());
        // The box takes the activity's place within two frames. Once it is closed, the home screen
        // is back with the player's slime, and the activity is not resumed.
        Step(2);
        Press("CloseGiftButton");
        ExpectHome();
    }

    // The feel that an activity leaves behind reaches neither the gift nor its record.
    Press("ColorizeButton");
    Receive(Link());
    Press("PlayGiftButton");
    // Painting sets the constraint to 0.04; the gift must have its own values instead.
    EXPECT_EQ(Slime().fingerPressStrength, 0.5f);
    EXPECT_EQ(Slime().relativeMovementConstraint, 0.2f);

    Press("MakeButton");
    Press("_default");
    StirUntil("Choices");
    Press("None");
    StirUntil("deco_stars");
    Press("None");
    // The link arrives with the new slime finished but not yet saved. The save button can still be
    // pressed five frames later, and the box comes only after that.
    app->OpenLink(Link());
    Step(5);
    Press("SaveSlimeButton");
    EXPECT_TRUE(IsShown("OpenGiftButton"));
}

TEST_F(GiftTest, GivingIsSwitchedOffButItsLinksCanBeOpened) {
    auto& creator = Slime().GetGameObject().RequireComponent<GiftCreator>();
    EXPECT_FALSE(creator.IsGiftAvailable());
    EXPECT_EQ(ErrorOf([&] { creator.Init(); }), "Slime is not gift compatible. isLocal=");
    // There is no slime data file for "galaxy" yet. The one written further down is what lets the
    // same call succeed.
    EXPECT_EQ(ErrorOf([&] { creator.CreateLongGiftLink(); }), "Unable to open file: galaxy");

    // Shown by hand, since Init refuses to.
    Part<Transform>("GiftCreatePanel").GetGameObject().SetActive(true);
    Step();
    Tap("BoxColorPanel/Colors/Blue");
    Tap("BoxColorNextButton");
    Tap("RibbonColorPanel/Colors/Red");
    Tap("RibbonColorNextButton");
    EXPECT_FALSE(IsShown("RibbonColorPanel"));
    StepSeconds(0.4);
    // The box fades to the colour that was tapped: 0x3D is the red part of the 3D9BFF in the link
    // below.
    EXPECT_NEAR(Part<Image>("BoxImageBottom").GetColor().r, 0x3D / 255.0f, 0.05f);

    WriteFile(GetPersistentDataPath4SlimeData("galaxy"), Painted());
    Slime().createElement->elementData.elementReadName = "Gü & co~";
    const std::string link = creator.CreateLongGiftLink();
    // The colours are the two that were tapped. The label's "&" must be escaped, or it would begin
    // a new field, and a space is written as %20 here where Link() has "+".
    EXPECT_EQ(link, "https://gifts.example/slime?v=2.1.0&t=gift&l=G%C3%BC%20%26%20co%7E&m=&cb=3D9BFF&cr=FF3D3D&d=" +
                        Base64UriSafeEncode(Painted()));
    // Reading the link back gives the label as it was typed.
    EXPECT_EQ(GiftLink::Parse(link).value().label, "Gü & co~");
}

}  // namespace
}  // namespace vantro
