/*
 * Checks how loose files are found, decoded, cached and disposed by the resource manager. Ask
 * sends a request and records its outcome, and Load also steps until it is finished. Assets are
 * shared by url and path, so later requests receive the object of the first. Failures are
 * remembered as well, and tests clear them before trying again. Pictures differ by width, which
 * shows the file that was read.
 */
#include "engine/base/profile.h"
#include "loaders/loader_test.h"

namespace vantro {
namespace {

using enum AssetPath;
using AssetPointer = ResManager::AssetPointer;

// The name shut appears twice, and the later entry must win. The comment and the slash in
// eyes/open test the reader too.
constexpr char atlasXml[] = R"(<?xml version="1.0"?><TextureAtlas imagePath="x"> <!-- two eyes -->
    <SubTexture name="eyes/open" x="0" y="0" width="64" height="32"/>
    <SubTexture name="shut" x="0" y="0" width="1" height="1"/>
    <SubTexture name="shut" x="10.5" y="200" width="20" height="56"/></TextureAtlas>)";

class ResManagerTest : public LoaderTest {
protected:
    // Returns the asset as it was requested. When the url is already known, the callbacks may get
    // an earlier object instead.
    AssetPointer Ask(const std::string& url, AssetType type = AssetType::Sprite, AssetPath path = StreamingAssets) {
        auto asset = std::make_shared<LooseAsset>(url, type, path, false);
        manager.LoadAsset(
            asset, [this](AssetPointer loaded) { Hear("loaded ", loaded); },
            [this](AssetPointer failed) { Hear("failed ", failed); });
        return asset;
    }
    AssetPointer Load(const std::string& url, AssetType type = AssetType::Sprite, AssetPath path = StreamingAssets) {
        AssetPointer asset = Ask(url, type, path);
        Settle();
        return asset;
    }
    // Holding on to the assets lets a test look at one after the manager has forgotten it.
    void Hear(const std::string& outcome, const AssetPointer& asset) {
        heard.push_back(outcome + asset->url);
        delivered.push_back(asset);
    }

    ResManager& manager = ResManager::Instance();
    std::vector<AssetPointer> delivered;
};

TEST_F(ResManagerTest, LoadsEveryTypeFromThePackageAndFromTheResources) {
    // The same files lie in the package and in its resources folder, so one list of checks serves
    // both sources.
    for (const std::string folder : {"", "resources/"}) {
        package.Write(folder + "art/a.png", Png(3));
        package.Write(folder + "art/b.png", Png(4));
        package.Write(folder + "pop.wav", ToneFile(0.5f));
        package.Write(folder + "note.json", "héllo");
        package.Write(folder + "blob.bytes", std::string("\1\0\2", 3));
    }
    for (const auto& [platform, path] : {std::pair{Platform::Desktop, StreamingAssets},
                                         {Platform::Android, StreamingAssets},
                                         {Platform::Android, Resources}}) {
        Service<Profile>().platform = platform;
        const AssetPointer sprite = Load("art/a.png", AssetType::Sprite, path);
        // Png makes pictures 8 high unless told otherwise.
        EXPECT_EQ(sprite->sprite->GetRect(), (Rect{0, 0, 3, 8}));
        EXPECT_EQ(sprite->sprite->texture.Get(), sprite->texture.Get());
        // A resource is named without its extension, a streamed file with it.
        EXPECT_EQ(sprite->sprite->Name(), path == Resources ? "a" : "a.png");
        // Loaded as a texture, the asset makes its sprite when asked for one.
        EXPECT_EQ(Load("art/b.png", AssetType::Texture2D, path)->GetSprite()->texture->Width(), 4);
        EXPECT_EQ(Load("pop.wav", AssetType::AudioClip, path)->audioClip->Length(), 0.5f);
        EXPECT_EQ(Load("note.json", AssetType::Text, path)->text, "héllo");
        // The length is given when the file is written, so the zero byte in the middle does not
        // cut it short.
        EXPECT_EQ(Load("blob.bytes", AssetType::Bytes, path)->bytes, (Bytes{1, 0, 2}));
        // Clears the cache, or the next round would get these assets without reading a file.
        manager.DisposeAll(true);
    }
    // A folder in the resources gives all its pictures, keyed by name.
    EXPECT_THAT(*Load("art", AssetType::Sprites, Resources)->sprites,
                ElementsAre(testing::Key("a"), testing::Key("b")));
}

TEST_F(ResManagerTest, ChoosesAmongTheCopiesOfAFile) {
    struct Case {
        std::vector<std::string> files;  // The first is the one that must be read.
        AssetPath path;
        bool disguisedFirst = false;
    };
    // The folder of the search path comes before the plain one, and for streaming assets a
    // writable copy comes before the package. The temporary cache turns this round: its plain file
    // beats the one under hd/, yet a persistent file under hd/ beats both. With disguisedFirst the
    // .txt copy is tried first, and the plain file still serves when there is none.
    const Case cases[] = {
        {{"package/hd/#.png", "package/hd/#.png.txt", "package/#.png"}, StreamingAssets},
        {{"package/hd/#.png.txt", "package/hd/#.png"}, StreamingAssets, true},
        {{"package/hd/#.png"}, StreamingAssets, true},
        {{"files/hd/#.png", "package/hd/#.png"}, StreamingAssets},
        {{"files/hd/#.png.txt", "package/hd/#.png"}, StreamingAssets},
        {{"files/hd/#.png", "files/#.png"}, PersistentData},
        {{"cache/#.png", "cache/hd/#.png"}, TemporaryCache},
        {{"files/hd/#.png", "cache/#.png"}, TemporaryCache},
    };
    // The link puts the package beside files and cache, so a case can name all three places alike.
    std::filesystem::create_directory_symlink(package.Path(), dataFolder / "package");
    manager.searchPath = "hd/";
    int number = 0;
    for (const Platform platform : {Platform::Desktop, Platform::Android}) {
        Service<Profile>().platform = platform;
        for (const Case& one : cases) {
            // Every case on each platform gets a new name, so nothing cached earlier can answer
            // for it.
            const std::string name = std::to_string(++number);
            // Widths count up from 1 in the listed order. The file that must win is therefore the
            // one that is 1 wide.
            for (int width = 1; std::string file : one.files) {
                file.replace(file.find('#'), 1, name);
                // A picture stored as .txt has its bytes in reverse order, and the manager has to
                // turn them back.
                WriteTextFile(dataFolder / file, file.ends_with(".txt") ? Reversed(Png(width)) : Png(width));
                ++width;
            }
            manager.priorityLoadEncrypted = one.disguisedFirst;
            const AssetPointer asset = Load(name + ".png", AssetType::Sprite, one.path);
            // The rest of the case would look into an empty asset if the load had failed, so the
            // test ends here.
            ASSERT_EQ(manager.GetAsset(name + ".png", one.path), asset) << name;
            EXPECT_EQ(asset->texture->Width(), 1) << name;
        }
    }
    // The url has no extension, and the .txt copy is found all the same.
    WriteCopy("hd/note.txt", "abc");
    EXPECT_EQ(Load("note", AssetType::Text)->text, "abc") << "only images are reversed";
}

TEST_F(ResManagerTest, WhatCannotBeDecodedFailsAndIsRememberedUntilForgotten) {
    package.Write("words.png", "no picture");
    package.Write("words.wav", "no sound");
    package.Write("frames.png", Png(4));
    package.Write("alone.xml", atlasXml);
    // In order: broken XML, a wrong root element, a number with a unit, and a frame that ends at 3
    // + 9 = 12 in a picture 4 wide.
    const std::pair<std::string, std::string> atlases[] = {
        {"cut", "<TextureAtlas><a"},
        {"root", "<Other/>"},
        {"number", R"(<TextureAtlas><a name="a" x="1px" y="0" width="1" height="1"/></TextureAtlas>)"},
        {"outside", R"(<TextureAtlas><a name="a" x="3" y="0" width="9" height="1"/></TextureAtlas>)"}};
    // Besides undecodable files there are a picture without its XML, an XML without its picture,
    // and a file that does not exist yet.
    std::vector<std::pair<std::string, AssetType>> cases = {{"words.png", AssetType::Sprite},
                                                            {"words.wav", AssetType::AudioClip},
                                                            {"frames.png", AssetType::Sprites},
                                                            {"alone.xml", AssetType::Sprites},
                                                            {"late.png", AssetType::Sprite}};
    for (const auto& [name, xml] : atlases) {
        package.Write(name + ".xml", xml);
        package.Write(name + ".png", Png(4));
        cases.emplace_back(name + ".xml", AssetType::Sprites);
    }
    for (const auto& [url, type] : cases) {
        Load(url, type);
        EXPECT_THAT(TakeHeard(), ElementsAre("failed " + url));
        EXPECT_THAT(TakeLog(), Contains("ResManager>>>>> Load error :StreamingAssets->" + url));
        // A failure must give its loading slot back.
        EXPECT_EQ(manager.LoadingCount(), 0);
    }

    package.Write("late.png", Png(1));
    // The file is there now, but the remembered failure answers at once, without a step.
    Ask("late.png");
    EXPECT_THAT(TakeHeard(), ElementsAre("failed late.png"));
    // Forgetting the failure is what allows a new attempt.
    manager.RemoveFailedAsset("late.png", StreamingAssets);
    Load("late.png");
    EXPECT_THAT(TakeHeard(), ElementsAre("loaded late.png"));
}

TEST_F(ResManagerTest, RequestsShareOneLoadAndWaitForASlot) {
    manager.maxLoadingCount = 2;
    std::map<std::string, AssetPointer> first;
    // Six requests for four files. The repeated ones come while the first is loading or waiting.
    for (const std::string url : {"a", "a", "b", "c", "c", "d"}) {
        package.Write(url, Png(1));
        // Ask runs for the repeated urls too, but emplace keeps the asset of the first request.
        first.emplace(url, Ask(url));
    }
    for (int frame = 0; frame < 10; ++frame) {
        EXPECT_LE(manager.LoadingCount(), 2);
        Step();
    }
    EXPECT_EQ(delivered.size(), 6);
    // Both askers for a or c get the very object made for the first request.
    for (const AssetPointer& asset : delivered) EXPECT_EQ(asset, first[asset->url]);
    // Textures are read-only unless the request says otherwise.
    EXPECT_FALSE(first["a"]->texture->IsReadable());

    // The cached texture cannot become readable afterwards, so the manager logs that the request
    // does not match it.
    const auto readable = std::make_shared<LooseAsset>("a", AssetType::Sprite, StreamingAssets, false);
    readable->textureReadonly = false;
    manager.LoadAsset(readable, nullptr, nullptr);
    EXPECT_THAT(TakeLog(), Contains("已加载:a,但textureReadonly不一致!"));
}

TEST_F(ResManagerTest, ACallbackMayRaiseOrDispose) {
    // The callbacks raise an error, dispose the asset just delivered, or clear everything and ask
    // anew.
    const std::function<void(AssetPointer)> callbacks[] = {[](AssetPointer) { throw Error("oops"); },
                                                           [this](AssetPointer asset) { manager.DisposeAsset(*asset); },
                                                           [this](AssetPointer) {
                                                               manager.DisposeAll(true);
                                                               Ask("a");
                                                           }};
    package.Write("a", Png(1));
    // With one slot, a callback that left it taken would block all later loads.
    manager.maxLoadingCount = 1;
    for (const auto& callback : callbacks) {
        // This request goes in before that of Load, so its callback acts first.
        manager.LoadAsset(std::make_shared<LooseAsset>("a", AssetType::Sprite, StreamingAssets, false), callback, {});
        Load("a");
        // One answer in every round. In the last one DisposeAll drops the request made by Load,
        // and the answer heard is for the request made inside the callback.
        EXPECT_THAT(TakeHeard(), ElementsAre("loaded a"));
        // Even after the first callback disposed the asset, the next asker gets one with a living
        // texture.
        EXPECT_TRUE(delivered.back()->texture);
        EXPECT_EQ(manager.LoadingCount(), 0);
        manager.DisposeAll(true);
    }
    EXPECT_THAT(TakeUncaught(), ElementsAre(HasSubstr("oops")));
}

TEST_F(ResManagerTest, CutsAnAtlasAndDisposesItByAnyFrame) {
    Service<Profile>().platform = Platform::Android;
    package.Write("face.xml.txt", atlasXml);
    package.Write("face.png.txt", Reversed(Png(64, 256)));
    const AssetPointer atlas = Load("face.xml", AssetType::Sprites);
    // A copy of the map, so the frames can still be looked at after the atlas has dropped its own.
    SpriteMap frames = atlas->sprites.value();
    EXPECT_EQ(frames.size(), 2);
    // The XML counts y from the top, a sprite's rectangle from the bottom: 256 - 0 - 32 = 224, and
    // for shut 256 - 200 - 56 = 0. The slash in a frame's name becomes an underscore.
    EXPECT_EQ(frames["eyes_open"]->GetRect(), (Rect{0, 224, 64, 32}));
    EXPECT_EQ(frames["shut"]->GetRect(), (Rect{10.5f, 0, 20, 56}));

    const Ref<Texture2D> image = atlas->texture;
    // One frame is enough to find its atlas. The texture, the other frame, the map and the cache
    // entry all go with it.
    manager.DisposeAsset(frames["shut"].Get());
    EXPECT_FALSE(image || frames["eyes_open"] || atlas->sprites || manager.GetAsset("face.xml", StreamingAssets));
}

TEST_F(ResManagerTest, ASceneLoadStopsLoadsAndKeepsOnlyCachedAssets) {
    for (const char* url : {"kept", "dropped", "slow", "resources/shared.png"}) package.Write(url, Png(1));
    Load("kept")->cached = true;
    const Ref<Texture2D> dropped = Load("dropped")->texture;
    const Ref<Texture2D> shared = Load("shared", AssetType::Texture2D, Resources)->texture;
    // There is no such file yet, so this failure is remembered.
    Load("late");
    // An additive load keeps the current scene and so drops no asset.
    LoadEmptyScene(LoadSceneMode::Additive);
    EXPECT_TRUE(dropped);

    TakeHeard();
    // The load is stopped by the scene change, and neither callback is called.
    Ask("slow");
    LoadEmptyScene();
    Settle();
    EXPECT_THAT(TakeHeard(), IsEmpty());
    EXPECT_FALSE(dropped || manager.GetAsset("dropped", StreamingAssets) || manager.GetAsset("shared", Resources));
    EXPECT_TRUE(shared) << "a resource is not taken from its other users";

    package.Write("late", Png(1));
    // All three succeed: kept from the cache, slow by a fresh load, and late because the scene
    // load has also cleared the remembered failures.
    for (const char* url : {"kept", "slow", "late"}) Load(url);
    EXPECT_THAT(TakeHeard(), ElementsAre("loaded kept", "loaded slow", "loaded late"));
    // Index 4 is kept, after kept, dropped, shared and the failed late. Its texture has outlived
    // the scene.
    EXPECT_TRUE(delivered.at(4)->texture);
}

TEST_F(ResManagerTest, AScriptsGroupFillsInTheOrderOfCompletion) {
    for (const char* url : {"a", "b"}) package.Write(url, url);
    // One member of the group has already failed and another is already loaded, so both are
    // settled as soon as the group is requested. That gives the two steps asserted in the script.
    Load("bad", AssetType::Text);
    Load("b", AssetType::Text);
    RunLua(R"(
        local function Text(url) return ResManager.Asset.New(url, AssetType.Text, AssetPath.StreamingAssets, false) end
        steps = {}
        local function Done(group) steps[#steps + 1] = group[1].url .. group[2].text .. group[3].text end
        local function Progress(group, share) steps[#steps + 1] = ("%.2f"):format(share) end
        ResManager.Instance:LoadGroup({}, Done, Progress)
        ResManager.Instance:LoadGroup({Text("a"), Text("bad"), Text("b")}, Done, Progress)
        assert(#steps == 2)
    )");
    Settle();
    // Places are filled as loads finish. The failure of bad comes first and leaves a in place 1,
    // then b goes into place 2 and a into place 3. Done thus joins the url a with the texts b and
    // a. The empty group adds no step.
    EXPECT_THAT(Eval<std::vector<std::string>>("steps"), ElementsAre("0.33", "0.67", "1.00", "aba"));
    RunLua(R"(
        ResManager.Instance:GetAsset("a", AssetPath.StreamingAssets):Dispose()
        ResManager.Instance:DisposeAsset("b", AssetPath.StreamingAssets)
        assert(ResManager.ReverseBytes("abc") == "cba" and ResManager.IsInited())
    )");
    // An asset can be disposed through itself or through the manager, and either way the cache
    // lets go of it.
    EXPECT_FALSE(manager.GetAsset("a", StreamingAssets) || manager.GetAsset("b", StreamingAssets));
}

TEST_F(ResManagerTest, DirectLoadsPassByTheCache) {
    package.Write("hd/a.png", Png(1));
    // The writable copy is disguised and twice as wide as the packaged one, so the width tells
    // which was used.
    WriteCopy("hd/a.png.txt", Reversed(Png(2)));
    package.Write("words.png", "no picture");
    manager.searchPath = "hd/";
    // Lua's error stands in for the callbacks that must not run, so a wrong call would raise. The
    // last argument of the second call turns the search path off.
    RunLua(R"(
        local manager = ResManager.Instance
        manager:LoadSpriteFromStreamingAsset("a.png", function(loaded) sprite = loaded end,
            VantroEngine.Vector2.New(0, 1), false, error, true, VantroEngine.SpriteMeshType.FullRect)
        manager:LoadTexture2DFromStreamingAsset("words.png", error, false, true, function(url) failed = url end, false)
    )");
    Settle();
    const auto sprite = Eval<Ref<Sprite>>("sprite");
    EXPECT_EQ(sprite->texture->Width(), 2);
    EXPECT_TRUE(sprite->texture->IsReadable());
    EXPECT_EQ(sprite->pivot, Vector2(0, 1));
    // The failed file is reported by its full path, without hd/.
    EXPECT_EQ(Eval<std::string>("failed"), package / "words.png");
    // The sprite was handed to the caller alone, and the cache knows nothing of it.
    EXPECT_FALSE(manager.GetAsset("a.png", StreamingAssets));
}

TEST_F(ResManagerTest, AScriptChoosesHowATextureIsLoadedAndMayTakeItOver) {
    package.Write("tile.png", Png(12));
    // The search path points to a folder that does not exist here. Each request turns it off for
    // itself, so tile.png is found, while late.png fails for want of a file.
    RunLua(R"(
        manager = ResManager.Instance
        manager.searchPath = "hd/"
        function Request(url)
            local asset = ResManager.Asset(url, AssetType.Texture2D, AssetPath.StreamingAssets, false)
            asset.useSearchPath, asset.warpMode = false, VantroEngine.TextureWrapMode.Repeat
            manager:LoadAsset(asset)
            return asset
        end
        tile = Request("tile.png")
        Request("late.png"))");
    Settle();
    package.Write("late.png", Png(13));
    // CreateSprite makes a sprite without storing it, so _sprite is still nil. Reading sprite
    // makes one and keeps it. After RemoveAssetDontDispose the manager no longer knows the asset,
    // but its texture lives on. The failures are cleared so that late.png is tried again.
    RunLua(R"(
        assert(tile.pathName == "StreamingAssets" and tile.texture.wrapMode == VantroEngine.TextureWrapMode.Repeat)
        assert(tile:CreateSprite(VantroEngine.Vector2(0, 0)) and tile._sprite == nil and tile.sprite == tile._sprite)
        manager:RemoveAssetDontDispose("tile.png", AssetPath.StreamingAssets)
        assert(manager:GetAsset("tile.png", AssetPath.StreamingAssets) == nil and tile.texture.width == 12)
        manager:ClearFailedAssets()
        late = Request("late.png"))");
    Settle();
    EXPECT_EQ(Eval<int>("late.texture.width"), 13);
    // The path is a file URL and ends in a slash, so a name can be appended directly.
    EXPECT_EQ(Eval<std::string>("ResManager.temporaryCachePath"), "file://" + Service<Folders>().cache + "/");
}

}  // namespace
}  // namespace vantro
