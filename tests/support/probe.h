// A component that writes its callbacks into a shared journal, and can be told to misbehave in one of them.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/game_object.h"

namespace vantro {

// The callbacks go through Note, which adds a line to the one Journal service that the probes
// share, so the lines show the order of calls across objects. An action set with On for a line
// runs inside that callback, just after the line is written.
class Probe : public Component {
public:
    struct Journal {
        std::vector<std::string> lines;
        std::map<std::string, std::function<void(Probe&)>> actions;  // By line: "Lamp.Awake".
    };

    static void Describe(Description<Probe>& type) {
        type.Name("Probe").Base<Component>();
        type.Field("other", &Probe::other);
        type.Field("places", &Probe::places);
        type.Field("tint", &Probe::tint);
    }

    // Empties the lines but leaves the actions that have not run yet.
    static std::vector<std::string> TakeJournal() { return std::exchange(Service<Journal>().lines, {}); }
    static void On(const std::string& line, std::function<void(Probe&)> action) {
        // A second action for the same line replaces the first.
        Service<Journal>().actions[line] = std::move(action);
    }

    void Note(const std::string& what) {
        Journal& journal = Service<Journal>();
        journal.lines.push_back(Name() + "." + what);
        // Extracting takes the action out of the map before it runs, so it runs once, and may set
        // a new one for the same line or note further lines itself.
        if (auto action = journal.actions.extract(journal.lines.back())) action.mapped()(*this);
    }

    Ref<Probe> other;
    std::vector<Ref<Transform>> places;
    Color tint;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

}  // namespace vantro
