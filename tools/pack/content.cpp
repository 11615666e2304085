/*
 * Reads the sources into memory, takes the recipes out, runs them on several threads through the
 * build cache, and puts the results back under the paths they make. Recipes are keyed by their
 * exact text.
 */
#include "pack/content.h"

#include <atomic>
#include <filesystem>
#include <future>
#include <thread>

#include "engine/io/files.h"
#include "generators/recipe.h"
#include "pack/file_sets.h"
#include "pack/holdings.h"

namespace vantro {
namespace {

namespace fs = std::filesystem;

FileSet ReadSources(const std::string& folder) {
    FileSet files;
    for (const std::string& path : ListFiles(folder)) {
        // The added slash lets one search find hidden names at the top and deeper down: ".git/x"
        // and "a/.b" both match.
        if (("/" + path).find("/.") != std::string::npos || path.ends_with('~') || path.ends_with(".md")) continue;
        files[path] = ReadFile(folder + "/" + path);
    }
    return files;
}

// Files with the same recipe are made once.
struct Job {
    std::string recipe;
    std::vector<fs::path> outputs;
    Bytes result;
};
using Jobs = std::map<std::string, Job>;

Jobs TakeRecipes(FileSet& files) {
    Jobs jobs;
    std::erase_if(files, [&](const auto& file) {
        if (!file.first.ends_with(Recipe::extension)) return false;
        const fs::path output = fs::path(file.first).replace_extension();
        const std::string recipe(AsText(file.second));
        Job& job = jobs[recipe];
        job.recipe = recipe;
        job.outputs.push_back(output);
        return true;
    });
    return jobs;
}

// Puts the extension back on the output, so the message names the source file; of several files
// with this recipe, the first is named.
void Run(const std::string& key, Job& job, BuildCache& cache) {
    try {
        job.result = cache.Get(key, [&] { return Recipe(job.recipe).Make(); });
    } catch (const std::exception& error) {
        throw Error("{}{}: {}", job.outputs.front().native(), Recipe::extension, error.what());
    }
}

// The shared counter gives each job to one thread, which writes that job alone, and the map itself
// does not change meanwhile.
void RunAll(Jobs& jobs, BuildCache& cache) {
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t i = next++; i < jobs.size(); i = next++) {
            auto& [key, job] = *std::next(jobs.begin(), static_cast<ptrdiff_t>(i));
            Run(key, job, cache);
        }
    };
    // hardware_concurrency may give 0 when the number is unknown; one worker is then started.
    std::vector<std::future<void>> workers(std::max(std::thread::hardware_concurrency(), 1U));
    for (std::future<void>& worker : workers) worker = std::async(std::launch::async, work);
    // get() rethrows what a worker threw. The remaining futures then wait for their threads as
    // they are destroyed, while next and jobs still exist.
    for (std::future<void>& worker : workers) worker.get();
}

}  // namespace

FileSet ReadContent(const std::string& contentFolder, const std::string& examplesFolder, BuildCache& cache) {
    FileSet files = ReadSources(contentFolder);
    files.erase(holdingsLock);
    // The example's own name is dropped, so a path that is also in the content or another example
    // raises an Error.
    for (const auto& [name, example] : SplitByFolder(ReadSources(examplesFolder), "examples/"))
        AddFiles(files, example);

    Jobs jobs = TakeRecipes(files);
    RunAll(jobs, cache);
    for (const auto& [key, job] : jobs) {
        for (const fs::path& output : job.outputs) AddFile(files, output, job.result);
    }
    return files;
}

}  // namespace vantro
