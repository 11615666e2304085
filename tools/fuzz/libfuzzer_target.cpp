// A libFuzzer target for one of the readers, named by FUZZ_READER when it is compiled.
#include "fuzz/fuzz_inputs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vantro::fuzz::FUZZ_READER({data, size});
    return 0;
}
