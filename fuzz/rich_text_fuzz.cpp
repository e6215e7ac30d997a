// The rich-text parser that every label's text goes through, and the typing and scrolling
// cuts that must agree with it on what a reader sees.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/ui/RichText.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const int cut = data[0];
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    (void)engine::ParseRichText(text);
    (void)engine::ParseColor(text);
    (void)engine::PlainText(text);
    const int visible = engine::VisibleLength(text);
    if (engine::VisibleLength(engine::RevealPrefix(text, cut)) != std::min(cut, visible))
        __builtin_trap();
    if (engine::VisibleLength(engine::DropVisiblePrefix(text, cut)) != std::max(0, visible - cut))
        __builtin_trap();
    return 0;
}
