/*
 * Binds paths, file access, text codes and dates to the script type `GameUtils`. `DescribeStorage`
 * passes one description through four helpers, one for each of these topics. Most members are C++
 * functions bound directly; the lambdas add a step or join two calls. `CopyTo` is the exception:
 * it works on streams that scripts write themselves, and reaches their methods by name through
 * `CallStream`.
 */
#include "core/util/date_time.h"
#include "core/util/game_utils.h"
#include "core/util/local_files.h"
#include "core/util/storage_paths.h"
#include "core/util/text_codes.h"
#include "core/util/util_files.h"
#include "engine/io/files.h"
#include "engine/reflect/describe.h"

namespace vantro {
namespace {

// A script's stream is a table with the method `read(count)`, which gives nothing at the end, or `write(bytes)`.
Value CallStream(const Table& stream, const char* method, const Value& argument) {
    // A null table gives an empty value here, so it ends in the same `Error` as a table without
    // the method.
    const Value function = stream ? stream->Get(Value(method)) : Value();
    if (!function.If<Function>()) throw Error("The stream has no method \"{}\"", method);
    // The stream goes in as the first argument, so a script can define the method with itself as
    // the receiver.
    return Call(*function.If<Function>(), stream, argument);
}

// Holds one piece at a time, so the size of the input does not matter. Neither stream is closed
// here.
void CopyTo(const Table& input, const Table& output) {
    // The most that one `read` is asked for. A shorter piece is written as it comes and does not
    // end the copy.
    const Value bufferSize(16384.0);
    while (true) {
        const Value piece = CallStream(input, "read", bufferSize);
        // Only an empty piece ends the loop, so a `read` that never gives one keeps it running.
        if (piece.Text().empty()) return;
        // What `write` returns is dropped; a stream that fails has to raise an error to stop the
        // copy.
        CallStream(output, "write", piece);
    }
}

void AddPaths(Description<GameUtils>& type) {
    type.StaticMethod("GetPersistentDataPath4SlimeData", &GetPersistentDataPath4SlimeData);
    type.StaticMethod("GetStreamingAssetsPath4SlimeData", &GetStreamingAssetsPath4SlimeData);
    type.StaticMethod("GetPersistentDataPath4SlimeJson", &GetPersistentDataPath4SlimeJson);
    type.StaticMethod("GetStreamingAssetsPath4SlimeJson", &GetStreamingAssetsPath4SlimeJson);
    type.StaticMethod("GetPersistentDataPath4SlimeIcon", &GetPersistentDataPath4SlimeIcon);
    type.StaticMethod("GetStreamingAssetsPath4SlimeIcon", &GetStreamingAssetsPath4SlimeIcon);
    type.StaticMethod("GetPersistentDataPathUserJson", &GetPersistentDataPathUserJson);
    type.StaticMethod("CheckFileName", &CheckFileName);
    type.StaticMethod("CheckPicturePath", &CheckPicturePath);
}

void AddFiles(Description<GameUtils>& type) {
    type.StaticMethod("CheckDirectory", &CheckDirectory);
    type.StaticMethod("ReadWWWFromFile", &ReadWWWFromFile);
    type.StaticMethod("ReadByteArrayFromFile", &ReadByteArrayFromFile);
    type.StaticMethod("ReadTextFromFile", &ReadTextFromFile);
    type.StaticMethod("ReadTextureFromFile", &ReadTextureFromFile);
    // The script name differs from the C++ name, so renaming the function must leave this string
    // alone.
    type.StaticMethod("WriteAllTextToFile", &WriteFileText);
    // Scripts get a check of the folder before the write, which the C++ `SaveIcon` leaves to its
    // caller.
    type.StaticMethod("SaveIcon", [](const std::string& path, Texture2D& tex) {
        RequireFolderOf(path);
        SaveIcon(path, tex);
    });
    type.StaticMethod("LoadTexture2D", &LoadTexture2D);
    type.StaticMethod("CopyTo", &CopyTo);
    type.StaticMethod("GetSlimeIconTexture", &GetSlimeIconTexture);
    type.StaticMethod("ResetApp", &ResetApp);
}

void AddTextCodes(Description<GameUtils>& type) {
    type.StaticMethod("CreateSlimeUUID", &CreateSlimeUUID);
    type.StaticMethod("GetHashStr", &GetHashStr);
    type.StaticMethod("Base64Encode", &Base64Encode);
    type.StaticMethod("Base64Decode", &Base64Decode);
    type.StaticMethod("Base64NoSlashEncode", &Base64NoSlashEncode);
    type.StaticMethod("Base64NoSlashDecode", &Base64NoSlashDecode);
    type.StaticMethod("Base64UriSafeEncode", &Base64UriSafeEncode);
    type.StaticMethod("Base64UriSafeDecode", &Base64UriSafeDecode);
    type.StaticMethod("CleanObjName", &CleanObjName);
    type.StaticMethod("GetUriQueryParams", &GetUriQueryParams);
}

void AddDates(Description<GameUtils>& type) {
    // These two are inverses: the text carries the kind along with the ticks, so a local time
    // comes back as local.
    type.StaticMethod("DateToStr", &DateToStr);
    type.StaticMethod("StrToDate", &StrToDate);
    type.StaticMethod("SetPrefsDate", &SetPrefsDate);
    type.StaticMethod("GetPrefsDate", &GetPrefsDate);
    // The date is taken and formatted in one call, so no `DateTime` passes through the script.
    type.StaticMethod("DateTimeNowFormat", [](std::string_view format) { return DateTime::Now().Format(format); });
    type.StaticMethod("DateTimeUtcNowFormat",
                      [](std::string_view format) { return DateTime::UtcNow().Format(format); });
}

}  // namespace

void GameUtils::DescribeStorage(Description<GameUtils>& type) {
    AddPaths(type);
    AddFiles(type);
    AddTextCodes(type);
    AddDates(type);
}

}  // namespace vantro
