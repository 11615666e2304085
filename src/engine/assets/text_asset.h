// A file's bytes as an asset: a script, a table of texts, a description.
#pragma once

#include <string>

#include "engine/base/bytes.h"
#include "engine/io/files.h"
#include "engine/reflect/object.h"

namespace vantro {

class TextAsset : public Object {
public:
    explicit TextAsset(Bytes bytes) : bytes_(std::move(bytes)) {}

    static void Describe(Description<TextAsset>& type);

    const Bytes& Data() const { return bytes_; }
    std::string Text() const { return TextOfFile(bytes_); }

private:
    Bytes bytes_;
};

}  // namespace vantro
