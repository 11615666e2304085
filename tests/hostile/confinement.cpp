/*
 * Narrows where the process may write, through Landlock, and how much memory it may take, through
 * a resource limit, for as long as it runs.
 */
#include "hostile/confinement.h"

#include <filesystem>

#include <fcntl.h>
#include <linux/landlock.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "engine/io/files.h"

namespace vantro {
namespace {

constexpr uint64_t changes = LANDLOCK_ACCESS_FS_REMOVE_DIR | LANDLOCK_ACCESS_FS_REMOVE_FILE |
                             LANDLOCK_ACCESS_FS_MAKE_DIR | LANDLOCK_ACCESS_FS_MAKE_REG | LANDLOCK_ACCESS_FS_WRITE_FILE;

void ConfineWrites() {
    // Only these rights are handled, so reading stays free everywhere.
    const landlock_ruleset_attr handled{changes};
    const int rules = static_cast<int>(syscall(SYS_landlock_create_ruleset, &handled, sizeof handled, 0));
    if (rules < 0) return;
    const landlock_path_beneath_attr allowed{changes, open(std::filesystem::temp_directory_path().c_str(), O_PATH)};
    syscall(SYS_landlock_add_rule, rules, LANDLOCK_RULE_PATH_BENEATH, &allowed, 0);
    // Without this, the kernel refuses the restriction to a process without privileges.
    prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0);
    syscall(SYS_landlock_restrict_self, rules, 0);
    close(allowed.parent_fd);
    close(rules);
}

void ConfineMemory() {
#ifndef __SANITIZE_ADDRESS__  // Its shadow memory would count.
    constexpr rlim_t limit = rlim_t{2} << 30;
    // The hard limit is 2 GiB too, so an unprivileged process cannot raise the soft one again.
    const rlimit data{limit, limit};
    setrlimit(RLIMIT_DATA, &data);
#endif
}

}  // namespace

void ConfineProcess() {
    ConfineWrites();
    ConfineMemory();
}

void MirrorFolder(const std::string& original, const std::string& mirror) {
    for (const std::string& file : ListFiles(original)) {
        const std::filesystem::path link = mirror + "/" + file;
        // `file` may lie in subfolders, which a link needs in place first.
        CreateFolder(link.parent_path());
        std::filesystem::create_symlink(original + "/" + file, link);
    }
}

}  // namespace vantro
