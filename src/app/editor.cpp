/*
 * Points the content sources at the source folder's own content, followed by its examples, and
 * switches edit mode on.
 */
#include "app/editor.h"

#include <filesystem>
#include <set>

#include "core/lua/app_const.h"
#include "core/util/data_paths.h"
#include "engine/base/engine.h"

namespace vantro {

void EnterEditMode() {
    std::error_code noExamples;
    // A directory is listed in no set order; the set sorts the paths, so the sources keep one
    // order from run to run.
    std::set<std::string> examples;
    for (const auto& entry : std::filesystem::directory_iterator(SOURCE_FOLDER "/examples", noExamples)) {
        examples.insert(entry.path());
    }
    std::vector<std::string>& sources = Service<ContentSources>().folders;
    sources = {SOURCE_FOLDER "/content"};
    sources.insert(sources.end(), examples.begin(), examples.end());
    Service<AppConst>().editMode = true;
}

}  // namespace vantro
