/*
 * Splits a shader's text into its settings and three pieces of GLSL. `Parser` takes one line at a
 * time: a directive changes the settings or the current section, and other lines are added to that
 * section, which is the shared one at first. Order matters, since a drawing state can be bound
 * only to a property declared on an earlier line.
 */
#include "engine/graphics/shader_source.h"

#include <algorithm>
#include <sstream>

#include "engine/base/parse.h"
#include "engine/reflect/describe.h"

namespace vantro {
namespace {

using PropertyKind = ShaderSource::PropertyKind;

// `Shader::Variant` takes one bit for each keyword in an `unsigned`, which has at least 16 bits.
constexpr size_t mostKeywords = 16;

template <class Number>
Number RequireNumber(const std::string& word) {
    if (const std::optional<Number> number = ParseNumber<Number>(word)) return *number;
    throw Error("\"{}\" is not a number", word);
}

Color32 ParseEmptyTexture(const std::string& word) {
    if (word == "white") return {255, 255, 255, 255};
    if (word == "grey") return {128, 128, 128, 255};
    if (word == "black") return {0, 0, 0, 255};
    if (word == "clear") return {0, 0, 0, 0};
    if (word == "flat") return {128, 128, 255, 255};
    throw Error("\"{}\" is not white, grey, black, clear or flat", word);
}

// Good for one text: `Parse` moves the result out at the end. `section_` points into the parser's
// own `source_`, so a parser must not be copied or moved.
class Parser {
public:
    explicit Parser(const ShaderSource::IncludeReader& readInclude) : readInclude_(readInclude) {}

    ShaderSource Parse(std::string_view text) {
        std::istringstream lines{std::string(text)};
        for (std::string line; std::getline(lines, line);) {
            ++lineNumber_;
            try {
                ReadLine(line);
            } catch (const Error& error) {
                throw Error("line {}: {}", lineNumber_, error.what());
            }
        }
        // Checked after the last line, as the directives may come in different orders; this error
        // therefore has no line number.
        if (source_.name.empty() || source_.vertex.empty() || source_.fragment.empty()) {
            throw Error("A shader needs @name, @vertex and @fragment");
        }
        return std::move(source_);
    }

private:
    void ReadLine(const std::string& line) {
        // The `@` must be the very first character; after a blank it counts as GLSL. Empty lines
        // are kept too, which keeps the compiler's line count right.
        if (!line.starts_with('@')) {
            section_->append(line).push_back('\n');
            return;
        }
        // Cuts off the `@` and a trailing comment: "@queue 5 // x" leaves "queue 5 ". Without a
        // comment `find` gives `npos`, and one less still reaches past the end of the line.
        words_ = std::istringstream(line.substr(1, line.find("//") - 1));
        const std::string directive = Word();
        // The first of the three that knows the directive also takes its values from `words_`; the
        // others are then not asked.
        if (!ReadStructure(directive) && !ReadProperty(directive) && !ReadState(directive)) {
            throw Error("@{} is unknown", directive);
        }
        if (HasWord()) throw Error("@{} has too many values", directive);
        // So that the compiler's messages count the file's own lines.
        section_->append(fmt::format("#line {}\n", lineNumber_ + 1));
    }

    bool ReadStructure(const std::string& directive) {
        if (directive == "name") {
            source_.name = Word();
            while (HasWord()) source_.name += " " + Word();
        } else if (directive == "queue") {
            source_.queue = RequireNumber<int>(Word());
        } else if (directive == "keyword") {
            if (source_.keywords.size() == mostKeywords) throw Error("there are too many keywords");
            // Braces evaluate from left to right, so the name is read before the optional texture.
            source_.keywords.push_back({Word(), HasWord() ? Word() : ""});
        } else if (directive == "include") {
            // The included text counts its lines from 1, until the `#line` added by `ReadLine`
            // returns to this file's count. Directives in it are not read; it goes into the
            // section as it is.
            section_->append("#line 1\n" + readInclude_(Word()) + "\n");
        } else if (directive == "vertex") {
            // `ReadLine` adds its `#line` after this switch, so it lands in the new section.
            // Naming a section again continues it.
            section_ = &source_.vertex;
        } else if (directive == "fragment") {
            section_ = &source_.fragment;
        } else {
            return false;
        }
        return true;
    }

    bool ReadProperty(const std::string& directive) {
        if (directive == "float") {
            // Read before the call, because the order in which a function's arguments are
            // evaluated is not fixed and each `Word` moves on in the line.
            const std::string name = Word();
            Declare(name, PropertyKind::Float, {Float(), 0, 0, 0});
        } else if (directive == "color" || directive == "vector") {
            const std::string name = Word();
            Declare(name, directive == "color" ? PropertyKind::Color : PropertyKind::Vector,
                    Vector4{Float(), Float(), Float(), Float()});
        } else if (directive == "texture") {
            const std::string name = Word();
            Declare(name, PropertyKind::Texture, Vector4(0), ParseEmptyTexture(Word()));
            // "@texture _MainTex white" thus also declares `_MainTexTiling` as 1 1 0 0, and
            // declaring that name separately is an error.
            Declare(name + "Tiling", PropertyKind::Vector, {1, 1, 0, 0});
        } else {
            return false;
        }
        return true;
    }

    bool ReadState(const std::string& directive) {
        if (directive == "blend") {
            source_.blendSource = Choice<BlendMode>();
            source_.blendDestination = Choice<BlendMode>();
            // Two words serve color and alpha alike. A third one starts a separate pair for alpha,
            // and then the fourth is required.
            const bool ownAlpha = HasWord();
            source_.alphaSource = ownAlpha ? Choice<BlendMode>() : source_.blendSource;
            source_.alphaDestination = ownAlpha ? Choice<BlendMode>() : source_.blendDestination;
        } else if (directive == "cull") {
            source_.cull = Choice<CullMode>();
        } else if (directive == "depthTest") {
            source_.depthTest = Choice<CompareFunction>();
        } else if (directive == "depthWrite") {
            source_.depthWrite = Choice<int>();
        } else if (directive == "colorWrite") {
            source_.colorWrite = Choice<int>();
        } else if (directive == "stencil") {
            source_.stencilCompare = Choice<CompareFunction>();
            source_.stencilReference = Choice<int>();
            source_.stencilPass = Choice<StencilOp>();
        } else {
            return false;
        }
        return true;
    }

    void Declare(const std::string& name, PropertyKind kind, const Vector4& value, Color32 emptyTexture = {}) {
        // `defaults` doubles as the list of declared names. Textures are entered as well, with a
        // zero vector, so a name can be used once across all kinds.
        if (source_.defaults.Find(name)) throw Error("{} is declared twice", name);
        source_.properties.push_back({name, kind, emptyTexture});
        source_.defaults.SetVector(name, value);
    }

    // A declared property wins over an enumerator or number. After "@float _BlendDst 1" the word
    // `_BlendDst` gives a choice bound to that property, with `fixed` left at 0, while `SrcAlpha`
    // gives the enumerator's value and no property.
    template <class T>
    StateChoice Choice() {
        const std::string word = Word();
        if (source_.defaults.Find(word)) {
            StateChoice bound(0);
            bound.property = word;
            return bound;
        }
        if constexpr (std::is_enum_v<T>) {
            if (const auto* found = TypeOf<T>().FindEnumerator(word)) return StateChoice(found->value);
            throw Error("\"{}\" is neither a {} nor a property declared above", word, TypeOf<T>().ShortName());
        } else {
            return StateChoice(RequireNumber<T>(word));
        }
    }

    // Skips blanks first, so that those at the end of a line do not pass for a value.
    bool HasWord() { return !(words_ >> std::ws).eof(); }
    float Float() { return RequireNumber<float>(Word()); }

    std::string Word() {
        std::string word;
        if (!(words_ >> word)) throw Error("a value is missing");
        return word;
    }

    const ShaderSource::IncludeReader& readInclude_;
    ShaderSource source_;
    std::string* section_ = &source_.shared;
    std::istringstream words_;
    int lineNumber_ = 0;
};

}  // namespace

ShaderSource ShaderSource::Parse(std::string_view text, const IncludeReader& readInclude) {
    return Parser(readInclude).Parse(text);
}

}  // namespace vantro
