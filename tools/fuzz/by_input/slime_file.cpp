// Slime files, as they come from the player's folder and inside gift links. Whatever the bytes, they are refused, or
// give a record that can be written and read back the same, and migrated.
#include "slime/records/slime_file.h"

#include "engine/io/json.h"
#include "fuzz/fuzz_inputs.h"

namespace vantro::fuzz {

void slime_file(ByteView bytes) {
    const World world;
    SlimeData record;
    try {
        record = DecodeSlimeFile(bytes).record;
    } catch (const Error&) {
        return;
    }
    record.version = CurrentVersionBytes();  // One that a header may carry.
    const std::string read = ToJsonText(record);
    Require(ToJsonText(DecodeSlimeFile(EncodeSlimeFile(record)).record) == read, "Written and read again: {}", read);
    record.Migrate();
    DecodeSlimeFile(EncodeSlimeFile(record));
}

}  // namespace vantro::fuzz
