// Puts the files of the key-value store's database within the recorder's reach. The database library writes its files
// itself, at places and with no stream, not through the disk's calls: while this lives, every database opened writes,
// flushes and deletes through a layer that tells a `RecordingDisk` in use what was done. Its flushes and deletions go
// through the disk in use, so that they are logged as they are made; its folder flushes are those that the library's
// own layer makes: after the first flush of a journal that it made, and with a deletion that asks for one.
#pragma once

namespace vantro {

class RecordedDatabaseFiles {
public:
    RecordedDatabaseFiles();
    RecordedDatabaseFiles(const RecordedDatabaseFiles&) = delete;
    RecordedDatabaseFiles& operator=(const RecordedDatabaseFiles&) = delete;
    // Databases opened meanwhile must be closed first.
    ~RecordedDatabaseFiles();
};

}  // namespace vantro
