#pragma once

#include <string>
#include <vector>

namespace delve {

// A text id the game reads, and whether the caller fills a "{0}" in it.
struct TextKey {
    std::string key;
    bool takesArgument = false;
};

// Every text id the game reads ("Tuto_Label0".."9" and "Tuto_Des0".."9" one by one).
const std::vector<TextKey>& GameTextKeys();

}  // namespace delve
