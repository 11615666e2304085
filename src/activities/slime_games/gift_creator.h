// Wraps the current slime as a gift: the pickers for box and ribbon, and the link. Giving is switched off, so its panel
// is never opened.
#pragma once

#include <string>

#include "activities/slime_games/slime_activity.h"

namespace vantro {

class Image;

class GiftCreator : public SlimeActivity {
public:
    static void Describe(Description<GiftCreator>& type);

    std::string giftHost;  // All of a link that stands before its path.

    bool IsGiftAvailable() const { return false; }
    void Init() const;  // Always raises an `Error`.
    // Always true, so that every guarded change gives the activities their three frames.
    bool OnFinalize() { return true; }

    void OnChangeBoxColor(const Image& image) { boxColor_ = Pick("Box", image); }
    void OnChangeBoxColorNext() const;
    void OnChangeRibbonColor(const Image& image) { ribbonColor_ = Pick("Ribbon", image); }
    void OnChangeRibbonColorNext() const { ShowPart("RibbonColorPanel", false); }

    // Raises an `Error` unless the slime has a slime file.
    std::string CreateLongGiftLink() const;

protected:
    void Awake() override { TakePanel("GiftCreatePanel"); }
    void Start() override { RegisterFinalizer(&GiftCreator::OnFinalize); }

private:
    Color Pick(const std::string& wrapping, const Image& image);

    Color boxColor_;
    Color ribbonColor_;
};

}  // namespace vantro
