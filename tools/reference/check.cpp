// Reads a reference back, and finds what it leaves out: it is checked against the classes themselves, not against what
// the writer would print, so that a fault in the writer cannot hide a member.
#include <algorithm>
#include <iterator>
#include <map>

#include "surface.h"

namespace vantro {
namespace {

struct Section {
    std::string name;
    std::string baseAnchor;  // Empty where it links to no base.
    std::set<std::string> names;
};

// "static New(…) -> T" gives "New", "x: number" gives "x" and "Left = 0" gives "Left".
std::string NameOnLine(std::string_view line) {
    for (const std::string_view prefix : {"static ", "event "}) {
        if (line.starts_with(prefix)) line.remove_prefix(prefix.size());
    }
    return std::string(line.substr(0, line.find_first_of("(: ")));
}

// "Extends [Base](#anchor)." gives "anchor".
std::string LinkedAnchor(std::string_view line) {
    constexpr std::string_view start = "Extends [", link = "](#";
    const size_t at = line.find(link);
    if (!line.starts_with(start) || at == std::string_view::npos || !line.ends_with(").")) return "";
    return std::string(line.substr(at + link.size(), line.size() - at - link.size() - 2));
}

// By anchor.
std::map<std::string, Section> ReadSections(std::string_view markdown) {
    std::map<std::string, Section> sections;
    Section* section = nullptr;
    bool inCode = false;
    while (!markdown.empty()) {
        const size_t end = std::min(markdown.find('\n'), markdown.size());
        const std::string_view line = markdown.substr(0, end);
        markdown.remove_prefix(std::min(end + 1, markdown.size()));

        if (line.starts_with("```")) {
            inCode = !inCode;
        } else if (inCode) {
            if (section) section->names.insert(NameOnLine(line));
        } else if (line.starts_with("## ")) {
            const std::string name(line.substr(3));
            section = &sections[AnchorOf(name)];
            section->name = name;
        } else if (section && line.starts_with("Extends ")) {
            section->baseAnchor = LinkedAnchor(line);
        }
    }
    return sections;
}

}  // namespace

std::vector<std::string> FindOmissions(const ScriptSurface& surface, std::string_view markdown) {
    const std::map<std::string, Section> sections = ReadSections(markdown);
    std::vector<std::string> omissions;
    for (const Type* type : surface.Classes()) {
        const auto own = sections.find(AnchorOf(type->name));
        if (own == sections.end() || own->second.name != type->name) {
            omissions.push_back(fmt::format("{} has no section", type->name));
            continue;
        }

        // What the section and the sections that it links to show, as a reader following the links sees it.
        std::set<std::string> shown;
        std::set<const Section*> visited;
        for (auto section = own; section != sections.end() && visited.insert(&section->second).second;) {
            shown.insert(section->second.names.begin(), section->second.names.end());
            const std::string& base = section->second.baseAnchor;
            section = base.empty() ? sections.end() : sections.find(base);
            if (!base.empty() && section == sections.end())
                omissions.push_back(fmt::format("{} links to #{}, which is no section", type->name, base));
        }

        std::vector<std::string> missing;
        std::ranges::set_difference(surface.ReachableNames(*type), shown, std::back_inserter(missing));
        if (!missing.empty())
            omissions.push_back(fmt::format("{} leaves out {}", type->name, fmt::join(missing, ", ")));
    }
    return omissions;
}

}  // namespace vantro
