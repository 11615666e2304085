/*
 * Splits comma-separated text into rows in a single pass, eating the view from the front.
 * Characters gather in `field`, fields in `row`, and each is moved on when its separator comes.
 */
#include "core/util/csv.h"

#include "engine/reflect/describe.h"

namespace vantro {

void CSV::Describe(Description<CSV>& type) {
    type.Name("CSV");
    type.StaticMethod("Decode", [](const std::optional<std::string>& text) {
        return text ? std::optional(Decode(*text)) : std::nullopt;
    });
}

std::vector<CSV::Row> CSV::Decode(std::string_view text) {
    std::vector<Row> rows;
    Row row;
    std::string field;
    bool quoted = false;
    bool mayOpenQuote = true;  // At the start of a field, or right after a quoted section.

    const auto skip = [&](char expected) {
        const bool found = text.starts_with(expected);
        if (found) text.remove_prefix(1);
        return found;
    };
    while (!text.empty()) {
        const char character = text.front();
        text.remove_prefix(1);
        if (quoted) {
            // Inside quotes, a doubled quote stands for one: `skip` eats the second and the
            // section goes on. A single quote ends the section and is not kept.
            quoted = character != '"' || skip('"');
            if (quoted) field += character;
        } else if (character == '"' && mayOpenQuote) {
            quoted = true;
        } else if (character == ',' || character == '\r') {
            row.push_back(std::exchange(field, {}));
            mayOpenQuote = true;
            if (character == ',') continue;
            rows.push_back(std::exchange(row, {}));
            skip('\n');
        } else {
            field += character;
            mayOpenQuote = false;
        }
    }
    // Completes a last row without a CR. "a," gives "a" and an empty field, while text that ends
    // in CR gets no extra row.
    if (!field.empty() || !row.empty()) row.push_back(std::move(field));
    if (!row.empty()) rows.push_back(std::move(row));
    return rows;
}

}  // namespace vantro
