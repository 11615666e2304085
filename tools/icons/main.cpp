// slime-icons: draws Icons/<name>.jpg into the packaged folder, for each built-in slime and each set of decorations.
#include "app/app.h"
#include "core/util/storage_paths.h"
#include "engine/base/digest.h"
#include "engine/base/random.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene_file.h"
#include "slime/hosts/slimer.h"
#include "slime/records/catalogue.h"
#include "slime/records/slime_storage.h"

namespace vantro {
namespace {

constexpr int iconSize = 256;
constexpr int jpgQuality = 90;
constexpr int settlingFrames = 330;  // Long enough for bubbles to gather.

// Decorations are shown close up and few enough to be told apart, on a slime of a colour that none of them has.
constexpr char backdrop[] = "_default";
constexpr Color backdropColor{0.2f, 0.17f, 0.36f, 1};
constexpr float closeUp = 3.5f;
// A set of 40 pieces at scale 0.2 is shown as 10 pieces at scale 0.7.
constexpr int thinning = 4;

std::vector<SlimeElementData> ReadList(const std::string& package, std::string_view name) {
    const std::string path = fmt::format("{}/glimvatraw/Configs/{}.json", package, name);
    return FromJsonText<SlimeElementList>(ReadTextFile(path)).dataList;
}

// Of all that decides how an icon looks, but for the code.
std::string DigestOfLooks(const std::string& package) {
    // Paths go in beside the digests of the contents, so renaming a file changes the result too.
    std::string digests;
    for (const char* folder : {"glimvatraw", "resources/Materials", "resources/Meshes", "resources/Shaders",
                               "resources/Templates", "resources/Textures"}) {
        const std::string root = fmt::format("{}/{}/", package, folder);
        for (const std::string& file : ListFiles(root)) digests.append(file).append(Md5Hex(ReadFile(root + file)));
    }
    return Md5Hex(AsBytes(digests));
}

// Turns a missing record into an Error that names the slime, which stops DrawIcons before it
// writes its stamp.
SlimeData RequireRecord(const std::string& name) {
    const std::optional<SlimeData> record = SlimeStorage::GetSlimeData(name);
    if (!record) throw Error("The slime \"{}\" has no record", name);
    return *record;
}

SlimeData Showing(const SlimeChildElement& set) {
    SlimeData record = RequireRecord(backdrop);
    record.overrideTextureHue = true;
    record.textureOverrideColor = backdropColor;
    record.childObject = set.childObject;
    record.childMaterials = set.childData;
    record.childCount = set.childCount / thinning;
    record.childScale = set.childScale * closeUp;
    return record;
}

void DrawIcon(Slimer& slime, const SlimeData& record, const std::string& name) {
    // Seeding anew for each icon keeps its random numbers independent of the icons drawn before
    // it.
    Service<Random>().Seed(1);
    record.Apply(slime);
    slime.specialEffect = SpecialEffect::None;  // A turning light would be wherever the clock has left it.
    // Each step passes the same length of time, however long the drawing really takes.
    for (int i = 0; i < settlingFrames; ++i) Service<Frame>().Run(1.0 / Slimer::frameRate, false);
    // Rendered at 512 pixels a side, then halved to the 256 of iconSize.
    const Bitmap picture = slime.SlimeHost::RenderSlimeIcon(2 * iconSize, 2 * iconSize)->Snapshot().Halved();
    WriteFile(GetStreamingAssetsPath4SlimeIcon(name), EncodeJpg(picture, jpgQuality));
}

// Does nothing when the stamp of the last complete run still matches. Otherwise it sets up one
// stage and one slime, and applies each record in turn to that same slime.
void DrawIcons(const Options& options) {
    const std::string& package = options.packageFolder;
    const std::string stampPath = options.dataFolder + "/drawn.txt";
    // Can be taken once, before drawing, because the Icons folder is not among those digested.
    const std::string digest = DigestOfLooks(package);
    // Evaluated twice: before drawing, to compare with the stored stamp, and afterwards, to record
    // the icons then present. As it lists their names, removing or adding an icon causes all to be
    // drawn again.
    const auto stamp = [&] { return fmt::format("{} {}", digest, fmt::join(ListFiles(package + "/Icons"), " ")); };
    if (FileExists(stampPath) && ReadTextFile(stampPath) == stamp()) return;

    // Created after the check, so an unchanged package does not start the app.
    const App app(options);
    AddSceneObjects(R"({"objects": [{"template": "Templates/SlimeStage"}, {"template": "Templates/Slime"}]})");
    Slimer& slime = Service<Scene>().Require("Slime").AddComponent<Slimer>();
    for (const SlimeElementData& entry : ReadList(package, "SlimeListConfig")) {
        DrawIcon(slime, RequireRecord(entry.elementName), entry.elementName);
    }
    for (const SlimeElementData& entry : ReadList(package, "DecorationListConfig")) {
        // The first set of an entry stands for the whole entry.
        DrawIcon(slime, Showing(entry.decoData.at(0)), entry.elementName);
    }
    // Written last, so that a run that throws midway records nothing as drawn.
    WriteFile(stampPath, AsBytes(stamp()));
}

}  // namespace
}  // namespace vantro

int main(int argc, char** argv) {
    return vantro::RunProgram({"slime-icons", "Draws the icons of the packaged slimes.", vantro::DrawIcons}, argc,
                              argv);
}
