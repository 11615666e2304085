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
