#include "launcher/update/staged_files.h"

#include "engine/base/engine.h"
#include "engine/io/files.h"
#include "engine/io/folders.h"
#include "support/engine_test.h"
#include "support/scratch_package.h"

namespace vantro {
namespace {

class StagedFilesTest : public EngineTest {
protected:
    // Unpacks a zip of these texts and commits it; the error, if any.
    std::string Unpack(const std::map<std::string, std::string>& texts) {
        const std::string archive = Service<Folders>().temporary + "/staged.zip";
        WriteFile(archive, AsBytes(ZipOfTexts(texts)));
        return ErrorOf([&] {
            StagedFiles staged;
            staged.Extract(archive);
            staged.Commit();
        });
    }

    static std::string Writable(const std::string& path) { return Service<Folders>().writable + "/" + path; }
};

// An archive comes from a server: an entry named as the commit's journal would overwrite it while its moves run.
TEST_F(StagedFilesTest, AnEntryNamedAsTheJournalIsRefusedAndNothingIsMoved) {
    for (const char* name : {".moves", "./.moves", ".moves_", "lua/../.moves"}) {
        EXPECT_NE(Unpack({{"a.txt", "a"}, {name, "a.txt\n../outside"}}), "") << name;
        EXPECT_FALSE(FileExists(Writable(".moves"))) << name;
        EXPECT_FALSE(FileExists(Writable("a.txt"))) << name;
    }
    // Only the journal's own place is taken.
    EXPECT_EQ(Unpack({{"lua/.moves", "fine"}}), "");
    EXPECT_EQ(ReadTextFile(Writable("lua/.moves")), "fine");
    EXPECT_FALSE(FileExists(Writable(".moves")));
}

}  // namespace
}  // namespace vantro
