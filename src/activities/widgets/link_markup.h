// Reads the links and pictures of a text:
//
//     Tap <a href=help>here</a> or on the <quad name=UI/Icons/Star size=40 width=1 />.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vantro {

// Places count the characters (code points) of `shown`.
struct LinkMarkup {
    struct Link {
        std::string name;
        size_t begin = 0;
        size_t end = 0;
    };
    struct Picture {
        std::string sprite;
        float size = 0;  // In UI units, with or without a "%".
        size_t place = 0;
    };

    std::string shown;  // Each link is only its caption here. The pictures' tags stay, and keep their squares free.
    std::vector<Link> links;
    std::vector<Picture> pictures;
};

LinkMarkup ReadLinkMarkup(std::string_view text);

}  // namespace vantro
