// JSON records from content and from the player's folder: saved slimes, looks, the lists of slimes, the launch
// configuration, and bare arrays of records. A record that is taken, and may be saved, reads back the same.
#include "core/lua/app_const.h"
#include "core/util/json_helper.h"
#include "engine/io/json.h"
#include "fuzz/fuzz_inputs.h"
#include "launcher/update/content_server.h"
#include "slime/hosts/slime_data_source.h"
#include "slime/records/catalogue.h"
#include "slime/records/slime_data.h"
#include "slime/records/slime_file.h"

namespace vantro::fuzz {
namespace {

template <class T>
void RequireReadBack(const T& record) {
    const std::string text = ToJsonText(record);
    Require(ToJsonText(FromJsonText<T>(text)) == text, "Written and read again: {}", text);
}

void ReadSlimeRecord(std::string_view text) {
    const auto record = FromJsonText<SlimeData>(text);
    try {
        record.Check();
    } catch (const Error&) {
        return;  // Not to be saved.
    }
    RequireReadBack(record);
    try {
        DecodeSlimeFile(EncodeSlimeFile(record));
    } catch (const Error&) {
    }
}

void ReadLook(std::string_view text) {
    SlimeDataSource look = FromJsonText<SlimeDataSource>(text);
    look.Fill(FromJsonText<SlimeData>(text));
}

void ReadSlimeList(std::string_view text) {
    RequireReadBack(FromJsonText<SlimeElementList>(text));
}

void ReadConfiguration(std::string_view text) {
    Service<AppConst>().SetConfig(text);
    FromJsonText<BuiltInServers>(text);
}

void ReadBareArray(std::string_view text) {
    JsonHelper::getJsonArray<SlimeElementData>(text);
}

}  // namespace

void json_records(ByteView bytes) {
    const World world;
    constexpr void (*readers[])(std::string_view) = {ReadSlimeRecord, ReadLook, ReadSlimeList, ReadConfiguration,
                                                     ReadBareArray};
    const auto [reader, rest] = Choose(bytes, std::size(readers));
    try {
        readers[reader](AsText(rest));
    } catch (const Error&) {
    }
}

}  // namespace vantro::fuzz
