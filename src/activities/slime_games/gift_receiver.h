// Opens gift links: it shows the wrapped box, and on the player's tap saves the slime inside as one of theirs, or
// changes to it if they have it already. Links come from strangers: a faulty one is reported, writes nothing, and
// brings the player's slime back.
#pragma once

#include <string>
#include <string_view>

#include "activities/slime_games/gift_link.h"
#include "activities/slime_games/slime_activity.h"

namespace vantro {

class GiftReceiver : public SlimeActivity {
public:
    static void Describe(Description<GiftReceiver>& type);

    // The scene's, if a link can be opened now: a slime is up, and none is being changed, made or unwrapped.
    static GiftReceiver* Ready();

    Ref<GameObject> MakePanel;    // Links wait while it is open, so that an unsaved slime is not lost.
    Ref<GameObject> ErrorNotice;  // Activated to tell the player of a faulty gift; it hides itself.

    void Init(std::string_view link);
    void OnOpenGiftClick();
    void OnClose();
    bool OnFinalize();

    // Gives the current element the name of a player's slime.
    void GetSaveSlimeName(bool createUUID, bool isLocal) const;

protected:
    void Awake() override { TakePanel("GiftRecievePanel"); }
    void Start() override { RegisterFinalizer(&GiftReceiver::OnFinalize); }

private:
    void Wrap(std::string_view wrapping, const Color& color) const;
    Task LoadGiftCR();
    Task Unwrap(std::string& error);
    void Import();
    void Keep();
    void ShowContents() const;
    // `told` is what the player reads.
    void ReportError(const std::string& error, const std::string& told) const;

    bool isActive_ = false;
    GiftLink link_;
    Ref<CreateElement> element_;  // What a gift is imported into, until the player's list takes it over.
    TaskHandle import_;
};

}  // namespace vantro
