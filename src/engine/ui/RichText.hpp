#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vec.hpp"

namespace engine {

// A font size set by a tag: a percentage of the text's own size, or canvas units.
struct RichSize {
    float value = 100.0f;
    bool percent = true;

    // The size in canvas units for a text whose own size is `base`.
    [[nodiscard]] float resolve(float base) const {
        return percent ? base * value / 100.0f : value;
    }
    friend bool operator==(RichSize, RichSize) = default;
};

// A stretch of text with one style, an inline sprite or a line break.
struct RichRun {
    enum class Kind { text, sprite, lineBreak };

    Kind kind = Kind::text;
    // UTF-8 text of a text run.
    std::string text;
    // Cell of the inline sprite sheet for a sprite run.
    int sprite = -1;
    // Colour set by a tag; none means the text's own colour.
    std::optional<Color> color;
    RichSize size;
    // Left margin in canvas units from here on.
    float indent = 0.0f;
};

// Turns the tags the game writes into styled runs: "<#rgb>", "<#rrggbb>", "<#rrggbbaa>",
// "<color=#…>" or "<color=name>" and "</color>", "<size=N%>" or "<size=N>" and "</size>",
// "<sprite=N>", "<indent=N>" and "</indent>", "<br>" and "\n". A tag it does not know
// shows as the text it is. Neighbouring text of one style forms one run.
std::vector<RichRun> ParseRichText(std::string_view raw);

// The number of characters a reader sees: every code point of text (line breaks
// included) and every inline sprite counts one; tags count nothing.
int VisibleLength(std::string_view raw);

// The start of `raw` holding its first `visible` visible characters with every tag
// before them kept whole; tags that follow the last of them (closing ones) are kept
// too, a sprite tag only if it is among the characters. What a typing effect shows.
std::string RevealPrefix(std::string_view raw, int visible);
// The byte length of RevealPrefix(raw, n) for every n from 0 to VisibleLength(raw), read
// in one pass, for a typing effect that shows every step of the same text.
std::vector<std::size_t> RevealCuts(std::string_view raw);

// `raw` without its first `visible` visible characters; the tags among them stay, so what
// is left keeps its colours and sizes. What a scrolling text cuts from its front.
std::string DropVisiblePrefix(std::string_view raw, int visible);

// The text without its tags (sprites left out), as a reader would copy it.
std::string PlainText(std::string_view raw);

// "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" or a colour name (red, green, blue, yellow,
// orange, purple, white, black, grey).
std::optional<Color> ParseColor(std::string_view spec);

}  // namespace engine
