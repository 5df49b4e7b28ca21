/*
 * Adds decoding jobs to a DecodeQueue and reads the pictures back through shared futures. Jobs run
 * in the order added, and each future gets an answer, which is null when the decoder throws or may
 * be null when the queue is destroyed first.
 */
#include "platform/resources/decode_queue.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <mutex>
#include <vector>

namespace {

using platform::DecodeQueue;
using platform::Texture;

// The width serves as the picture's identity in the checks. The buffer holds four bytes a pixel,
// so width 3 needs 12.
std::shared_ptr<const Texture> Picture(int width) {
    return std::make_shared<Texture>(width, 1,
                                     std::vector<std::uint8_t>(static_cast<std::size_t>(width) * 4));
}

TEST(DecodeQueueTest, DecodesInTheOrderAskedAndAFailureAnswersNull) {
    DecodeQueue queue;
    std::mutex mutex;
    std::vector<int> order;
    std::vector<std::shared_future<std::shared_ptr<const Texture>>> results;
    for (int i = 1; i <= 4; ++i) {
        // The number is copied because the loop moves on before the job may run. The list and
        // mutex are shared by reference, and the get calls below wait for all four jobs before
        // these locals go.
        results.push_back(queue.Add([&, i]() -> std::shared_ptr<const Texture> {
            std::lock_guard lock(mutex);
            order.push_back(i);
            if (i == 3) {
                throw std::bad_alloc();
            }
            return Picture(i);
        }));
    }
    EXPECT_EQ(results[0].get()->Width(), 1);
    EXPECT_EQ(results[1].get()->Width(), 2);
    EXPECT_EQ(results[2].get(), nullptr) << "a decoder that throws leaves the picture missing";
    EXPECT_EQ(results[3].get()->Width(), 4);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
}

TEST(DecodeQueueTest, PicturesStillWaitingWhenTheQueueGoesAnswerWithoutBreakingTheirPromise) {
    std::vector<std::shared_future<std::shared_ptr<const Texture>>> results;
    {
        DecodeQueue queue;
        for (int i = 1; i <= 200; ++i) {
            results.push_back(queue.Add([i] { return Picture(i); }));
        }
    }
    // Each picture either was decoded before the queue went or answers null; none is left unanswered.
    for (size_t i = 0; i < results.size(); ++i) {
        // A wait of zero only asks, so an unanswered future fails here instead of hanging in get.
        ASSERT_EQ(results[i].wait_for(std::chrono::seconds(0)), std::future_status::ready) << i;
        const auto picture = results[i].get();
        if (picture != nullptr) {
            EXPECT_EQ(picture->Width(), static_cast<int>(i) + 1);
        }
    }
}

} // namespace
