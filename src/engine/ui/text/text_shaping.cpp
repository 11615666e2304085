#include "engine/ui/text/text_shaping.h"

#include <algorithm>

#include <hb.h>

#include "engine/base/encoding.h"
#include "engine/base/engine.h"
#include "engine/base/graphemes.h"
#include "engine/ui/text/line_breaks.h"

namespace vantro {
namespace {

constexpr char32_t zeroWidthSpace = 0x200B;

// Controls, which show nothing; the format characters that shaping hides are not among them.
bool IsControl(char32_t c) {
    return (c < ' ' && c != '\t') || (c >= 0x7F && c < 0xA0);
}

hb_script_t ScriptOf(char32_t c) {
    return hb_unicode_script(hb_unicode_funcs_get_default(), c);
}

bool HasScript(hb_script_t script) {
    return script != HB_SCRIPT_COMMON && script != HB_SCRIPT_INHERITED && script != HB_SCRIPT_UNKNOWN;
}

// One character as a reader sees it, with what sets it.
struct Cluster {
    size_t begin = 0;
    size_t end = 0;
    Face face;             // None for what shows nothing.
    std::u32string codes;  // As they are shaped.
    hb_script_t script = HB_SCRIPT_COMMON;
};

std::vector<Cluster> FindClusters(std::span<const PlacedCharacter> characters) {
    std::u32string codes;
    for (const PlacedCharacter& character : characters) codes += character.code;
    const std::vector<size_t> bounds = CharacterBounds(codes);
    std::vector<Cluster> clusters;
    FontFamily& family = Service<FontFamily>();
    for (size_t i = 0; i + 1 < bounds.size(); ++i) {
        Cluster cluster{bounds[i], bounds[i + 1]};
        const auto span = characters.subspan(cluster.begin, cluster.end - cluster.begin);
        const bool showsNothing =
            std::ranges::any_of(span, [](const PlacedCharacter& c) { return c.inTag; }) || IsControl(span.front().code);
        if (!showsNothing) {
            for (const PlacedCharacter& character : span)
                cluster.codes += character.code == '\t' ? ' ' : character.code;
            cluster.face = family.Choose(cluster.codes, span.front().bold);
            if (!cluster.face.font) {
                cluster.face = family.Replacement(span.front().bold);
                // One mark for the whole character; the rest is hidden, and keeps each code point in its place.
                cluster.codes.assign(cluster.codes.size(), zeroWidthSpace);
                cluster.codes.front() = replacementMark;
            }
            const auto scripted =
                std::ranges::find_if(cluster.codes, [](char32_t c) { return HasScript(ScriptOf(c)); });
            if (scripted != cluster.codes.end()) cluster.script = ScriptOf(*scripted);
        }
        clusters.push_back(std::move(cluster));
    }
    return clusters;
}

// `script` is the run's so far: digits, spaces and marks go with any.
bool ShapeTogether(const Cluster& run, hb_script_t script, const Cluster& next,
                   std::span<const PlacedCharacter> characters) {
    return next.face.font && next.face.font == run.face.font && next.face.boldness == run.face.boldness &&
           characters[next.begin].level == characters[run.begin].level &&
           (!HasScript(next.script) || !HasScript(script) || next.script == script);
}

// A mark stacked so high or so low that it would reach into what lies above or below the line: it is not drawn. The
// marks of every script reach less far.
bool ReachesTooFar(const ShapedGlyph& glyph) {
    return glyph.advance == 0 && (glyph.inkTop > FontFamily::ascent + FontFamily::markRoom ||
                                  glyph.inkBottom < -FontFamily::descent - FontFamily::markRoom);
}

// A character that a glyph of the one before it draws, as alef in the ligature of lam and alef. A format character
// that shaping hides is drawn by nobody.
bool IsDrawnByAnother(const PlacedCharacter& character) {
    return !character.glyph.font && character.advance == 0 &&
           hb_unicode_general_category(hb_unicode_funcs_get_default(), character.code) !=
               HB_UNICODE_GENERAL_CATEGORY_FORMAT;
}

// The characters that one glyph draws share its width evenly.
void ShareLigatures(std::span<PlacedCharacter> characters, std::span<const Cluster> run) {
    for (size_t first = 0; first < run.size();) {
        size_t end = first + 1;
        while (end < run.size() && IsDrawnByAnother(characters[run[end].begin])) ++end;
        const auto parts = static_cast<float>(end - first);
        for (size_t part = first; part < end && end - first > 1; ++part) {
            characters[run[part].begin].share = {run[part].begin - run[first].begin,
                                                 static_cast<float>(part - first) / parts,
                                                 static_cast<float>(part - first + 1) / parts};
        }
        first = end;
    }
}

// Gives the characters of one run their glyphs, shaped as one.
void ShapeRun(std::span<PlacedCharacter> characters, std::span<const Cluster> run, float fontSize) {
    const size_t begin = run.front().begin;
    std::u32string codes;
    for (const Cluster& cluster : run) codes += cluster.codes;
    const Face face = run.front().face;
    const bool rightToLeft = characters[begin].level % 2 == 1;
    const std::vector<ShapedGlyph> glyphs = face.font->Shape(codes, rightToLeft);

    // Where each glyph's pen stands from the run's left, in ems.
    std::vector<float> pens(glyphs.size());
    float pen = 0;
    for (size_t i = 0; i < glyphs.size(); ++i) {
        pens[i] = pen;
        if (glyphs[i].advance > 0) pen += glyphs[i].advance + face.boldness;
    }
    // A cluster's glyphs stand together, from the one at its left.
    for (size_t first = 0; first < glyphs.size();) {
        size_t last = first;
        while (last + 1 < glyphs.size() && glyphs[last + 1].character == glyphs[first].character) ++last;
        PlacedCharacter& owner = characters[begin + glyphs[first].character];
        const float left = pens[first];
        float width = 0;
        for (size_t i = first; i <= last; ++i) {
            const ShapedGlyph& shaped = glyphs[i];
            if (shaped.advance > 0) width += shaped.advance + face.boldness;
            if (ReachesTooFar(shaped)) continue;
            const Glyph glyph{face.font, shaped.index, face.boldness};
            const Vector2 offset = Vector2(pens[i] - left + shaped.offsetX, shaped.offsetY) * fontSize;
            if (!owner.glyph.font) {
                owner.glyph = glyph;
                owner.glyphOffset = offset;
            } else {
                owner.moreGlyphs.push_back({glyph, offset});
            }
        }
        owner.advance += width * fontSize;
        first = last + 1;
    }
    ShareLigatures(characters, run);
}

}  // namespace

void ShapeParagraph(std::span<PlacedCharacter> characters, float fontSize) {
    for (PlacedCharacter& character : characters) {
        character.advance = character.inTag ? character.squareSize : 0;
        character.share = {};
    }
    const std::vector<Cluster> clusters = FindClusters(characters);
    for (size_t first = 0; first < clusters.size();) {
        size_t end = first + 1;
        if (clusters[first].face.font) {
            hb_script_t script = clusters[first].script;
            for (; end < clusters.size() && ShapeTogether(clusters[first], script, clusters[end], characters); ++end) {
                if (HasScript(clusters[end].script)) script = clusters[end].script;
            }
            ShapeRun(characters, std::span(clusters).subspan(first, end - first), fontSize);
        }
        first = end;
    }
    // A space is room, and no ink: the width of a line ends before it.
    for (PlacedCharacter& character : characters) {
        if (!character.inTag && IsBreakingSpace(character.code)) {
            character.glyph = {};
            character.moreGlyphs.clear();
        }
    }
}

}  // namespace vantro
