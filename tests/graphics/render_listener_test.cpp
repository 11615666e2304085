/*
 * Pins down when render callbacks reach components on a camera and on the objects it draws. A
 * Probe turns the callbacks into names passed to a replaceable function, and image effects go to a
 * second one. The tests use these to record the order over several frames, to chain effects, and
 * to destroy objects from inside a callback.
 */
#include "engine/graphics/render_listener.h"

#include "engine/graphics/immediate.h"
#include "support/drawing_test.h"

namespace vantro {
namespace {

class Probe : public Component, public RenderListener {
public:
    // Does nothing by default, so a Probe that is added just for its effect can still receive the
    // other callbacks.
    std::function<void(const std::string&)> heard = [](const std::string&) {};
    std::function<void(RenderTexture&, RenderTexture&)> effect;

    void OnBecameVisible() override { heard("visible"); }
    void OnBecameInvisible() override { heard("invisible"); }
    void OnWillRenderObject() override { heard("will"); }
    void OnRenderObject() override { heard("object"); }
    void OnPreCull() override { heard("cull"); }
    void OnPreRender() override { heard("pre"); }
    void OnPostRender() override { heard("post"); }
    void OnRenderImage(RenderTexture& source, RenderTexture& destination) override { effect(source, destination); }
    // An unset effect must report false here, since calling an empty std::function throws.
    bool ProcessesImage() override { return effect != nullptr; }
};

using RenderListenerTest = DrawingTest;

TEST_F(RenderListenerTest, CallbacksComeInOrderAndVisibilityOnlyWhenItChanges) {
    GameObject& quad = AddQuad(Plain(red)).GetGameObject();
    std::string calls;
    // The camera's calls are written bare and the quad's in brackets, so one string shows how the
    // two interleave.
    camera.GetGameObject().AddComponent<Probe>().heard = [&](auto& call) { calls += call + " "; };
    quad.AddComponent<Probe>().heard = [&](auto& call) { calls += "[" + call + "] "; };
    const auto frame = [&] {
        Draw();
        // Handing out the text and emptying it in one go makes each string cover a single frame.
        return std::exchange(calls, "");
    };
    EXPECT_EQ(frame(), "cull [visible] [will] pre object [object] post ");
    EXPECT_EQ(frame(), "cull [will] pre object [object] post ");
    // At x 9 the quad is out of view: it loses its will call but still hears object, and the
    // invisible call comes after the camera's post.
    quad.GetTransform().SetPosition({9, 0, 0});
    EXPECT_EQ(frame(), "cull pre object [object] post [invisible] ");
    // The quad was already invisible, so switching it off brings no further call.
    quad.SetActive(false);
    EXPECT_EQ(frame(), "cull pre object post ");
}

TEST_F(RenderListenerTest, EffectsChainAndAFailedOneKeepsThePicture) {
    AddQuad(Plain(Color::white));
    // The second effect gets the first one's output: white times 1 1 0 times 0 1 1 leaves 0 1 0,
    // which is green. Either tint alone would give another colour.
    for (const Color tint : {Color{1, 1, 0, 1}, Color{0, 1, 1, 1}}) {
        camera.GetGameObject().AddComponent<Probe>().effect = [tint](auto& source, auto& destination) {
            Blit(source, destination, Plain(tint));
        };
    }
    EXPECT_THAT(DrawCenter(), IsColor(green));

    // Rendering a camera from within its own effect throws. The error is collected as uncaught,
    // and the picture from the two earlier effects stays although this effect wrote nothing.
    camera.GetGameObject().AddComponent<Probe>().effect = [this](auto&, auto&) { camera.Render(); };
    EXPECT_THAT(DrawCenter(), IsColor(green));
    EXPECT_THAT(TakeUncaught(), ElementsAre(HasSubstr("already rendering")));
}

TEST_F(RenderListenerTest, AnyCallbackMayDestroyTheCameraAndWhatItSees) {
    for (const std::string fatal : {"cull", "visible", "will", "pre", "object", "post"}) {
        SCOPED_TRACE(fatal);
        const Ref<GameObject> viewer = &AddCamera().GetGameObject();
        const Ref<GameObject> quad = &AddQuad(Plain(red)).GetGameObject();
        // Whichever Probe hears the fatal call first destroys both objects, its own included,
        // while its callback is still running. Capturing by value gives the function its own Refs
        // and name.
        for (GameObject* object : {viewer, quad}) {
            object->AddComponent<Probe>().heard = [=](const std::string& call) {
                if (call != fatal) return;
                DestroyImmediate(viewer);
                DestroyImmediate(quad);
            };
        }
        // The fixture's camera would also see the quad and set off its callbacks, so it is
        // switched off to make the viewer the camera that is rendering when it is destroyed.
        camera.SetEnabled(false);
        Draw();
        // A Ref tests false once its object is destroyed, which also shows that the fatal call
        // really came.
        EXPECT_FALSE(viewer);
    }
}

}  // namespace
}  // namespace vantro
