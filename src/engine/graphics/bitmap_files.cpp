// The PNG and JPG forms of an `Bitmap`. Files store their top row first.
#include <algorithm>
#include <cstdlib>
#include <memory>

#include <spng.h>
#include <turbojpeg.h>

#include "engine/base/error.h"
#include "engine/graphics/bitmap.h"

namespace vantro {
namespace {

// The hex escape ends by itself before the P, which is no hex digit. These four bytes only choose
// the decoder; spng then checks the whole signature.
constexpr std::string_view pngSignature = "\x89PNG";
constexpr std::string_view jpgSignature = "\xFF\xD8";
// 16 MiB, passed both as the limit for one chunk and as the limit for all the chunks that spng
// keeps, so a small file cannot make it hold a huge text or profile.
constexpr size_t largestPngChunk = 16 << 20;  // Of those that hold no pixels.
constexpr int pngCompression = 3;             // Pictures are saved mid-frame; more would be much slower for little.

using PngContext = std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)>;
using JpgContext = std::unique_ptr<void, decltype(&tjDestroy)>;

void CheckPng(int status) {
    if (status != SPNG_OK) throw Error("Bad PNG: {}", spng_strerror(status));
}

// TurboJPEG also reports warnings as a failure, so a truncated file raises an `Error` too. The
// message lives in the context, hence the second parameter.
void CheckJpg(int status, const JpgContext& context) {
    if (status != 0) throw Error("Bad JPG: {}", tjGetErrorStr2(context.get()));
}

// Stops at half the height, as going on would swap the rows back. With 5 rows it swaps 0 with 4
// and 1 with 3, and row 2 stays.
void FlipRows(Bitmap& bitmap) {
    for (int y = 0; y < bitmap.height / 2; ++y) {
        std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y) + bitmap.width, &bitmap.At(0, bitmap.height - 1 - y));
    }
}

Bitmap DecodePng(ByteView file) {
    const PngContext context(spng_ctx_new(0), &spng_ctx_free);
    CheckPng(spng_set_chunk_limits(context.get(), largestPngChunk, largestPngChunk));
    CheckPng(spng_set_png_buffer(context.get(), file.data(), file.size()));
    spng_ihdr header{};
    CheckPng(spng_get_ihdr(context.get(), &header));

    Bitmap bitmap(static_cast<int>(header.width), static_cast<int>(header.height));
    // spng converts every colour type to four bytes per pixel, so the layout of `Color32` must
    // stay r, g, b, a. The TRNS flag turns a transparency chunk into alpha; without it such
    // pictures would come out opaque.
    CheckPng(spng_decode_image(context.get(), bitmap.pixels.data(), bitmap.pixels.size() * sizeof(Color32),
                               SPNG_FMT_RGBA8, SPNG_DECODE_TRNS));
    FlipRows(bitmap);
    return bitmap;
}

Bitmap DecodeJpg(ByteView file) {
    const JpgContext context(tjInitDecompress(), &tjDestroy);
    int width = 0, height = 0, subsampling = 0, colorSpace = 0;
    CheckJpg(tjDecompressHeader3(context.get(), file.data(), file.size(), &width, &height, &subsampling, &colorSpace),
             context);

    Bitmap bitmap(width, height);
    // Rows arrive bottom first, so no flip is needed, and alpha is filled with 255. LIMITSCANS
    // refuses progressive files with an excessive number of scans, which take very long to decode
    // for their size.
    CheckJpg(tjDecompress2(context.get(), file.data(), file.size(), &bitmap.pixels.data()->r, width, 0, height,
                           TJPF_RGBA, TJFLAG_BOTTOMUP | TJFLAG_LIMITSCANS),
             context);
    return bitmap;
}

Bytes RowsFromTop(const Bitmap& bitmap, bool withAlpha) {
    Bytes rows;
    // Room for four channels; without alpha a quarter of it stays unused.
    rows.reserve(bitmap.pixels.size() * sizeof(Color32));
    for (int y = bitmap.height - 1; y >= 0; --y) {
        for (int x = 0; x < bitmap.width; ++x) {
            const Color32 pixel = bitmap.At(x, y);
            for (const uint8_t channel : {pixel.r, pixel.g, pixel.b}) rows.push_back(channel);
            if (withAlpha) rows.push_back(pixel.a);
        }
    }
    return rows;
}

}  // namespace

Bitmap DecodeImage(ByteView file) {
    if (AsText(file).starts_with(pngSignature)) return DecodePng(file);
    if (AsText(file).starts_with(jpgSignature)) return DecodeJpg(file);
    throw Error("The picture is neither a PNG nor a JPG");
}

Bytes EncodePng(const Bitmap& bitmap) {
    Bitmap::RequireSize(bitmap.width, bitmap.height);
    // One pixel that is not fully opaque is enough to keep the alpha channel for the whole
    // picture.
    const bool withAlpha = std::ranges::any_of(bitmap.pixels, [](Color32 pixel) { return pixel.a != 255; });
    spng_ihdr header{
        .width = static_cast<uint32_t>(bitmap.width),
        .height = static_cast<uint32_t>(bitmap.height),
        .bit_depth = 8,
        .color_type = static_cast<uint8_t>(withAlpha ? SPNG_COLOR_TYPE_TRUECOLOR_ALPHA : SPNG_COLOR_TYPE_TRUECOLOR)};
    const Bytes rows = RowsFromTop(bitmap, withAlpha);

    const PngContext context(spng_ctx_new(SPNG_CTX_ENCODER), &spng_ctx_free);
    CheckPng(spng_set_option(context.get(), SPNG_ENCODE_TO_BUFFER, 1));
    CheckPng(spng_set_option(context.get(), SPNG_IMG_COMPRESSION_LEVEL, pngCompression));
    CheckPng(spng_set_ihdr(context.get(), &header));
    // SPNG_FMT_PNG says that the rows already have the header's format, so their size must match
    // it: an opaque 2 by 2 picture is 12 bytes, one with alpha 16.
    CheckPng(spng_encode_image(context.get(), rows.data(), rows.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE));

    size_t size = 0;
    int status = SPNG_OK;
    auto* file = static_cast<uint8_t*>(spng_get_png_buffer(context.get(), &size, &status));
    // The buffer now belongs to the caller. The guard comes before the status check so that a
    // failure frees it as well.
    const ScopeGuard release([file] { std::free(file); });
    CheckPng(status);
    return {file, file + size};
}

Bytes EncodeJpg(const Bitmap& bitmap, int quality) {
    Bitmap::RequireSize(bitmap.width, bitmap.height);
    const JpgContext context(tjInitCompress(), &tjDestroy);
    uint8_t* file = nullptr;
    unsigned long size = 0;
    // Captured by reference, because `tjCompress2` allocates the buffer and sets the pointer only
    // later.
    const ScopeGuard release([&file] { tjFree(file); });
    CheckJpg(tjCompress2(context.get(), &bitmap.pixels.data()->r, bitmap.width, 0, bitmap.height, TJPF_RGBA, &file,
                         &size, TJSAMP_420, std::clamp(quality, 1, 100), TJFLAG_BOTTOMUP),
             context);
    return {file, file + size};
}

}  // namespace vantro
