#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace delve::testing {

// Passes when `text` holds `part`, and shows both when it does not.
inline ::testing::AssertionResult Holds(const std::string& text, const std::string& part) {
    if (text.find(part) != std::string::npos) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\"" << text << "\" does not hold \"" << part << "\"";
}

// Passes when `list` holds `item`, and lists everything when it does not.
inline ::testing::AssertionResult Lists(const std::vector<std::string>& list,
                                        const std::string& item) {
    for (const auto& s : list)
        if (s == item) return ::testing::AssertionSuccess();
    auto failure = ::testing::AssertionFailure() << "\"" << item << "\" is not among:";
    for (const auto& s : list)
        failure << "\n  " << s;
    return failure;
}

}  // namespace delve::testing
