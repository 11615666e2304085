// A text with links and pictures in it, written as in link_markup.h. A click on a link calls a script's "OnCSCall" with
// the link's name. The pictures are child images, which it reuses.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "activities/widgets/link_markup.h"
#include "core/lua/lua_component.h"
#include "engine/ui/events/handlers.h"
#include "engine/ui/graphic/image.h"
#include "engine/ui/text/text.h"

namespace vantro {

class LinkImageText : public Text, public PointerClickHandler {
public:
    // A service: where all such texts get their pictures. While it is unset, from the built-in resources.
    struct SpriteSource {
        std::function<Ref<Sprite>(const std::string& name)> funLoadSprite;
    };

    static void Describe(Description<LinkImageText>& type);

    Ref<LuaComponent> lua;

    void SetVerticesDirty() override;
    void OnPointerClick(PointerEventData& event) override;

protected:
    const std::string& ShownText() const override { return markup_.shown; }
    void OnPopulateMesh(UiMesh& mesh) override;

private:
    // The part of a link's caption that is on one line.
    struct LinkBox {
        std::string name;
        Rect area;
    };

    void AddBoxes(const LinkMarkup::Link& link, const UiMesh& mesh);
    void ShowPictures(UiMesh& mesh);
    Image& PooledImage(size_t index);

    LinkMarkup markup_;
    std::vector<LinkBox> boxes_;
    std::vector<Ref<Image>> images_;
};

}  // namespace vantro
