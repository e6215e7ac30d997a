#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/RichText.hpp"

namespace engine {

// Part of one run on a line: some of its text, or its sprite.
struct LinePiece {
    // Index of the run in the laid-out list.
    std::size_t run = 0;
    // UTF-8 text; empty for a sprite.
    std::string text;
    float x = 0.0f;
    float width = 0.0f;
};

// One line of laid-out text, pieces from left to right.
struct TextLine {
    std::vector<LinePiece> pieces;
    // The right edge of its last piece.
    float width = 0.0f;
    // The line-break run that ends it, if one does (it sets the height of an empty line).
    std::optional<std::size_t> breakRun;
};

// How to lay a text out: widths are in whatever unit the measure returns.
struct LineLayout {
    float width = 0.0f;
    bool wrap = true;
    // Units of width per unit of a run's indent.
    float indentScale = 1.0f;
    // Shows only the first N visible characters (placed as the whole text would be, so
    // a typing effect never moves a word to another line); negative shows all.
    int maxVisible = -1;
};

// The width of `text` drawn in the style of `run`; for a sprite run `text` is empty and
// the answer is the sprite's width.
using MeasureText = std::function<float(const RichRun& run, std::string_view text)>;

// Breaks styled runs into lines. Latin and Korean break at spaces, Japanese and Chinese
// between characters. No line starts with a closing mark (、。」）! and the like) or ends
// with an opening one, an inline sprite stays with what follows it, and a number that
// ends the text never starts a line by itself. When such a glued piece is too wide for a
// line of its own it breaks at its spaces after all (before the number, or after the
// sprite); only a single word wider than the line is cut between characters. Spaces after
// a full-width mark such as 、 or ！ take no room: the mark's glyph already leaves its own.
std::vector<TextLine> BreakLines(const std::vector<RichRun>& runs, const LineLayout& layout,
                                 const MeasureText& measure);

}  // namespace engine
