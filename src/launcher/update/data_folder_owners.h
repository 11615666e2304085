// Who owns each path of the writable folder: the player, the main app, each installed sub-app, or the updater itself
// with its journal and its record of the installed sub-apps. Every check of a list, every removal and every sweep asks
// this one map, so that no job writes or takes away what is another's.
//
// Paths are compared byte for byte, as the disks of the platforms we build for compare them, once "./a//b" is "a/b".
// Two listed names that a disk ignoring case or normal form would take for one are refused.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "launcher/update/file_list.h"

namespace vantro {

struct Owner {
    enum class Kind { Nobody, Player, Updater, MainApp, SubApp };
    Kind kind = Kind::Nobody;
    std::string app;  // Of the main app and of a sub-app.

    bool operator==(const Owner&) const = default;
};

// "./a//b" and "a/./b" are "a/b"; a folder keeps its closing "/".
std::string PlainPath(std::string_view path);

// Of a sub-app, in lower case as the script loader looks for it.
std::string ScriptBundleOf(const std::string& app);
// Whether a sub-app's list or zips may name the plain path: what lies in its folders "<app>" and "<app>raw", and its
// script bundle. Without the disk, so that a worker may ask.
bool MayHold(const std::string& app, std::string_view plainPath);
// All that a sub-app has when installed: its list, its zips, what it may hold, and the temporary of each.
bool IsPlaceOf(const std::string& app, std::string_view plainPath);

class DataFolderOwners {
public:
    // As the disk is now: the record of installed sub-apps, and the lists of those and of the main app.
    DataFolderOwners();

    Owner Of(std::string_view path) const;
    // Installed by an install of its own; its list or folders may be gone when a removal was cut short.
    bool IsSubApp(const std::string& app) const { return subApps_.contains(app); }

    // Raises an `Error` unless a sub-app of that name would have folders of its own, not another's.
    void RequireSubAppName(const std::string& app) const;
    // Raises an `Error`, naming the path and why, unless the app may write all that its list names: a sub-app only
    // what `MayHold` allows and nothing of another's there; the main app nothing of the player's, the updater's or a
    // sub-app's.
    void RequireMayList(const std::string& app, const std::vector<ListedFile>& listed) const;

private:
    std::set<std::string> subApps_;
    // The plain paths of each installed app's list, to the app.
    std::unordered_map<std::string, std::string> listedBy_;
    std::set<std::string, std::less<>> mainFolders_;
};

}  // namespace vantro
