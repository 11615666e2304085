#include "engine/base/encoding.h"
#include "engine/ui/text/text.h"
#include "engine/ui/text/text_layout.h"
#include "slime/collection/user_slime_list.h"
#include "slime/records/slime_names.h"
#include "support/home_test.h"

namespace vantro {
namespace {

// Names as players and their friends write them.
const std::vector<std::string> names = {
    "سلايم",
    "סליים",
    "สไลม์",
    "स्लाइम",
    "슬라임",
    "\u1109\u1173\u11AF\u1105\u1161\u110B\u1175\u11B7",
    "Слайм",
    "Chất nhờn",
    "z̷a̵l̶g̷o",
    "བོད་ཡིག",
    "ދިވެހި",
    "ᏣᎳᎩ",
    "क्षत्रिय",
    "e\u0301\u0302\u0303\u0304\u0306\u0307\u0308\u030A\u030B\u030C\u0301\u0302\u0303\u0304\u0306\u0307\u0308\u030A"
    "\u030B\u030C"
    "\u0316\u0317\u0318\u0319\u031C\u031D\u031E\u031F\u0320\u0323\u0324\u0325\u0326\u0329\u032A\u032B\u032C\u032D\u032E"
    "\u0330",
};

class WritingTest : public HomeTest {
protected:
    WritingTest() {
        options.screen = {720, 1280};
        Open("home");
        for (size_t i = 0; i < names.size(); ++i) {
            SlimeElementData entry;
            entry.slimeUUID = fmt::format("writing{}", i);
            entry.elementName = CreateUserFname(entry.slimeUUID, false, names[i]);
            entry.elementReadName = names[i];
            entry.canDelete = true;
            user_slime_list::Add(entry);
        }
        Restart();
    }

    // No character of it is drawn as the replacement mark.
    static void ExpectWhole(std::string_view object) {
        const Text& text = Service<Scene>().Require(object).RequireComponent<Text>();
        const Face replacement = Service<FontFamily>().Replacement(false);
        const unsigned mark = replacement.font->GlyphIndex(replacementMark);
        const TextLayout layout(text.GetText(), {static_cast<float>(text.FontSize()), 1, false, false}, 1e4f);
        for (const PlacedCharacter& character : layout.Characters()) {
            EXPECT_FALSE(character.glyph.font == replacement.font && character.glyph.index == mark) << text.GetText();
        }
    }
};

TEST_F(WritingTest, TheShelfTheFieldAndTheDialogShowEveryWriting) {
    // The player's slimes stand left of the chosen one.
    const Vector2 shelf = Locate("Shelf");
    Drag(shelf, shelf + Vector2(700, 0));
    StepSeconds(1);
    Screenshot("writing_shelf");
    for (const SlimeElementData& entry : user_slime_list::Read()) {
        if (IsShown(entry.elementName)) ExpectWhole(entry.elementName + "/Text");
    }
    // Held still before it is let go, so that it does not fly on.
    Pull(shelf, shelf - Vector2(560, 0), 30);
    StepSeconds(0.5);
    Release();
    Screenshot("writing_shelf_rest");
    for (const SlimeElementData& entry : user_slime_list::Read()) {
        if (IsShown(entry.elementName)) ExpectWhole(entry.elementName + "/Text");
    }

    Press("MakeButton");
    Press("butter");
    StirUntil("Choices");
    Press("None");
    StirUntil("Choices");
    Press("None");
    StirUntil("Naming");
    TypeText("Slime سلايم 2");
    ExpectWhole("Naming/LabelField/Window/Text");
    Screenshot("writing_field");
    // Shift and the arrows select, and the selection shows behind its letters.
    Service<Input>().ReportEditKey(EditKey::Home);
    for (int letter = 0; letter < 5; ++letter) Service<Input>().ReportEditKey(EditKey::Right, true);
    Step();
    EXPECT_TRUE(Service<Scene>().Require("Naming/LabelField/Window/Highlight").RequireComponent<Graphic>().IsEnabled());
    Screenshot("writing_field_selected");
    // On into the Arabic, whose first letters stand at the far end: a box for each stretch.
    for (int letter = 0; letter < 3; ++letter) Service<Input>().ReportEditKey(EditKey::Right, true);
    Step();
    Screenshot("writing_field_mixed");
    Service<Input>().ReportEditKey(EditKey::End);
    Press("SaveSlimeButton");
    const std::string made = Slime().SlimeName();
    ExpectWhole(made + "/Text");

    Press("DeleteButton");
    EXPECT_EQ(TextOf("DeleteDialog/Card/SlimeName"), "Slime سلايم 2");
    ExpectWhole("DeleteDialog/Card/SlimeName");
    Screenshot("writing_delete");
}

}  // namespace
}  // namespace vantro
