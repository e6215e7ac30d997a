#include <gtest/gtest.h>

#include <string>

#include "engine/text/Utf8.hpp"

namespace {

struct Utf8Case {
    const char* what;
    std::string bytes;
    std::size_t length;
};

// The edges of each sequence length, and every way a sequence can be malformed.
TEST(Utf8, SequenceLengthAcceptsWellFormedSequencesOnly) {
    const Utf8Case cases[] = {
        {"ascii", "A", 0},
        {"two bytes, lowest", "\xC2\x80", 2},
        {"two bytes, highest", "\xDF\xBF", 2},
        {"three bytes", "\xE3\x81\x82", 3},
        {"three bytes below the surrogates", "\xED\x9F\xBF", 3},
        {"four bytes, lowest", "\xF0\x90\x80\x80", 4},
        {"four bytes, U+10FFFF", "\xF4\x8F\xBF\xBF", 4},
        {"stray continuation byte", "\x80", 0},
        {"overlong two bytes", "\xC1\xBF", 0},
        {"overlong three bytes", "\xE0\x9F\xBF", 0},
        {"overlong four bytes", "\xF0\x8F\xBF\xBF", 0},
        {"surrogate", "\xED\xA0\x80", 0},
        {"past U+10FFFF", "\xF4\x90\x80\x80", 0},
        {"lead byte past F4", "\xF5\x80\x80\x80", 0},
        {"cut off", "\xE3\x81", 0},
        {"bad last byte", "\xF0\x90\x80\x41", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::Utf8SequenceLength(c.bytes, 0), c.length) << c.what;
        // The sequence is read where it starts, and the end of the text bounds it.
        const std::string shifted = "x" + c.bytes;
        EXPECT_EQ(engine::Utf8SequenceLength(shifted, 1), c.length) << c.what;
    }
}

}  // namespace
