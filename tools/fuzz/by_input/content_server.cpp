// What the content server, or the phone's SDK on its behalf, answers: the lists of servers to choose from, of which
// the probe builds its addresses, and the side files beside zips. (Its file lists are among the manifests.)
#include "launcher/update/content_server.h"

#include "core/lua/app_const.h"
#include "engine/io/json.h"
#include "fuzz/fuzz_inputs.h"
#include "launcher/update/object_download.h"

namespace vantro::fuzz {
namespace {

void ReadServerLists(std::string_view text) {
    RemoteConfig lists;
    try {
        lists = FromJsonText<RemoteConfig>(text);
    } catch (const Error&) {
        return;
    }
    const std::string probeObject = GetResRootPath(12) + AppConst::appName + ".zip.txt";
    for (const std::vector<ConfigUrls>* entries : {&lists.urls, &lists.test_urls}) {
        for (const ConfigUrls& entry : *entries) {
            entry.AddressOf(probeObject, "20260101120000");
        }
    }
}

void ReadSideFile(std::string_view text) {
    SideFile::Read(text);
}

}  // namespace

void content_server(ByteView bytes) {
    const World world;
    const auto [reader, rest] = Choose(bytes, 2);
    (reader == 0 ? ReadServerLists : ReadSideFile)(AsText(rest));
}

}  // namespace vantro::fuzz
