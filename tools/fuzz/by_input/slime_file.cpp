// The libFuzzer target for the reader of slime files; scripts/fuzz builds and runs it. Whatever the bytes, they are
// refused with an `Error`, or give a record that can be migrated, written and read again.
#include "engine/base/engine.h"
#include "slime/records/slime_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace vantro;
    const Engine engine;
    SlimeData record;
    try {
        record = DecodeSlimeFile({data, size}).record;
    } catch (const Error&) {
        return 0;
    }
    record.Migrate();
    record.version = CurrentVersionBytes();  // One that a header may carry.
    DecodeSlimeFile(EncodeSlimeFile(record));
    return 0;
}
