/*
 * Shows a promotion button with a picture and a changing icon, and passes its clicks to the game
 * or the SDK. Start finds the child images, gives the SDK this object's name and calls Show; the
 * message about finished downloads calls Show again. Show loads the picture and starts
 * RotateIcons, whose loop chooses an icon, shows it and waits. ChooseIcon sets showingIndex_, and
 * OnClick reports it, so a click names the icon chosen last.
 */
#include "sdk/views/more_game_button.h"

#include "engine/assets/resources.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/base/profile.h"
#include "engine/base/random.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite.h"
#include "engine/io/files.h"
#include "engine/ui/controls/button.h"
#include "sdk/hub/picture_file.h"
#include "sdk/hub/plugin_manager.h"

namespace vantro {
namespace {

constexpr float fadeSeconds = 0.3f;
constexpr float showSeconds = 5;

std::shared_ptr<MoreGameManagerScript> Promotions() {
    return PluginManager::Instance().moreGame();
}

// One number serves both axes of the pivot: 0.5 is the centre, 1 a corner.
Ref<Sprite> WholeSprite(const Ref<Texture2D>& texture, float pivot) {
    return Create<Sprite>(*texture, std::nullopt, Vector2(pivot));
}

Task DestroyAfter(Ref<GameObject> object, float seconds) {
    // Real seconds, so that a game clock that is slowed or halted does not delay the clean-up.
    co_await WaitRealSeconds(seconds);
    Destroy(object);
}

// On an object of its own, so that it plays on when the click hides the button.
void PlayAtMainCamera(AudioClip& clip) {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    GameObject& object = GameObject::New(clip.Name());
    object.GetTransform().SetPosition(camera->GetTransform().Position());
    auto& speaker = object.AddComponent<AudioSource>();
    speaker.SetClip(&clip);
    speaker.Play();
    // The task runs on the new object and not on the button, so hiding the button cannot cut it
    // off.
    speaker.StartTask(DestroyAfter(&object, clip.Length()));
}

}  // namespace

void MoreGameButton::Describe(Description<MoreGameButton>& type) {
    using Self = MoreGameButton;
    type.Name("MoreGameButton").Base<Component>().Native();
    type.Field("clickSound", &Self::clickSound);
    type.Field("material", &Self::material);
    type.Event("OnMoreGameAppear", &Self::OnMoreGameAppear);
    type.Event("OnMoreGameDisappear", &Self::OnMoreGameDisappear);
    type.Event("OnMoreGameButtonClicked", &Self::OnMoreGameButtonClicked);
    type.Event("OnMoreGameButtonClickedWithIndex", &Self::OnMoreGameButtonClickedWithIndex);
    type.Method("OnMoreGameDownloadImagesFinished", [](Self& self) {
        LogInfo(">>>>>>OnMoreGameDownloadImagesFinished");
        self.Show();
    });
    type.Method("OnMoreGameDidAppear", [](Self& self) {
        LogInfo(">>>>>>OnMoreGameDidAppear");
        self.OnMoreGameAppear.Raise();
    });
    type.Method("OnMoreGameDidDisappear", [](Self& self) {
        LogInfo(">>>>>>OnMoreGameDidDisappear");
        self.OnMoreGameDisappear.Raise();
    });
}

void MoreGameButton::Start() {
    LogInfo(">>>>>>Start");
    const std::map<std::string, std::string> data{{"show", "yes"}};
    PluginManager::Instance().analyticsPlugin()->SendEvent("moregame_show", data);

    background_ = &ImageOf("BgImage");
    background_->SetMaterial(material);
    // Both images begin fully transparent, and LoadPicture makes them visible once it has a
    // texture.
    background_->SetColor(Color::white.WithAlpha(0));

    picture_ = &ImageOf("FrontImage");
    picture_->raycastTarget = false;
    picture_->SetColor(Color::white.WithAlpha(0));
    picture_->GetGameObject().SetActive(false);

    // Done before Show, so that the SDK knows where to send its messages by the time it is asked
    // for pictures.
    Promotions()->setGameObjectNameForMGM(Name());

    icon_ = &ImageOf("IconButton");
    icon_->GetGameObject().RequireComponent<Button>().onClick.Add(*this, [this] { OnClick(); });
    // Presses are ignored until ShowIcon has an image to press.
    icon_->raycastTarget = false;
    icon_->SetMaterial(material);
    auto& place = icon_->GetGameObject().RequireComponent<RectTransform>();
    place.SetLocalScale(Vector3(1));
    place.SetLocalPosition({});
    place.SetAnchoredPosition({});

    Show();
}

Image& MoreGameButton::ImageOf(const char* childName) const {
    const Transform* child = GetTransform().Find(childName);
    // Stops Start with an Error that names the object and the child, rather than going on with a
    // null image.
    if (!child) throw Error("\"{}\" has no child \"{}\"", Name(), childName);
    return child->GetGameObject().RequireComponent<Image>();
}

void MoreGameButton::Show() {
    LogInfo(">>>>>>Show More Games");
    // Ends the earlier rotation first, so that two tasks never change the icon in turns.
    rotation_.Stop();
    // Means that no icon has been chosen, so the first draw may give any index.
    showingIndex_ = -1;
    LoadPicture();
    rotation_ = StartTask(RotateIcons());
}

void MoreGameButton::LoadPicture() {
    constexpr float downloadedPivot = 0.285f;
    const std::string path = Promotions()->getButtonImagePath();
    const bool downloaded = FileExists(path);
    LogInfo((downloaded ? ">>>>>>File.Exists:" : ">>>>>>LoadFromLocal----: ") + path);
    // The same path serves twice: as a file if one exists there, otherwise as the name of a
    // built-in resource.
    const Ref<Texture2D> texture = downloaded ? ReadPictureFile(path) : LoadResource<Texture2D>(path);
    // Leaves things as they were: hidden at first, or with the earlier picture on a later Show.
    if (!texture) return;
    if (downloaded) LogInfo(">>>>>>File.isLoaded:" + path);
    LogInfo(downloaded ? ">>>>>>File.sprite:" + path : ">>>>>>LoadFromLocal----3");

    picture_->SetSprite(WholeSprite(texture, downloaded ? downloadedPivot : 0.5f));
    picture_->GetGameObject().SetActive(true);
    picture_->SetColor(Color::white);
    background_->SetColor(Color::white);
}

Task MoreGameButton::RotateIcons() {
    // Goes round only while there are at least two icons. A single icon is shown once, and an
    // empty list ends the task at once. The list is asked for anew in each round, so a changed one
    // is picked up.
    for (bool several = true; several;) {
        LogInfo(">>>>>>ChangeIcons");
        const std::vector<std::string> icons = Promotions()->getIconsPath().value_or(std::vector<std::string>());
        if (icons.empty()) break;
        several = icons.size() > 1;
        ChooseIcon(static_cast<int>(icons.size()));
        // There is a fade-out only if another icon may follow and the picture has a sprite;
        // otherwise the icon is replaced without a wait.
        if (several && picture_->GetSprite()) {
            icon_->CrossFadeAlpha(0, fadeSeconds, true);
            co_await WaitSeconds(fadeSeconds);
        }
        // The index still fits after the wait: `icons` is this round's own list, and Show stops
        // this task before it resets the index.
        ShowIcon(icons[showingIndex_], several);
        co_await WaitSeconds(showSeconds);
    }
}

void MoreGameButton::ChooseIcon(int count) {
    const int previous = showingIndex_;
    do {
        showingIndex_ = Service<Random>().Range(0, count);
    } while (count > 1 && showingIndex_ == previous);
    // Draws again while the result repeats the last icon: with 3 icons and 1 showing, 1 is refused
    // and 0 or 2 ends the loop. A single icon must be let through, or the loop would not end.
    LogInfo(">>>>>>The random index is: {}", showingIndex_);
    LogInfo(">>>>>>icons.Count: {} m_showingIconIndex: {}", count, showingIndex_);
    // Keeps the SDK's idea of the current icon in step with ours.
    Promotions()->moreGameIconChanged(showingIndex_);
}

void MoreGameButton::ShowIcon(const std::string& path, bool fadeIn) {
    const bool downloaded = FileExists(path);
    if (!downloaded) LogInfo(">>>>>>LoadIconFromLocal----: " + path);
    const Ref<Texture2D> texture = downloaded ? ReadPictureFile(path) : LoadResource<Texture2D>(path);
    if (!texture) return;
    LogInfo(downloaded ? ">>>>>>File.m_childImage:" + path : ">>>>>>UpdateAppLocalIcons");

    icon_->SetSprite(WholeSprite(texture, 1));
    icon_->SetColor(Color::white);
    // Also a lone icon may follow one that was faded out.
    icon_->CrossFadeAlpha(1, fadeIn ? fadeSeconds : 0, false);
    icon_->raycastTarget = true;
}

// In the editor a click is only logged and heard; neither the events nor the SDK learn of it.
void MoreGameButton::OnClick() {
    if (Service<Profile>().IsEditor()) {
        LogInfo(">>>>>>>>>>>>>>Clicked More Game Button, index:0");
    } else {
        // Turns the -1 of "none chosen" into 0, so listeners and the SDK never get a negative
        // index.
        const int index = std::max(0, showingIndex_);
        LogInfo(">>>>>>>>>>>>>>Clicked More Game Button, index2:{}", index);
        // A listener to this event takes the click over: the return passes by the plain event, the
        // call to the SDK and the sound.
        if (OnMoreGameButtonClickedWithIndex.Count() > 0) return OnMoreGameButtonClickedWithIndex.Raise(index);
        OnMoreGameButtonClicked.Raise();
        Promotions()->clickedMoreGameButton(index);
    }
    if (clickSound) PlayAtMainCamera(*clickSound);
}

}  // namespace vantro
