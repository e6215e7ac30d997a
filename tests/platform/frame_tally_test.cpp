/*
 * Checks that FrameTally counts drawn frames and answers SIGUSR1 with one log line giving the
 * count so far. The tests raise the signal in their own process, call Drawn as a frame loop would,
 * and search the log for the report.
 */
#include "platform/sdl/FrameTally.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include "engine/platform/Log.hpp"

namespace {

// The lines that report frames, in the order written.
std::vector<std::string> Reports(const engine::Log& log) {
    std::vector<std::string> out;
    for (const engine::Log::Line& line : log.lines()) {
        if (line.text.find("frames drawn in") != std::string::npos) out.push_back(line.text);
    }
    return out;
}

TEST(FrameTally, AnswersARequestWithTheFramesDrawnSoFar) {
    engine::Log log;
    delve::sdl::FrameTally tally;
    for (int i = 0; i < 20; ++i)
        tally.Drawn(log);
    EXPECT_TRUE(Reports(log).empty()) << "nobody asked";
    // The tally must exist by now, since the default action of SIGUSR1 ends the process.
    ASSERT_EQ(raise(SIGUSR1), 0);
    for (int i = 0; i < 40; ++i)
        tally.Drawn(log);
    // The request came after frame 20 and the report says 32, yet counting goes on to 60.
    const auto reports = Reports(log);
    ASSERT_EQ(reports.size(), 1U) << "one answer for one request";
    // Answered within a few frames of the request, with the count at that frame.
    EXPECT_EQ(reports[0].rfind("[FrontEnd] 32 frames drawn in ", 0), 0U) << reports[0];
    EXPECT_NE(reports[0].find("; the main thread spent "), std::string::npos) << reports[0];
    EXPECT_EQ(tally.frames(), 60);
}

TEST(FrameTally, ARequestNotYetAnsweredDoesNotEndTheProcessWhenTheTallyGoes) {
    engine::Log log;
    {
        delve::sdl::FrameTally tally;
        ASSERT_EQ(raise(SIGUSR1), 0);
        // One frame is too few to bring an answer, so the tally goes out of scope with the request
        // still open.
        tally.Drawn(log);
    }
    // A blocked signal left pending would end the process as soon as it was unblocked under the
    // default action, so none may remain here.
    sigset_t pending;
    sigpending(&pending);
    EXPECT_EQ(sigismember(&pending, SIGUSR1), 0);
    EXPECT_TRUE(Reports(log).empty());
}

}  // namespace
