/*
 * Turns a slime file into a record and back. Reading goes from the header to the object stream
 * behind it, then fills in a missing version and checks the record; the caller has to migrate it.
 * Writing puts the same pieces together in the same order. Both directions use one table of class
 * names, so what is written can be read again.
 */
#include "slime/records/slime_file.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/io/object_stream/object_stream.h"

namespace vantro {
namespace {

// Eight bytes of signature and three of version: the object stream starts at offset 11.
constexpr size_t headerSize = slimeFileCode.size() + currentVersion.size();
constexpr int64_t oldestVersion = VerToNum(1, 0, 0);

// Pairs each type with the class and library names that stand for it in the stream. `LightType` is
// listed apart, since it goes under the engine's library and not the slime scripts'.
StreamClasses SlimeClasses() {
    const std::string details = ", Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
    StreamClasses classes;
    for (const Type* type :
         {&TypeOf<SlimeData>(), &TypeOf<AudioSourceData>(), &TypeOf<LightData>(), &TypeOf<MaterialData>(),
          &TypeOf<SerializableColor>(), &TypeOf<SerializableVector3>(), &TypeOf<SerializableQuaternion>(),
          &TypeOf<SpecialEffect>(), &TypeOf<FlipProtectionLevel>()}) {
        classes.push_back({type, std::string(type->ShortName()), "SlimeScripts" + details});
    }
    classes.push_back({&TypeOf<LightType>(), "VantroEngine.LightType", "VantroEngine.Core" + details});
    return classes;
}

// 0.0.0 for what is no slime file.
SlimeVersion ReadHeader(ByteView bytes) {
    // The length is tested first, so neither slice can reach past the end. The zeros returned on a
    // mismatch lie below `oldestVersion`, which makes `DecodeSlimeFile` refuse the bytes.
    SlimeVersion version{};
    if (bytes.size() >= headerSize && std::ranges::equal(bytes.first(slimeFileCode.size()), slimeFileCode)) {
        std::ranges::copy(bytes.subspan(slimeFileCode.size(), version.size()), version.begin());
    } else {
        LogError("Illegal CutoutStorage file header");
    }
    return version;
}

// A version the record already has wins over the fallback. It must be exactly three bytes long,
// because `EncodeSlimeFile` writes it as the header, and any other length would move the start of
// the stream away from `headerSize`.
void CompleteVersion(SlimeData& record, const SlimeVersion& fallback) {
    if (record.version.empty()) record.version.assign(fallback.begin(), fallback.end());
    if (record.version.size() != fallback.size()) throw Error("The slime's version is not three numbers");
}

}  // namespace

SlimeFile DecodeSlimeFile(ByteView bytes) {
    const SlimeVersion version = ReadHeader(bytes);
    if (VerToNum(version) < oldestVersion || version > currentVersion) {
        throw Error("Unsupported file version: {}", VerToStr(version));
    }
    auto record =
        FromValue<SlimeData>(ReadObjectStream(bytes.subspan(headerSize), TypeOf<SlimeData>(), SlimeClasses()));
    CompleteVersion(record, version);
    record.Check();
    record.CheckPaintedTextures();
    return {version, std::move(record)};
}

Bytes EncodeSlimeFile(SlimeData record) {
    CompleteVersion(record, currentVersion);
    Bytes file(slimeFileCode.begin(), slimeFileCode.end());
    // The header takes the record's version, not the current one: a record of 1.7.0 is written as
    // a 1.7.0 file, and will be migrated again when read.
    for (const Bytes& piece : {record.version, WriteObjectStream(Borrow(record), SlimeClasses())}) {
        file.insert(file.end(), piece.begin(), piece.end());
    }
    return file;
}

}  // namespace vantro
