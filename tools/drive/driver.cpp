/*
 * Turns one line of JSON into a call on the harness, and the outcome back into one line of JSON.
 * Answer parses the line and catches what is thrown, Perform picks the method by the request's
 * "op", and the operations read their keys through Request, which throws on a missing or unfit
 * one. They share one harness, so what a step or a touch changes is there for the requests that
 * follow. Log entries gather in log_ between requests until "log" takes them.
 */
#include "driver.h"

#include <climits>
#include <map>
#include <utility>

#include "engine/graphics/mesh.h"
#include "engine/io/files.h"
#include "request.h"
#include "slime/records/slime_file.h"
#include "slime/records/slime_storage.h"

namespace vantro {
namespace {

constexpr int mostFrames = 10'000'000;
constexpr double longestFrame = 1e7;  // Seconds: room for a jump of some months.

// Goes by the vector's own length(), so a Vector2 gives [x, y] and a Vector3 gives [x, y, z].
template <class Vector>
Json AsList(const Vector& vector) {
    Json list = Json::array();
    for (int i = 0; i < vector.length(); ++i) list.push_back(vector[i]);
    return list;
}

template <class Vector>
Json AsLists(const std::vector<Vector>& vectors) {
    // Begins as an array because a default Json is null: a mesh without uvs gives [] and not null.
    Json lists = Json::array();
    for (const Vector& vector : vectors) lists.push_back(AsList(vector));
    return lists;
}

// The entry that the text under `key` names.
template <class Entry>
Entry Choose(const Request& request, const char* key, const std::map<std::string, Entry>& choices) {
    // The match is exact, so "Down" does not find "down". A failed match lists the choices in the
    // map's sorted order, for a touch "down, move, up".
    const std::string name = request.Text(key);
    if (choices.contains(name)) return choices.at(name);
    std::vector<std::string> names;
    names.reserve(choices.size());
    for (const auto& choice : choices) names.push_back(choice.first);
    throw Error("\"{}\" must be one of {}, not \"{}\"", key, fmt::join(names, ", "), name);
}

}  // namespace

// Parsing and formatting both stand inside the try, so a line that is not JSON, or a value that
// fails to format, also becomes an "ok": false answer and the caller can go on to the next line.
std::string Driver::Answer(std::string_view line) {
    try {
        Json value = Perform(Request(line));
        return FormatJson({{"ok", true}, {"value", std::move(value)}});
    } catch (const std::exception& error) {
        return FormatJson({{"ok", false}, {"error", error.what()}});
    }
}

Json Driver::Perform(const Request& request) {
    using Operation = Json (Driver::*)(const Request&);
    const std::map<std::string, Operation> operations{
        {"step", &Driver::Step},
        {"touch", &Driver::Touch},
        {"accelerate", &Driver::Accelerate},
        {"text", &Driver::Type},
        {"key", &Driver::PressKey},
        {"screen_point", &Driver::ScreenPoint},
        {"locate", &Driver::Locate},
        {"lua", &Driver::RunLua},
        {"send", &Driver::Send},
        {"mesh", &Driver::ReadMesh},
        {"screenshot", &Driver::Screenshot},
        {"open_link", &Driver::OpenLink},
        {"slime_file", &Driver::ReadSlimeFile},
        {"log", &Driver::TakeLog},
    };
    // The table holds pointers to members, which need an object to be called on. A new operation
    // needs an entry above as well as its method.
    return (this->*Choose(request, "op", operations))(request);
}

Json Driver::Step(const Request& request) {
    // Left-out keys take defaults: one frame, the harness's own frame time, and drawing on. With
    // "frames": 3 and "draw": false the harness gets 3, frameTime and false. Zero frames pass the
    // check too.
    const int frames = request.Has("frames") ? request.Count("frames", mostFrames) : 1;
    const double interval = request.Has("dt") ? request.Number("dt", 0, longestFrame) : Harness::frameTime;
    harness_.Step(frames, interval, !request.Has("draw") || request.Flag("draw"));
    // Read after the steps, so the answer names the scene in which they ended.
    return harness_.SceneName();
}

Json Driver::Touch(const Request& request) {
    using enum TouchReport::Action;
    const auto action = Choose<TouchReport::Action>(request, "phase", {{"down", Down}, {"move", Move}, {"up", Up}});
    // Count refuses a negative or fractional id before the harness sees it.
    harness_.Touch(request.Count("id", INT_MAX), action, {request.Coordinate("x"), request.Coordinate("y")});
    return nullptr;
}

Json Driver::Accelerate(const Request& request) {
    harness_.Accelerate(request.Vector("value"));
    return nullptr;
}

Json Driver::Type(const Request& request) {
    harness_.Type(request.Text("text"));
    return nullptr;
}

Json Driver::PressKey(const Request& request) {
    using enum EditKey;
    harness_.Press(Choose<EditKey>(request, "key",
                                   {{"Backspace", Backspace},
                                    {"Delete", Delete},
                                    {"Left", Left},
                                    {"Right", Right},
                                    {"Home", Home},
                                    {"End", End},
                                    {"Return", Return}}));
    return nullptr;
}

Json Driver::ScreenPoint(const Request& request) {
    return AsList(harness_.ScreenPoint(request.Vector("world")));
}

Json Driver::Locate(const Request& request) {
    const std::optional<Vector2> point = harness_.Locate(request.Text("object"));
    // An object without a point is no error: the answer is "ok": true with a null value.
    return point ? AsList(*point) : Json();
}

Json Driver::RunLua(const Request& request) {
    return ToJson(Value(harness_.RunLua(request.Text("code"))));
}

Json Driver::Send(const Request& request) {
    // A left-out "text" arrives as nullopt, which stays distinct from an empty text.
    harness_.Send(request.Text("object"), request.Text("method"), request.OptionalText("text"));
    return nullptr;
}

Json Driver::ReadMesh(const Request& request) {
    const Mesh& mesh = harness_.MeshOf(request.Text("object"));
    return {{"vertices", AsLists(mesh.Vertices())}, {"uvs", AsLists(mesh.Uvs())}};
}

Json Driver::Screenshot(const Request& request) {
    // Read before the picture is taken, so a request without a path fails early.
    const std::string path = request.Text("path");
    WriteFile(path, EncodePng(harness_.Screenshot()));
    return nullptr;
}

Json Driver::OpenLink(const Request& request) {
    if (!harness_.OpenLink(request.Text("url"))) throw Error("The link was turned away: too many are waiting");
    return nullptr;
}

Json Driver::ReadSlimeFile(const Request& request) {
    // The record is complete in memory before anything is written, so "read" and "write" may name
    // the same file. Without "write" the operation only reports the record.
    const SlimeData record = SlimeStorage::CreateSlimeDataFromBytes(ReadFile(request.Text("read")));
    if (request.Has("write")) WriteFile(request.Text("write"), EncodeSlimeFile(record));
    return ToJson(Borrow(record));
}

Json Driver::TakeLog(const Request&) {
    // Indexed by the number of the entry's level, so the order must follow that enum, and a level
    // added there needs its name here.
    constexpr const char* levels[] = {"info", "warning", "error"};
    Json entries = Json::array();
    // The exchange leaves log_ empty before the loop starts, so an entry is handed out once and
    // the next "log" holds only newer ones.
    for (const LogEntry& entry : std::exchange(log_, {})) {
        entries.push_back(
            {{"level", levels[static_cast<int>(entry.level)]}, {"text", entry.text}, {"uncaught", entry.uncaught}});
    }
    return entries;
}

}  // namespace vantro
