/*
 * Splits marked-up text into the text to show and lists of the links and pictures in it. Links go
 * first, because dropping their tags moves the text behind them; pictures are then looked for in
 * the shown text, link captions included. A link that is never closed stays as plain text.
 */
#include "activities/widgets/link_markup.h"

#include <re2/re2.h>

#include "engine/base/encoding.h"
#include "engine/base/parse.h"

namespace vantro {
namespace {

size_t CharactersIn(const char* begin, const char* end) {
    return DecodeUtf8({begin, end}).size();
}

void ReadLinks(re2::StringPiece rest, LinkMarkup& markup) {
    static const RE2 nextLink(R"((?s)(.*?)<a href=([^>\s]+)>(.*?)</a>)");
    size_t place = 0;
    const auto show = [&](re2::StringPiece piece) {
        markup.shown.append(piece.begin(), piece.end());
        return place += CharactersIn(piece.begin(), piece.end());
    };

    re2::StringPiece before;
    re2::StringPiece caption;
    for (std::string name; RE2::Consume(&rest, nextLink, &before, &name, &caption);) {
        // In "Tap <a href=help>here</a>", "Tap " brings `place` to 4 and the caption brings it to
        // 8, so the link runs from 4 up to, but not including, 8.
        const size_t begin = show(before);
        markup.links.push_back({name, begin, show(caption)});
    }
    show(rest);
}

void ReadPictures(LinkMarkup& markup) {
    static const RE2 pictureTag(R"((?s)(<quad name=(.+?) size=(\d*\.?\d+)%? width=\d*\.?\d+%? />))");
    re2::StringPiece rest = markup.shown;
    const char* counted = rest.begin();
    size_t place = 0;

    re2::StringPiece tag;
    for (std::string sprite, size; RE2::FindAndConsume(&rest, pictureTag, &tag, &sprite, &size);) {
        place += CharactersIn(counted, tag.begin());
        // Counting resumes at the tag's start, so the tag's own characters count towards the next
        // picture's place.
        counted = tag.begin();
        markup.pictures.push_back({sprite, ParseNumber<float>(size).value_or(0), place});
    }
}

}  // namespace

LinkMarkup ReadLinkMarkup(std::string_view text) {
    LinkMarkup markup;
    ReadLinks(ToValidUtf8(text), markup);
    ReadPictures(markup);
    return markup;
}

}  // namespace vantro
