/*
 * Opens the title scene on several upright screens and compares the left and right edges of the
 * logo and tagline with those of the SafeArea object, all in canvas units.
 */
#include <gtest/gtest.h>

#include "app/ShellFixture.hpp"
#include "engine/ui/RectTransform.hpp"

namespace delve::testing {
namespace {

using TitleLayout = ShellFixture;

TEST_F(TitleLayout, TheLogoAndTaglineStayWithinTheWidthOfEveryUprightShape) {
    struct Shape {
        float width, height;
    };
    // 9:16, 3:4 and 9:21: the last is the narrowest in canvas units.
    for (const Shape shape : {Shape{540, 960}, Shape{600, 800}, Shape{450, 1050}}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(shape.width)) + "x" +
                     std::to_string(static_cast<int>(shape.height)));
        // The size is set before Open, so the scene is built for this shape and not the previous
        // one.
        platform().screen = {shape.width, shape.height};
        Open("title");
        const engine::Rect screen =
            object("SafeArea").GetComponent<engine::RectTransform>()->canvasRect();
        for (const char* name : {"logo", "tagline"}) {
            const engine::Rect r = object(name).GetComponent<engine::RectTransform>()->canvasRect();
            // Half a unit of slack on both sides lets rounding in the layout pass.
            EXPECT_GE(r.x, screen.x - 0.5f) << name;
            EXPECT_LE(r.x + r.width, screen.x + screen.width + 0.5f) << name;
        }
    }
}

}  // namespace
}  // namespace delve::testing
