/*
 * Builds inputs in stages, each fit to feed the next: noise becomes a PNG, the PNG goes into a
 * slime file, the file into a gift link, and the link is brought to a length. Everything stays in
 * memory; writing it out is up to the caller.
 */
#include "fuzz/largest_inputs.h"

#include "activities/slime_games/gift_link.h"
#include "core/util/text_codes.h"
#include "engine/base/random.h"
#include "engine/graphics/bitmap.h"
#include "slime/records/slime_file.h"

namespace vantro::fuzz {
namespace {

constexpr size_t largestDecorationSet = 5;
// Twenty characters of the make screen, each of four bytes.
constexpr int longestLabelCharacters = 20;

}  // namespace

Bytes NoisePng(int width, int height) {
    // The fixed seed gives the same picture for the same size on repeated runs.
    Random random(7);
    Bitmap picture(width, height);
    for (Color32& pixel : picture.pixels) {
        const auto channel = [&] { return static_cast<uint8_t>(random.Range(0, 256)); };
        pixel = {channel(), channel(), channel(), channel()};
    }
    return EncodePng(picture);
}

Bytes SlimeFileWith(ByteView sample, const Bytes& picture, const std::string& uuid) {
    SlimeData record = DecodeSlimeFile(sample).record;
    record.slimeUUID = uuid;
    // The sample must have this material and at least one child material, which the loop below
    // copies. With two, three copies of the first make five.
    record.slimeMat1->userTexturePng = picture;
    while (record.childMaterials.size() < largestDecorationSet) {
        record.childMaterials.push_back(std::make_shared<MaterialData>(*record.childMaterials.front()));
    }
    return EncodeSlimeFile(record);
}

std::string GiftLinkOf(ByteView slimeFile) {
    std::string label;
    for (int i = 0; i < longestLabelCharacters; ++i) label += "😀";
    const GiftLink gift{.label = label,
                        .boxColor = {1, 0, 0, 1},
                        .ribbonColor = {0, 1, 0, 1},
                        .payload = Base64UriSafeEncode(Bytes(slimeFile.begin(), slimeFile.end()))};
    return gift.ToAddress("https://gifts.example");
}

std::string LinkOfLength(std::string link, size_t length) {
    link += "&x=";
    // Works both ways: 13 characters grow to 20 with seven more x, while a longer link loses its
    // end, the added key first.
    link.resize(length, 'x');
    return link;
}

}  // namespace vantro::fuzz
