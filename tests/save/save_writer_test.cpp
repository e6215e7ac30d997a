/*
 * Pins down how a SaveWriter treats jobs submitted while another is running, and when their
 * outcomes come back. The first test uses two promises to hold the writer inside job 1, so the
 * later submissions are certain to find it busy. The second destroys the writer straight after a
 * submission and expects the job to have run by then.
 */
#include <gtest/gtest.h>

#include <future>
#include <vector>

#include "save/SaveWriter.hpp"

namespace {

using delve::SaveError;
using delve::SaveErrorKind;
using delve::SaveStatus;
using delve::SaveWriter;

TEST(SaveWriter, TheNewestSaveReplacesOneWaitingAndOutcomesArriveOnlyWhenDelivered) {
    std::promise<void> started;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::vector<int> written;
    std::vector<std::pair<int, bool>> told;
    SaveWriter writer;
    auto save = [&](int n, bool fails) {
        writer.submit(
            [&, n, fails]() -> SaveStatus {
                // Only job 1 signals and blocks; a second set_value on `started` would throw.
                if (n == 1) {
                    started.set_value();
                    released.wait();
                }
                written.push_back(n);
                if (fails) return SaveError{SaveErrorKind::ioError, "disk full"};
                return {};
            },
            [&, n](const SaveStatus& status) { told.emplace_back(n, status.ok()); });
    };
    save(1, false);
    started.get_future().wait();
    // Both wait behind the first; only the newer one is ever written.
    save(2, false);
    save(3, true);
    release.set_value();
    writer.waitIdle();
    EXPECT_EQ(written, (std::vector<int>{1, 3}));
    EXPECT_TRUE(told.empty());
    writer.deliver();
    EXPECT_EQ(told, (std::vector<std::pair<int, bool>>{{1, true}, {3, false}}));
    // The first delivery used up both outcomes, so `told` stays at two.
    writer.deliver();
    EXPECT_EQ(told.size(), 2u);
}

TEST(SaveWriter, LeavingFinishesTheSaveInHand) {
    bool written = false;
    {
        SaveWriter writer;
        writer.submit(
            [&]() -> SaveStatus {
                written = true;
                return {};
            },
            nullptr);
    }
    EXPECT_TRUE(written);
}

}  // namespace
