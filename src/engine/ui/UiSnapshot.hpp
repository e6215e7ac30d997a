#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

class Scene;

// One named object on screen, as a player sees it.
struct UiEntry {
    // The path that taps it (see UiQuery.hpp).
    std::string path;
    // Its own text, else the first text shown inside it (a button's label), as written.
    std::string text;
    // It takes taps: its control, and every canvas group above it, is interactable.
    // Something drawn over it may still catch the finger first.
    bool interactable = false;
    // A toggle's state.
    std::optional<bool> on;
    // A slider's value.
    std::optional<float> value;
};

// Every object on screen that has a name of its own (not a default one such as "Text"),
// in draw order. The layout is brought up to date first.
std::vector<UiEntry> DescribeUi(Scene& scene);

}  // namespace engine
