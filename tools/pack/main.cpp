// slime-pack: makes the packaged folder out of content/ and the examples.
#include <cstdio>
#include <filesystem>

#include <CLI/CLI.hpp>

#include "pack/content.h"
#include "pack/output_folder.h"
#include "pack/package.h"

int main(int argc, char** argv) try {
    std::string content;
    std::string examples;
    std::string output;
    CLI::App app("Makes the packaged folder. The same content gives the same bytes.");
    app.add_option("--content", content, "The content folder")->required()->check(CLI::ExistingDirectory);
    app.add_option("--examples", examples, "A folder of further content folders");
    app.add_option("--output", output, "The packaged folder; OUTPUT.cache keeps what need not be made again")
        ->required();
    CLI11_PARSE(app, argc, argv);

    const std::string outputFolder = (std::filesystem::absolute(output) / "").lexically_normal().parent_path();
    const std::string cacheFolder = outputFolder + ".cache";
    vantro::BuildCache cache(cacheFolder + "/results");
    const vantro::Package package = vantro::MakePackage(vantro::ReadContent(content, examples, cache), cache);
    vantro::UpdateFolder(outputFolder, package.AllFiles(), cacheFolder + "/written.txt");
    cache.DropUnused();
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "slime-pack: %s\n", error.what());
    return 1;
}
