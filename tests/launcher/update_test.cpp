// Publishing and updating as it is done for real: the packer's tree, behind nginx.
#include <cstdlib>

#include "engine/io/files.h"
#include "engine/io/url_request.h"
#include "launcher/launcher_test.h"
#include "support/lua.h"
#include "support/nginx.h"

namespace vantro {
namespace {

using testing::MatchesRegex;
using testing::SizeIs;
using testing::UnorderedElementsAre;

// Each test runs four times, for both platforms and both ways of addressing files. The packer's
// tree is served by nginx, and the list of its requests shows what the launcher fetched.
class UpdateTest : public LauncherTest, public testing::WithParamInterface<std::tuple<Platform, bool>> {
protected:
    // The members below are already built when this body runs, so it can use isObjectStore and the
    // address of nginx.
    UpdateTest() {
        options.profile.platform = std::get<Platform>(GetParam());
        (isObjectStore ? options.objectStore : options.contentServer) = nginx.Url();
    }

    // `ran` is a pattern.
    testing::Matcher<std::string> Asks(const std::string& path, const std::string& ran = "") const {
        // Builds a pattern for a whole request target. For mainapp.txt with a time, Android gives
        // /android/test/1/mainapp.txt\?ran=[0-9]{14} on plain paths. For an object store the inner
        // slashes become %2F and the query is \?alt=media&ran= and the time. The question mark is
        // escaped because the result is a regular expression.
        std::string target = "/";
        for (const char letter : (options.profile.IsMobile() ? "android/test/1/" : root) + path) {
            target += letter == '/' && isObjectStore ? "%2F" : std::string(1, letter);
        }
        if (isObjectStore) target += "\\?alt=media";
        if (!ran.empty()) target += (isObjectStore ? "&ran=" : "\\?ran=") + ran;
        return MatchesRegex(target);
    }

    const bool isObjectStore = std::get<bool>(GetParam());
    // Records are asked for with a time, single changed files with their digest.
    const std::string time = "[0-9]{14}";
    const std::string digest = "[0-9a-f]{32}";
    Nginx nginx{tree};
};

TEST_P(UpdateTest, OnlyTheChangedFilesAreFetchedAndTheyAreWhatRuns) {
    Launch();
    EXPECT_EQ(RunningEdition(), "script old, record old");
    // With nothing new to fetch, a launch costs just these three requests.
    EXPECT_THAT(nginx.TakeRequests(),
                ElementsAre(Asks("mainapp.zip.txt"), Asks("mainapp.txt.txt", time), Asks("mainapp.txt", time)));

    WriteEdition("new");
    Publish();
    Launch();
    EXPECT_EQ(RunningEdition(), "script new, record new");
    // The order of the requests is left open here, since two files are fetched besides the
    // records.
    EXPECT_THAT(nginx.TakeRequests(),
                UnorderedElementsAre(Asks("mainapp.zip.txt"), Asks("mainapp.txt.txt", time), Asks("mainapp.txt", time),
                                     Asks("lua/lua.vantro3d", digest), Asks(record, digest)));
    EXPECT_EQ(ReadTextFile(Writable("mainapp.txt")), ReadTextFile(work / "published/mainapp.txt"));

    // Without a server the new edition still runs, so the update was kept on the device.
    options.objectStore = options.contentServer = std::nullopt;
    Launch();
    EXPECT_EQ(RunningEdition(), "script new, record new");
}

TEST_P(UpdateTest, ASubAppInstallsUpdatesSwitchesToItsZipsAndIsRemoved) {
    WriteZoo(31, "empty");
    Publish();
    Launch();
    // Kept to prove at the end that removing the app leaves nothing behind.
    const Files without = FilesAndFolders(Writable());
    EXPECT_FALSE(Eval<bool>("AppUpdateAndDownloader.Instance:IsAppIsInstalled('zoo')"));
    nginx.TakeRequests();

    EXPECT_EQ(Run("updater:DownloadSonApp('zoo', 0)"), "complete zoo");
    // After the records come three zips, each preceded by its own .zip.txt. No zip is asked for
    // with a digest.
    EXPECT_THAT(nginx.TakeRequests(), ElementsAre(Asks("zoo.zip.txt"), Asks("zoo.txt.txt", time), Asks("zoo.txt", time),
                                                  Asks("zoolua.zip.txt"), Asks("zoolua.zip"), Asks("zoo.zip.txt"),
                                                  Asks("zoo.zip"), Asks("zooraw.zip.txt"), Asks("zooraw.zip")));
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    for (const float top : {0.1f, 0.5f, 0.9f, 1.0f}) EXPECT_THAT(progress, Contains(testing::FloatEq(top)));
    EXPECT_TRUE(Eval<bool>("updater:IsAppIsInstalled('zoo') and require('Zoo/Gate') == 'open'"));
    EXPECT_FALSE(FileExists(Writable("zoo.zip")));
    // The records match what was just installed, so there is nothing to do.
    EXPECT_EQ(Run("updater:UpdateGame('zoo', 1)"), "no update");

    // The limit lies between these two numbers. With 30 changed files each is fetched alone, 3 +
    // 30 requests. With 31 the zips are taken instead, 3 + 9, where 9 is the number of requests
    // the install above made.
    for (const int changes : {30, 31}) {
        WriteZoo(changes, std::to_string(changes));
        Publish();
        nginx.TakeRequests();
        EXPECT_EQ(Run("updater:UpdateGame('zoo', 1)"), "complete zoo");
        const std::vector<std::string> requests = nginx.TakeRequests();
        EXPECT_THAT(requests, SizeIs(changes == 30 ? 3 + 30 : 3 + 9));
        // The space in the name is sent as %20, while the stored file keeps the space.
        EXPECT_THAT(requests, Contains(changes == 30 ? Asks("zooraw/pen%2029.txt", digest) : Asks("zooraw.zip")));
        EXPECT_EQ(ReadTextFile(Writable("zooraw/pen 29.txt")), std::to_string(changes));
    }

    RunLua("updater:DeleteApp('ZOO')");  // Another app, which is not there.
    EXPECT_TRUE(Eval<bool>("updater:IsAppIsInstalled('zoo')"));
    RunLua("updater:DeleteApp('zoo')");
    EXPECT_FALSE(Eval<bool>("updater:IsAppIsInstalled('zoo')"));
    EXPECT_EQ(FilesAndFolders(Writable()), without);
}

TEST_F(LauncherTest, OverHttpsOnlyAServerThatProvesWhoItIsIsAsked) {
    WriteEdition("new");
    Publish();
    Nginx nginx(tree, Nginx::Scheme::SelfSignedHttps);
    const auto errorFrom = [this](const std::string& url) {
        UrlRequest request(url);
        Await([&] { return request.Poll(); });
        return request.ErrorText();
    };
    options.contentServer = nginx.Url();
    Launch();
    // An untrusted certificate ends the update, not the launch: the packaged edition runs.
    EXPECT_EQ(RunningEdition(), "script old, record old");
    EXPECT_THAT(errorFrom(nginx.Url()), HasSubstr("certificate"));

    // From here the server's own certificate counts as trusted. The variable belongs to the whole
    // process, so the guard takes it back for the tests that follow.
    setenv("SSL_CERT_FILE", nginx.CertificateFile().c_str(), 1);
    const ScopeGuard distrust([] { unsetenv("SSL_CERT_FILE"); });
    const std::string port = nginx.Url().substr(nginx.Url().rfind(':'));
    // The issuer is now accepted, but the certificate was not made out for this host name.
    EXPECT_THAT(errorFrom("https://localhost" + port), HasSubstr("does not match"));
    // The refusals came during the handshake, so not one request was sent.
    EXPECT_THAT(nginx.TakeRequests(), IsEmpty());
    Launch();
    EXPECT_EQ(RunningEdition(), "script new, record new");
}

INSTANTIATE_TEST_SUITE_P(, UpdateTest,
                         testing::Combine(testing::Values(Platform::Desktop, Platform::Android), testing::Bool()),
                         [](const auto& test) {
                             // Gives names such as AndroidObjectStore and DesktopPlainPaths.
                             return std::string(std::get<0>(test.param) == Platform::Android ? "Android" : "Desktop") +
                                    (std::get<1>(test.param) ? "ObjectStore" : "PlainPaths");
                         });

}  // namespace
}  // namespace vantro
