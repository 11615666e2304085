/*
 * Puts a layer between SQLite and its default file layer, so that changes to the files of
 * databases opened through it are also noted by the disk that `TheDisk` gives, if that is a
 * `RecordingDisk`. Constructing `RecordedDatabaseFiles` makes the layer the default, and
 * destroying it gives that place back. `Open` wraps each real file in a `File`, whose methods pass
 * the call on first and note a change only once it has succeeded. Deletions differ: they go to
 * `TheDisk` instead of the layer beneath.
 */
#include "power_cut/recorded_database.h"

#include <cerrno>
#include <string>

#include <sqlite3.h>
#include <unistd.h>

#include "engine/base/error.h"
#include "engine/io/files.h"
#include "power_cut/recording_disk.h"

namespace vantro {
namespace {

sqlite3_vfs* beneath = nullptr;  // The library's own layer, to which everything goes.
bool isRecording = false;

// Null while another kind of disk is in place; the files then work as usual and nothing is noted.
// It is looked up at each call, so a disk put in place after a file was opened is still found.
RecordingDisk* Recorder() {
    return dynamic_cast<RecordingDisk*>(&TheDisk());
}

// The library hands over raw memory and runs no constructor or destructor, so `Open` must set each
// field and `Close` must free `path`. `base` must come first, as `Of` casts the library's pointer
// straight to a `File`.
struct File {
    sqlite3_file base;
    sqlite3_file* real;  // In the same allocation, after this.
    // Owned; null for a temporary file without a name, whose changes are not noted.
    std::string* path;
    bool flushesFolder;  // A journal that it made, whose folder the library flushes with its first flush.
};

// Rounded up to a multiple of 16, so that the real file behind it is aligned: a `File` of 32 bytes
// gives 32, one of 40 gives 48.
constexpr int realFileOffset = (sizeof(File) + 15) / 16 * 16;

File& Of(sqlite3_file* file) {
    return *reinterpret_cast<File*>(file);
}

int Close(sqlite3_file* file) {
    File& self = Of(file);
    const int status = self.real->pMethods->xClose(self.real);
    delete self.path;
    return status;
}

int Read(sqlite3_file* file, void* into, int amount, sqlite3_int64 offset) {
    return Of(file).real->pMethods->xRead(Of(file).real, into, amount, offset);
}

int Write(sqlite3_file* file, const void* bytes, int amount, sqlite3_int64 offset) {
    File& self = Of(file);
    const int status = self.real->pMethods->xWrite(self.real, bytes, amount, offset);
    if (status == SQLITE_OK && self.path && Recorder()) {
        Recorder()->NoteWriteAt(*self.path, offset, {static_cast<const uint8_t*>(bytes), static_cast<size_t>(amount)});
    }
    return status;
}

int Truncate(sqlite3_file* file, sqlite3_int64 length) {
    File& self = Of(file);
    const int status = self.real->pMethods->xTruncate(self.real, length);
    if (status == SQLITE_OK && self.path && Recorder()) Recorder()->NoteTruncate(*self.path, length);
    return status;
}

// The folder is flushed only after the file, and only if that went well. The exchange clears the
// mark, so a later flush of the same journal covers the file alone.
int Sync(sqlite3_file* file, int flags) {
    File& self = Of(file);
    const int status = self.real->pMethods->xSync(self.real, flags);
    const bool flushesFolder = std::exchange(self.flushesFolder, false);
    if (status != SQLITE_OK || !self.path || !Recorder()) return status;
    const bool flushed =
        TheDisk().FlushFile(*self.path) && (!flushesFolder || TheDisk().FlushFolder(FolderOfFile(*self.path)));
    return flushed ? SQLITE_OK : SQLITE_IOERR_FSYNC;
}

int FileSize(sqlite3_file* file, sqlite3_int64* size) {
    return Of(file).real->pMethods->xFileSize(Of(file).real, size);
}

int Lock(sqlite3_file* file, int level) {
    return Of(file).real->pMethods->xLock(Of(file).real, level);
}

int Unlock(sqlite3_file* file, int level) {
    return Of(file).real->pMethods->xUnlock(Of(file).real, level);
}

int CheckReservedLock(sqlite3_file* file, int* reserved) {
    return Of(file).real->pMethods->xCheckReservedLock(Of(file).real, reserved);
}

int FileControl(sqlite3_file* file, int operation, void* argument) {
    return Of(file).real->pMethods->xFileControl(Of(file).real, operation, argument);
}

int SectorSize(sqlite3_file* file) {
    return Of(file).real->pMethods->xSectorSize(Of(file).real);
}

int DeviceCharacteristics(sqlite3_file* file) {
    return Of(file).real->pMethods->xDeviceCharacteristics(Of(file).real);
}

// The first version: no shared memory, so no write-ahead log, and no mapping of the file into memory.
const sqlite3_io_methods fileMethods = {
    .iVersion = 1,
    .xClose = Close,
    .xRead = Read,
    .xWrite = Write,
    .xTruncate = Truncate,
    .xSync = Sync,
    .xFileSize = FileSize,
    .xLock = Lock,
    .xUnlock = Unlock,
    .xCheckReservedLock = CheckReservedLock,
    .xFileControl = FileControl,
    .xSectorSize = SectorSize,
    .xDeviceCharacteristics = DeviceCharacteristics,
};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* flagsOut) {
    File& self = Of(file);
    // While this is null the library does not call `xClose`, so a failed open must leave it so; it
    // is set only once `real` and `path` are ready.
    self.base.pMethods = nullptr;
    self.real = reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(file) + realFileOffset);
    // Asked before the open, which may itself make the file.
    const bool existed = name && access(name, F_OK) == 0;
    const int status = beneath->xOpen(beneath, name, self.real, flags, flagsOut);
    if (status != SQLITE_OK) return status;
    const bool made = name && !existed && (flags & SQLITE_OPEN_CREATE);
    self.path = name ? new std::string(name) : nullptr;
    // A new rollback journal gets the mark; a new main database is noted as made but does not, nor
    // does a journal that was there already.
    self.flushesFolder =
        made && (flags & (SQLITE_OPEN_MAIN_JOURNAL | SQLITE_OPEN_SUPER_JOURNAL | SQLITE_OPEN_WAL)) != 0;
    self.base.pMethods = &fileMethods;
    if (made && Recorder()) Recorder()->NoteMade(name);
    return SQLITE_OK;
}

int Delete(sqlite3_vfs*, const char* name, int flushesFolder) {
    if (TheDisk().Unlink(name, flushesFolder ? FolderFlush::Now : FolderFlush::Later)) return SQLITE_OK;
    // The library tells a file that was already gone from a real failure, so `errno` must still be
    // that of the failed removal here.
    return errno == ENOENT ? SQLITE_IOERR_DELETE_NOENT : SQLITE_IOERR_DELETE;
}

int Access(sqlite3_vfs*, const char* name, int flags, int* result) {
    return beneath->xAccess(beneath, name, flags, result);
}

int FullPathname(sqlite3_vfs*, const char* name, int size, char* result) {
    return beneath->xFullPathname(beneath, name, size, result);
}

void* DlOpen(sqlite3_vfs*, const char* name) {
    return beneath->xDlOpen(beneath, name);
}

void DlError(sqlite3_vfs*, int size, char* message) {
    beneath->xDlError(beneath, size, message);
}

void (*DlSym(sqlite3_vfs*, void* library, const char* symbol))() {
    return beneath->xDlSym(beneath, library, symbol);
}

void DlClose(sqlite3_vfs*, void* library) {
    beneath->xDlClose(beneath, library);
}

int Randomness(sqlite3_vfs*, int size, char* result) {
    return beneath->xRandomness(beneath, size, result);
}

int Sleep(sqlite3_vfs*, int microseconds) {
    return beneath->xSleep(beneath, microseconds);
}

int CurrentTime(sqlite3_vfs*, double* now) {
    return beneath->xCurrentTime(beneath, now);
}

int GetLastError(sqlite3_vfs*, int size, char* message) {
    return beneath->xGetLastError(beneath, size, message);
}

// The layer beneath must be of version 2 or later, as version 1 has no such method.
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* now) {
    return beneath->xCurrentTimeInt64(beneath, now);
}

// Static, as a database left open may still call it.
sqlite3_vfs recorded = {
    .iVersion = 2,
    .mxPathname = 512,
    .zName = "recorded",
    .xOpen = Open,
    .xDelete = Delete,
    .xAccess = Access,
    .xFullPathname = FullPathname,
    .xDlOpen = DlOpen,
    .xDlError = DlError,
    .xDlSym = DlSym,
    .xDlClose = DlClose,
    .xRandomness = Randomness,
    .xSleep = Sleep,
    .xCurrentTime = CurrentTime,
    .xGetLastError = GetLastError,
    .xCurrentTimeInt64 = CurrentTimeInt64,
};

}  // namespace

RecordedDatabaseFiles::RecordedDatabaseFiles() {
    if (std::exchange(isRecording, true)) throw Error("The database files are recorded already");
    // Must come before the registration, after which the default would be `recorded` itself and
    // each call would go round in circles.
    beneath = sqlite3_vfs_find(nullptr);
    // The library allocates this many bytes for each file: room for a `File`, its padding and the
    // real file after it.
    recorded.szOsFile = realFileOffset + beneath->szOsFile;
    recorded.mxPathname = beneath->mxPathname;
    if (sqlite3_vfs_register(&recorded, 1) != SQLITE_OK) throw Error("The database files cannot be recorded");
}

RecordedDatabaseFiles::~RecordedDatabaseFiles() {
    // Made the default again before `recorded` goes, so that the default is this layer and not
    // whichever is next in the library's list. `beneath` stays set for databases that are still
    // open.
    sqlite3_vfs_register(beneath, 1);
    sqlite3_vfs_unregister(&recorded);
    isRecording = false;
}

}  // namespace vantro
