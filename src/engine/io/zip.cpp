/*
 * Reads and writes zip archives through libzip, from bytes in memory or from a file. ReadInPieces
 * does the actual unpacking: Read gathers its pieces, and ExtractZip streams them to files after
 * it has checked every name, then flushes the folders. WriteZip works the other way, adding
 * entries to an archive over a memory source and taking the finished bytes from that source once
 * the archive is closed. Owning pointers discard whatever an exception leaves half done.
 */
#include "engine/io/zip.h"

#include <array>
#include <filesystem>
#include <set>

#include <sys/stat.h>
#include <zip.h>

#include "engine/base/error.h"
#include "engine/io/file_writer.h"
#include "engine/io/files.h"

namespace vantro {
namespace {

namespace fs = std::filesystem;
using Archive = std::unique_ptr<zip_t, void (*)(zip_t*)>;
using Source = std::unique_ptr<zip_source_t, void (*)(zip_source_t*)>;

constexpr zip_uint64_t largestEntry = 512 << 20;  // A small archive can claim any size.
constexpr size_t chunkSize = 64 << 10;
// A DOS date holds the day in bits 0 to 4, the month from bit 5 and the years since 1980 from bit
// 9, so this is 33. A plain 0 would name month 0 and day 0.
constexpr zip_uint16_t firstDosDate = (1 << 5) | 1;  // 1980-01-01.
constexpr int unixModeShift = 16;
constexpr zip_uint32_t plainFileMode = S_IFREG | 0644;
constexpr zip_uint32_t deflateLevel = 6;

// The library neither copies nor frees the bytes, so they must outlive the source and each archive
// that uses it.
Source MemorySource(ByteView bytes) {
    return {zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), &zip_source_free};
}

// The archive takes a share in the source.
Archive Open(const Source& source, int flags) {
    zip_error_t error;
    zip_error_init(&error);
    const ScopeGuard finish([&] { zip_error_fini(&error); });
    Archive archive(zip_open_from_source(source.get(), flags, &error), &zip_discard);
    if (!archive) throw Error("Cannot open the zip: {}", zip_error_strerror(&error));
    // The archive gives up one reference when it is closed or discarded, and the caller's Source
    // gives up another. This adds the second one, and only after success, since a failed open
    // leaves the caller's reference alone.
    zip_source_keep(source.get());
    return archive;
}

Archive OpenToRead(ByteView bytes) {
    // The library takes no bytes at all for an archive without entries; to us that is a download cut short.
    if (bytes.empty()) throw Error("Cannot open the zip: it is empty");
    return Open(MemorySource(bytes), ZIP_RDONLY);
}

Archive OpenFile(const std::string& path) {
    const Source source(zip_source_file_create(path.c_str(), 0, -1, nullptr), &zip_source_free);
    // Creating the source does not yet open the file, so a missing one has to be looked for
    // separately.
    if (!source || !FileExists(path)) throw Error("Cannot read {}", path);
    if (fs::is_empty(path)) return OpenToRead({});
    return Open(source, ZIP_RDONLY);
}

void AddFile(zip_t* archive, const std::string& name, ByteView bytes) {
    Source source = MemorySource(bytes);
    const zip_int64_t index = zip_file_add(archive, name.c_str(), source.get(), ZIP_FL_ENC_UTF_8);
    if (index < 0) throw Error("Cannot zip {}: {}", name, zip_strerror(archive));
    // Once added, the source belongs to the archive. Until then the pointer still owns it, so the
    // error above frees it.
    std::ignore = source.release();
    // A fixed date and mode keep the clock and the system out of the bytes.
    zip_file_set_dostime(archive, index, 0, firstDosDate, 0);
    zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, plainFileMode << unixModeShift);
    zip_set_file_compression(archive, index, ZIP_CM_DEFLATE, deflateLevel);
}

Bytes ContentsOf(const Source& source) {
    zip_stat_t stat;
    if (zip_source_stat(source.get(), &stat) < 0 || zip_source_open(source.get()) < 0) throw Error("Cannot zip");
    Bytes bytes(stat.size);
    zip_source_read(source.get(), bytes.data(), bytes.size());
    zip_source_close(source.get());
    return bytes;
}

}  // namespace

// archive_ is declared before zip_, so it is filled first and destroyed last. zip_ reads from the
// member's buffer, not from the parameter, which has been moved from.
ZipReader::ZipReader(Bytes archive) : archive_(std::move(archive)), zip_(OpenToRead(archive_)) {}

ZipReader::ZipReader(const std::string& path) : zip_(OpenFile(path)) {}

std::vector<std::string> ZipReader::Names() const {
    std::vector<std::string> names;
    for (zip_int64_t i = 0; i < zip_get_num_entries(zip_.get(), 0); ++i) {
        const char* name = zip_get_name(zip_.get(), i, 0);
        if (!name) throw Error("Cannot list the zip: {}", zip_strerror(zip_.get()));
        names.emplace_back(name);
    }
    return names;
}

bool ZipReader::IsLink(const std::string& name) const {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    zip_file_get_external_attributes(zip_.get(), zip_name_locate(zip_.get(), name.c_str(), 0), 0, &system, &attributes);
    // The upper 16 bits hold a file mode only if the entry was made on Unix; for another system
    // the answer is false.
    return system == ZIP_OPSYS_UNIX && S_ISLNK(attributes >> unixModeShift);
}

Bytes ZipReader::Read(const std::string& name) const {
    Bytes bytes;
    ReadInPieces(name, [&](ByteView piece) { bytes.insert(bytes.end(), piece.begin(), piece.end()); });
    return bytes;
}

void ZipReader::ReadInPieces(const std::string& name, const std::function<void(ByteView)>& take) const {
    zip_stat_t stat;
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen(zip_.get(), name.c_str(), 0), &zip_fclose);
    if (!file || zip_stat(zip_.get(), name.c_str(), 0, &stat) < 0) {
        throw Error("Cannot unzip {}: {}", name, zip_strerror(zip_.get()));
    }
    if (stat.size > largestEntry) throw Error("Cannot unzip {}: it is too large", name);

    // The CRC is checked only by the read that finds the end.
    zip_uint64_t length = 0;
    std::array<uint8_t, chunkSize> chunk;
    // With "<=" there is one more read after the listed length is reached. For 100 bytes the first
    // read gives 100 and the second 0, which is the one that checks the CRC. An entry that runs on
    // past its listed length leaves the loop and fails below.
    while (length <= stat.size) {
        const zip_int64_t count = zip_fread(file.get(), chunk.data(), chunk.size());
        if (count < 0) throw Error("Cannot unzip {}: {}", name, zip_file_strerror(file.get()));
        if (count == 0) break;
        length += count;
        take(ByteView(chunk).first(count));
    }
    if (length != stat.size) throw Error("Cannot unzip {}: its length is not the one listed", name);
}

Bytes WriteZip(const FileSet& files) {
    if (files.empty()) {
        // The library writes nothing for no entries, so this is the end record by itself.
        Bytes endRecord{'P', 'K', 5, 6};
        // The record is 22 bytes long; after the signature come counts, sizes and offsets, all
        // zero here.
        endRecord.resize(22);
        return endRecord;
    }
    const Source target = MemorySource({});
    Archive archive = Open(target, ZIP_TRUNCATE);
    // The map is sorted by path, so the order of entries does not depend on how it was filled. The
    // contents are read only by zip_close, so `files` must stay unchanged until then.
    for (const auto& [name, bytes] : files) AddFile(archive.get(), name, bytes);
    if (zip_close(archive.get()) < 0) throw Error("Cannot zip: {}", zip_strerror(archive.get()));
    // A successful close has already freed the archive; after a failed one the pointer still has
    // to discard it.
    std::ignore = archive.release();
    return ContentsOf(target);
}

void ExtractZip(const std::string& zipPath, const std::string& folder,
                const std::function<std::string(const std::string& name)>& pathFor) {
    const ZipReader zip(zipPath);
    const std::vector<std::string> names = zip.Names();
    CreateFolder(folder);
    for (const std::string& name : names) {
        // A link is refused whatever its name, because a later entry below it would land wherever
        // the link points.
        if (zip.IsLink(name) || !LandsInside(folder, name)) throw Error("{} holds the unsafe entry {}", zipPath, name);
    }
    std::set<std::string> written;  // Their folders, each flushed once at the end.
    for (const std::string& name : names) {
        if (name.ends_with('/')) {
            CreateFolder(folder + "/" + name);
            continue;
        }
        const std::string path = pathFor ? pathFor(name) : folder + "/" + name;
        FileWriter file(path, FolderFlush::Later);
        zip.ReadInPieces(name, [&](ByteView piece) { file.Write(piece); });
        // Reached only if the whole entry passed its length and CRC checks.
        file.Finish();
        written.insert(FolderOfFile(path));
    }
    for (const std::string& writtenTo : written) FlushFolder(writtenTo);
}

}  // namespace vantro
