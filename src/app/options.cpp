#include "app/options.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>

#include <CLI/CLI.hpp>

#include "activities/slime_games/gift_link.h"
#include "app/data_folder_lock.h"
#include "app/link_hand_over.h"
#include "engine/base/error.h"
#include "engine/base/parse.h"
#include "engine/graphics/bitmap.h"
#include "engine/io/files.h"
#include "engine/platform/application.h"

namespace vantro {
namespace {

constexpr int failedStatus = 1;
constexpr int misusedStatus = 2;

Platform ReadPlatform(const std::string& text) {
    using enum Platform;
    const std::map<std::string, Platform> all{
        {"desktop", Desktop}, {"android", Android}, {"ios", Ios}, {"editor", Editor}};
    if (!all.contains(text)) throw Error("must be desktop, android, ios or editor");
    return all.at(text);
}

Screen ReadSize(const std::string& text) {
    const size_t cross = text.find('x');
    const std::optional<int> width = ParseNumber<int>(text.substr(0, cross));
    const std::optional<int> height = ParseNumber<int>(text.substr(cross + 1));
    if (cross == std::string::npos || !width || !height) throw Error("must be a width and a height, as in 540x960");
    Bitmap::RequireSize(*width, *height);
    return {*width, *height};
}

uint32_t ReadSeed(const std::string& text) {
    const std::optional<uint32_t> seed = ParseNumber<uint32_t>(text);
    if (!seed) throw Error("must be a whole number from 0 to {}", UINT32_MAX);
    return *seed;
}

std::string ReadAddress(const std::string& text) {
    if (text.find("://") == std::string::npos) throw Error("must be a web address, as in https://example.com/");
    return text;
}

// As a terminal or an editor leaves it: the white space around it, and the line breaks that end a file, are no part
// of it. A second line would else be read as more keys of the first.
std::string ReadLink(const std::string& given) {
    const std::string text(Trim(given));
    if (text.size() > GiftLink::longestAddress)
        throw Error("the link is longer than {} bytes", GiftLink::longestAddress);
    if (text.find_first_of("\r\n") != std::string::npos) throw Error("must be one link on one line");
    return ReadAddress(text);
}

// Longer than a command line holds, and bounded as any link is, with room for the white space around it.
std::string ReadLinkFile(const std::string& path) {
    constexpr size_t roomForSpace = 4096;
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (!error && size > GiftLink::longestAddress + roomForSpace) {
        throw Error("the link is longer than {} bytes", GiftLink::longestAddress);
    }
    return ReadLink(ReadTextFile(path));
}

std::string ReadName(const std::string& text) {
    if (text.empty()) throw Error("must not be empty");
    return text;
}

// What the player gave, as far as a line shows it well: a stranger's link may be long, and hold what a terminal
// would take as commands.
std::string Shown(std::string_view text) {
    constexpr size_t mostCharacters = 100;
    std::string shown;
    size_t characters = 0, at = 0;
    for (; at < text.size() && characters < mostCharacters; ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        // Bytes that go on a character of several do not count.
        if ((byte & 0xC0) != 0x80) ++characters;
        if (byte < 0x20 || byte == 0x7F) {
            shown += fmt::format("\\x{:02x}", byte);
        } else {
            shown += text[at];
        }
    }
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) shown += text[at++];
    if (at < text.size()) shown += "…";
    return shown;
}

// `read` turns the option's text into its value, or raises an `Error` that says what the text must be.
template <class Target, class Read>
void AddOption(CLI::App& parser, const std::string& name, const char* placeholder, const char* help, Target& target,
               Read read) {
    const auto store = [name, &target, read](const std::string& text) {
        try {
            target = read(text);
        } catch (const Error& error) {
            throw Error("{} \"{}\": {}", name, Shown(text), error.what());
        }
    };
    parser.add_option_function<std::string>(name, store, help)->type_name(placeholder);
}

void AddOptions(CLI::App& parser, Options& to) {
    AddOption(parser, "--package", "DIR", "The packaged folder; by default the one built beside the program",
              to.packageFolder, ReadName);
    AddOption(parser, "--data-dir", "DIR", "Where the player's files are kept; by default $XDG_DATA_HOME/slime",
              to.dataFolder, ReadName);
    AddOption(parser, "--platform", "P", "desktop (the default), android, ios or editor", to.profile.platform,
              ReadPlatform);
    AddOption(parser, "--size", "WxH",
              "The screen in pixels; by default the largest of 9 by 16 that the display holds, up to 540x960",
              to.screen, ReadSize);
    AddOption(parser, "--scene", "NAME", "Opens that scene in place of the launch scene", to.scene, ReadName);
    AddOption(parser, "--seed", "N", "Seeds the random numbers", to.seed, ReadSeed);
    AddOption(parser, "--object-store", "URL", "The first built-in server entry", to.objectStore, ReadAddress);
    AddOption(parser, "--content-server", "URL", "The second built-in server entry", to.contentServer, ReadAddress);
    AddOption(parser, "--java-classpath", "PATH", "Where the Java bridge finds the SDK's classes", to.javaClasspath,
              ReadName);
    parser.add_flag("--verbose", to.verbose, "Prints the whole log to standard error, not only uncaught errors");
    AddOption(parser, "--link-file", "PATH",
              "A gift link read from this file, for links longer than a command line holds", to.link, ReadLinkFile);
    AddOption(parser, "LINK", "",
              "A gift link, opened once the home screen is up; while another run has the same data folder, it is "
              "handed to that run, and this one ends",
              to.link, ReadLink);
    parser.get_option("LINK")->excludes("--link-file");
}

std::filesystem::path ProgramFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::string PackageBesideProgram() {
    return ProgramFolder().parent_path() / "package";
}

std::string UsersDataFolder() {
    const std::string_view data = EnvironmentValue("XDG_DATA_HOME");
    if (data.starts_with('/')) return fmt::format("{}/slime", data);
    const std::string_view home = EnvironmentValue("HOME");
    if (home.empty()) throw Error("Neither XDG_DATA_HOME nor HOME is set: give --data-dir");
    return fmt::format("{}/.local/share/slime", home);
}

void FillInDefaults(Options& options) {
    if (options.packageFolder.empty()) options.packageFolder = PackageBesideProgram();
    if (!FolderExists(options.packageFolder)) {
        throw Error("There is no packaged folder \"{}\": run scripts/build, or give --package", options.packageFolder);
    }
    if (options.dataFolder.empty()) options.dataFolder = UsersDataFolder();
    options.profile.language = SystemLanguage();
}

void PrintError(const Executable& program, std::string message) {
    std::ranges::replace(message, '\n', ' ');
    fmt::print(stderr, "{}: {}\n", program.name, message);
}

// A start with a link that finds the folder held, even by a run that started a moment before, gives the link to it.
void RunOrHandOver(const Executable& program, const Options& options) {
    try {
        program.run(options);
    } catch (const DataFolderHeld&) {
        if (options.link.empty()) throw;
        HandLinkToRunningToy(options.dataFolder, options.link);
        fmt::print(program.notices, "The gift was handed to the toy that runs on {}\n", options.dataFolder);
    }
}

}  // namespace

std::string ProgramBeside(const std::string& name) {
    return ProgramFolder() / name;
}

int RunProgram(const Executable& program, int argc, const char* const* argv) {
    CLI::App parser(program.purpose, program.name);
    Options options;
    AddOptions(parser, options);

    int statusOnError = misusedStatus;
    try {
        parser.parse(argc, argv);
        options.sizeGiven = parser.count("--size") > 0;
        FillInDefaults(options);
        statusOnError = failedStatus;
        RunOrHandOver(program, options);
    } catch (const CLI::CallForHelp&) {
        fmt::print("{}", parser.help());
    } catch (const CLI::ParseError& error) {
        // The parser's own complaints, of an option it does not know or one without its value, say nothing of what
        // the options are.
        PrintError(program, fmt::format("{} (see --help)", Shown(error.what())));
        return misusedStatus;
    } catch (const std::exception& error) {
        PrintError(program, error.what());
        return statusOnError;
    }
    return 0;
}

}  // namespace vantro
