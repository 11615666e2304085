// The cross-promotion button: shows the picture that the SDK has downloaded, and on it the icons of other apps in turn.
// It needs the children "BgImage", "FrontImage" and "IconButton", each with an image, the last with a button.
#pragma once

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/graphics/material.h"
#include "engine/reflect/event.h"
#include "engine/ui/graphic/image.h"

namespace vantro {

using VantroEventWithInt = Event<int>;

class MoreGameButton : public Component {
public:
    static void Describe(Description<MoreGameButton>& type);

    Ref<AudioClip> clickSound;
    Ref<Material> material;  // For the background and the icon.

    Event<> OnMoreGameAppear;
    Event<> OnMoreGameDisappear;
    Event<> OnMoreGameButtonClicked;
    // While anyone listens to this, a click does nothing but raise it with the icon's index.
    VantroEventWithInt OnMoreGameButtonClickedWithIndex;

protected:
    void Awake() override { SetName("[MoreGameButton]"); }
    void Start() override;

private:
    Image& ImageOf(const char* childName) const;
    void Show();
    void LoadPicture();
    Task RotateIcons();
    void ChooseIcon(int count);
    void ShowIcon(const std::string& path, bool fadeIn);
    void OnClick();

    Ref<Image> background_;
    Ref<Image> picture_;
    Ref<Image> icon_;
    int showingIndex_ = -1;
    TaskHandle rotation_;
};

}  // namespace vantro
