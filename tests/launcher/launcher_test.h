// A small app of the test's own, made by the real packer and started through the real launch screen, and its updater.
#pragma once

#include <map>
#include <string>

#include "launcher/update/app_update_and_downloader.h"
#include "support/app_test.h"
#include "support/http_server.h"

namespace vantro {

// Texts by path.
using Files = std::map<std::string, std::string>;
Files ReadFolder(const std::string& folder);
// The digest of each file, and each folder as its path and "/": to show that nothing more or less was left.
Files FilesAndFolders(const std::string& folder);

class LauncherTest : public AppTest {
protected:
    static constexpr char record[] = "glimvatraw/SlimeDatas/goo.json";
    static constexpr char root[] = "ios/test/1/";  // Where a desktop looks.

    // Packs the edition "old".
    LauncherTest();

    // Of the home screen's script and the slime record, which both tell it.
    void WriteEdition(const std::string& edition);
    // The sub-app "zoo": a script, a bundle, and `count` loose files that hold `text`.
    void WriteZoo(int count, const std::string& text);
    void WriteContent(const std::string& path, const std::string& text);
    // Writes the server's tree, and a package, which the app starts from if it has the default name.
    void Pack(const std::string& package = "package");
    void Publish() { Pack("published"); }
    // What a static host of the tree answers.
    HttpResponse Serve(const HttpRequest& request) const;

    // A cold start, up to the home screen.
    void Launch();
    // Gives the answer that the launch is waiting for, on a phone without an SDK.
    bool IsAtHome();
    // As the home screen's script has found them: "script old, record old".
    static std::string RunningEdition();

    // Without a limit in simulated time, as a server lives by the wall clock.
    void Await(const std::function<bool()>& done);
    // Starts a job in Lua, where the updater is `updater`, and gives its reports: "fail zoo, complete zoo".
    std::string Run(const std::string& job);
    void BeginRun(const std::string& job);
    std::string AwaitReports();

    std::string Writable(const std::string& path = "") const { return dataFolder / ("files/" + path); }

    // A record of the player's, "my slime", and the list that names it: a start takes away a record that no list names.
    static constexpr char playersRecord[] = "glimvatraw/SlimeDatas/__user_1.json";
    void KeepAPlayersRecord() const;

    TemporaryFolder work;
    const std::string tree = work / "server";
    std::vector<float> progress;  // Of the last job.

private:
    std::vector<std::string> reports_;
};

}  // namespace vantro
