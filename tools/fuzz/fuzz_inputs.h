// Whatever reaches the toy from outside, read as the toy reads it: one reader for each kind of input, in by_input/.
// libFuzzer runs each as a target of its own (scripts/fuzz), and the tests replay each one's corpus,
// tests/data/fuzz/<name>/, through the same reader.
//
// A reader takes any bytes. Refusing them with an `Error` is a fine outcome; crashing, leaking or hanging never is.
// Where what it takes must also keep a promise, such as reading back the same once written, a `FuzzFault` says that
// it does not.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/base/bytes.h"
#include "engine/base/engine.h"
#include "engine/base/error.h"

namespace vantro::fuzz {

#define FUZZ_INPUT(name) void name(ByteView bytes);
#include "fuzz_input_table.inc"
#undef FUZZ_INPUT

struct Reader {
    std::string_view name;
    void (*read)(ByteView bytes);
};

inline constexpr Reader readers[] = {
#define FUZZ_INPUT(name) {#name, &name},
#include "fuzz_input_table.inc"
#undef FUZZ_INPUT
};

struct FuzzFault : std::logic_error {
    using std::logic_error::logic_error;
};

template <class... Args>
void Require(bool holds, fmt::format_string<Args...> format, Args&&... args) {
    if (!holds) throw FuzzFault(fmt::format(format, std::forward<Args>(args)...));
}

// An engine of its own for each input, with the folders of the player in a scratch folder that it empties.
class World {
public:
    World();
    ~World();

    const std::string& DataFolder() const { return dataFolder_; }

private:
    Engine engine_;
    std::string dataFolder_;
};

// Several readers share a target: its first byte chooses one, and the rest is the input.
struct Choice {
    size_t index = 0;
    ByteView rest;
};
Choice Choose(ByteView bytes, size_t count);

}  // namespace vantro::fuzz
