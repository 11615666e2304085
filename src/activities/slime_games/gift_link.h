// A web address that carries a whole slime, and the colours of the box that wraps it:
//
//     HOST/slime?v=2.1.0&t=gift&l=LABEL&m=&cb=RRGGBB&cr=RRGGBB&d=PAYLOAD
//
// A further key "imv" may give the lowest version of the app that can open it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/color.h"

namespace vantro {

struct GiftLink {
    // A link is a stranger's text, bounded by what the toy makes. Its longest, of a slime whose painted picture is
    // noise that no PNG compresses, is 356 KB: this leaves room for nearly three times that.
    static constexpr size_t longestAddress = 1 << 20;
    // A label is cut to three times what the make screen takes (20 characters of up to 4 bytes), between two
    // characters as the player sees them.
    static constexpr size_t longestLabel = 60;
    static constexpr size_t longestLabelBytes = 240;

    // Nothing for a link that is meant for a newer app. A faulty one raises an `Error`; the payload is not looked at.
    static std::optional<GiftLink> Parse(std::string_view address);

    // `host` is all that stands before the path: "https://gifts.example".
    std::string ToAddress(std::string_view host) const;

    std::string label;
    Color boxColor;
    Color ribbonColor;
    std::string payload;  // A slime file in URL-safe Base64.
};

}  // namespace vantro
