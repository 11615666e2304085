// A file that may be stored as "<url>", or disguised as "<url>.txt". A disguised image has its bytes in reverse order.
#pragma once

#include <string>
#include <vector>

#include "engine/graphics/texture2d.h"
#include "engine/scene/task.h"

namespace vantro {

class LooseFile {
public:
    static constexpr char disguiseExtension[] = ".txt";

    enum class Order { PlainFirst, DisguisedFirst, PlainOnly };

    LooseFile(std::string url, Order order);

    // Inside the call, where the URL leads to a plain file.
    bool ReadDirectly();
    // Through the URL loader. Raises an `Error` when neither form can be read.
    Task Fetch();

    // As stored.
    const Bytes& Data() const { return bytes_; }
    // Clamped at the edges, without mip levels. Raises an `Error` when the bytes are no image.
    Ref<Texture2D> DecodeTexture(bool readOnly) const;

private:
    void Take(const std::string& candidate, Bytes bytes);

    std::string url_;
    std::vector<std::string> candidates_;
    Bytes bytes_;
    bool disguised_ = false;
};

}  // namespace vantro
