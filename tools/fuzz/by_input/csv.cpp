// Comma-separated tables, which scripts read from downloaded content.
#include "core/util/csv.h"

#include "fuzz/fuzz_inputs.h"

namespace vantro::fuzz {

void csv(ByteView bytes) {
    size_t fields = 0;
    for (const CSV::Row& row : CSV::Decode(AsText(bytes))) fields += row.size();
    Require(fields <= bytes.size() + 1, "{} fields out of {} bytes", fields, bytes.size());
}

}  // namespace vantro::fuzz
