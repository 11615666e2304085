// Gift links, from any app that opens one. A link is refused, or gives a gift that the toy would write as a link that
// reads back the same; its payload then goes to the reader of slime files.
#include "activities/slime_games/gift_link.h"

#include "core/util/text_codes.h"
#include "fuzz/fuzz_inputs.h"
#include "slime/records/slime_storage.h"

namespace vantro::fuzz {
namespace {

bool Same(const GiftLink& a, const GiftLink& b) {
    return a.label == b.label && ToHexRgb(a.boxColor) == ToHexRgb(b.boxColor) &&
           ToHexRgb(a.ribbonColor) == ToHexRgb(b.ribbonColor) && a.payload == b.payload;
}

}  // namespace

void gift_link(ByteView bytes) {
    const World world;
    std::optional<GiftLink> gift;
    try {
        gift = GiftLink::Parse(AsText(bytes));
    } catch (const Error&) {
        return;
    }
    if (!gift) return;
    const std::string address = gift->ToAddress("https://gifts.example");
    // Written out, a link near the bound may pass it, as what it left plain is percent-encoded; the toy makes no
    // gift links of its own, so only one within the bound has a reader.
    if (address.size() <= GiftLink::longestAddress) {
        const std::optional<GiftLink> again = GiftLink::Parse(address);
        Require(again && Same(*again, *gift), "The link that the gift makes reads back otherwise: {}", address);
    }
    try {
        SlimeStorage::CreateSlimeDataFromBytes(Base64UriSafeDecode(gift->payload));
    } catch (const Error&) {
    }
}

}  // namespace vantro::fuzz
