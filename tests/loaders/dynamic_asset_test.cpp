/*
 * Checks the component that loads an asset by url and shows it on an image, a sprite renderer or a
 * material. A url set on it goes to the resource manager, and once the asset is there the
 * component updates its target and raises onInited. The tests note that event's url to see which
 * loads took effect. They also cover destroying the component during a load, disposal and loading
 * a group.
 */
#include "core/loaders/dynamic_asset.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/ui/graphic/image.h"
#include "loaders/loader_test.h"

namespace vantro {
namespace {

class DynamicAssetTest : public LoaderTest {
protected:
    DynamicAssetTest() {
        package.Write("a.png", Png(10));
        package.Write("b.png", Png(20));
        package.Write("face.png", Png(30));
        package.Write("face.xml", R"(<TextureAtlas><a name="eye" x="0" y="0" width="5" height="5"/></TextureAtlas>)");
    }

    // The component is added to the target's own object, which is how it finds what to draw on.
    template <class Target>
    DynamicAsset& On(Target& target) {
        auto& dynamic = target.GetGameObject().template AddComponent<DynamicAsset>();
        dynamic.onInited.Add([this, &dynamic] { heard.push_back(dynamic.Url()); });
        return dynamic;
    }
};

TEST_F(DynamicAssetTest, ShowsThePlaceholderAndThenOnlyTheLatestUrl) {
    Image& image = Spawn<Image>();
    DynamicAsset& dynamic = On(image);
    const Sprite* placeholder = &DynamicAsset::TransparentSprite();
    EXPECT_EQ(image.GetSprite(), placeholder);

    // The second url replaces the first before it has loaded, so a.png is not announced. The
    // missing file later raises no event and leaves b.png showing.
    dynamic.SetUrl("a.png");
    dynamic.SetUrl("b.png");
    Settle();
    dynamic.SetUrl("missing.png");
    Settle();
    EXPECT_THAT(TakeHeard(), ElementsAre("b.png"));
    EXPECT_EQ(image.GetSprite()->GetRect().width, 20);

    dynamic.SetUrl("a.png");
    EXPECT_EQ(image.GetSprite()->GetRect().width, 10) << "at once, from the cache";
    dynamic.SetUrl("");
    EXPECT_EQ(image.GetSprite(), placeholder);

    // The component is gone before its load is done, and the late result must not touch the image.
    dynamic.SetUrl("face.png");
    DestroyImmediate(&dynamic);
    Settle();
    EXPECT_EQ(image.GetSprite(), placeholder);
}

TEST_F(DynamicAssetTest, ShowsAFrameOfAnAtlasOnceStarted) {
    ResManager::Instance().searchPath = "hd/";
    // The link makes hd/ lead back to the package, so the same files are found under the search
    // path.
    std::filesystem::create_directory_symlink(package.Path(), package / "hd");
    auto& renderer = Spawn<SpriteRenderer>();
    DynamicAsset& dynamic = On(renderer);
    dynamic.autoLoad = true;
    // The search path is cut from the url, which is why face.xml is heard below. The load waits
    // until the component starts.
    dynamic.SetUrl("hd/face.xml");
    EXPECT_EQ(ResManager::Instance().LoadingCount(), 0);
    Settle();
    EXPECT_THAT(TakeHeard(), ElementsAre("face.xml"));
    // An atlas alone shows nothing until a frame is chosen.
    EXPECT_FALSE(renderer.sprite);

    // An unknown name leaves the last good frame in place, while an empty one clears it.
    for (const char* frame : {"eye", "unknown"}) {
        dynamic.SetFrameName(frame);
        EXPECT_EQ(renderer.sprite->Name(), "eye");
    }
    dynamic.SetFrameName("");
    EXPECT_FALSE(renderer.sprite);
}

TEST_F(DynamicAssetTest, LendsItsTextureToAMaterial) {
    auto& dynamic = Spawn<DynamicAsset>();
    dynamic.replaceMatTexture = dynamic.restoreOnDisable = true;
    dynamic.material = Create<Material>();
    // Disabling the component puts this texture back in place of the loaded one.
    dynamic.prevTex = Create<Texture2D>(1, 1);
    dynamic.nameId = "_Detail";
    dynamic.SetUrl("a.png");
    Settle();
    EXPECT_EQ(dynamic.material->GetTexture("_Detail")->Width(), 10);
    dynamic.SetEnabled(false);
    EXPECT_EQ(dynamic.material->GetTexture("_Detail"), dynamic.prevTex.Get());
}

TEST_F(DynamicAssetTest, DisposesItsAssetWithItselfUnlessThatIsCached) {
    // Without cacheAsset the texture goes with the component. With it the texture outlives both
    // the component and a scene load.
    for (const bool cached : {false, true}) {
        auto& dynamic = Spawn<DynamicAsset>();
        dynamic.autoDisposeAsset = true;
        dynamic.cacheAsset = cached;
        dynamic.SetUrl("a.png");
        Settle();
        const Ref<Texture2D> texture = dynamic.GetAsset()->texture;
        DestroyImmediate(&dynamic);
        EXPECT_EQ(texture != nullptr, cached);
        LoadEmptyScene();
        EXPECT_EQ(texture != nullptr, cached);
    }
}

TEST_F(DynamicAssetTest, InitShowsAGroupTogetherAndCompletesWithoutUrls) {
    std::vector<Ref<DynamicAsset>> components;
    // None of the four has a url yet, so the first Init reports done right away, without progress.
    for (int i = 0; i < 4; ++i) components.emplace_back(&On(Spawn<SpriteRenderer>()));
    SetGlobal("components", components);
    SetGlobal("Hear", std::function([this](const std::string& text) { heard.push_back(text); }));
    // The second Init has three urls but two files, hence shares of 0.5 and 1. The components then
    // announce themselves in list order, and done comes last. The third has no url and stays
    // silent.
    RunLua(R"(
        local function Init()
            DynamicAsset.Init(components, function() Hear("done") end, function(share) Hear(tostring(share)) end)
        end
        Init()
        components[1]._url, components[2]._url, components[4]._url = "b.png", "a.png", "b.png"
        Init()
    )");
    Settle();
    EXPECT_THAT(TakeHeard(), ElementsAre("done", "0.5", "1", "b.png", "a.png", "b.png", "done"));
}

}  // namespace
}  // namespace vantro
