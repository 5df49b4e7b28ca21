/*
 * Checks a hub that hands named messages to the listeners registered under that name, where a name
 * carries one argument signature at a time. The fixture supplies a fresh hub and collects error
 * log lines, so a test can check both who was called and whether the hub complained. The listeners
 * are lambdas that record into locals of the test, and the assertions then compare the order or
 * the sum of those calls. The later tests go on to change the hub from inside a running broadcast,
 * where removals take effect at once and additions wait for the next broadcast.
 */
#include "platform/messenger/message_hub.h"

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/log.h"

namespace platform {
namespace {

class MessageHubTest : public testing::Test {
protected:
    void SetUp() override {
        // SetSink() hands back the sink it replaces. TearDown() must reinstall it, because this
        // lambda captures the fixture and would otherwise write to a destroyed errors_.
        previousSink_ = Log::SetSink([this](Log::Level level, std::string_view text) {
            if (level == Log::Level::error) {
                errors_.emplace_back(text);
            }
        });
    }
    void TearDown() override { Log::SetSink(std::move(previousSink_)); }

    MessageHub hub_;
    std::vector<std::string> errors_;

private:
    Log::Sink previousSink_;
};

TEST_F(MessageHubTest, BroadcastsZeroOneAndTwoArgumentsToListenersInOrder) {
    std::vector<std::string> seen;
    hub_.AddListener("Rate", [&] { seen.push_back("rate first"); });
    hub_.AddListener("Rate", [&] { seen.push_back("rate second"); });
    hub_.AddListener<int>("Medal", [&](int count) { seen.push_back("medal " + std::to_string(count)); });
    hub_.AddListener<std::string, bool>("Crown", [&](const std::string& day, bool best) {
        seen.push_back("crown " + day + (best ? " best" : ""));
    });

    hub_.Broadcast("Rate");
    hub_.Broadcast("Medal", 7);
    hub_.Broadcast("Crown", std::string("2024-03-05"), true);
    // A name without listeners accepts whatever arguments come and is not an error: errors_ is
    // still empty at the end.
    hub_.Broadcast("Nobody listens", 1, 2);

    EXPECT_EQ(seen,
              (std::vector<std::string>{"rate first", "rate second", "medal 7", "crown 2024-03-05 best"}));
    EXPECT_TRUE(errors_.empty());
}

TEST_F(MessageHubTest, CleanupKeepsOnlyPermanentListenersAndClearRemovesAll) {
    int calls = 0;
    // The three listeners add 1, 10 and 100, so the total shows which of them ran. The trailing
    // true marks this one as permanent.
    hub_.AddListener(
        "Table", [&] { calls += 1; }, true);
    hub_.AddListener("Table", [&] { calls += 10; });
    hub_.AddListener<int>("Medal", [&](int) { calls += 100; });

    hub_.Cleanup();
    EXPECT_EQ(hub_.ListenerCount("Table"), 1u);
    EXPECT_EQ(hub_.ListenerCount("Medal"), 0u);
    hub_.Broadcast("Table");
    hub_.Broadcast("Medal", 1);
    // Only the permanent listener is left after the clean-up, so the total is 1 rather than 111.
    EXPECT_EQ(calls, 1);

    // Unlike Cleanup(), this drops permanent listeners too, so the next broadcast leaves the total
    // at 1.
    hub_.Clear();
    hub_.Broadcast("Table");
    EXPECT_EQ(hub_.ListenerCount("Table"), 0u);
    EXPECT_EQ(calls, 1);
}

TEST_F(MessageHubTest, RemovesListenersByIdWithOrWithoutName) {
    int calls = 0;
    const auto first = hub_.AddListener("Rate", [&] { calls += 1; });
    const auto second = hub_.AddListener("Rate", [&] { calls += 10; });
    hub_.RemoveListener("Rate", first);
    hub_.RemoveListener(second + 1000);    // unknown ids are harmless
    hub_.RemoveListener("Invite", second); // so is the wrong name
    hub_.Broadcast("Rate");
    // The first listener is gone and the two harmless removals left the second in place, so one
    // broadcast adds exactly 10.
    EXPECT_EQ(calls, 10);

    hub_.RemoveListener(second);
    EXPECT_EQ(hub_.ListenerCount("Rate"), 0u);

    // Once nobody listens, the name may carry another signature.
    EXPECT_NE(hub_.AddListener<int>("Rate", [&](int value) { calls = value; }), 0u);
    hub_.Broadcast("Rate", 3);
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(errors_.empty());
}

TEST_F(MessageHubTest, MismatchedSignaturesAreLoggedAndIgnored) {
    int received = 0;
    hub_.AddListener<int>("Medal", [&](int value) { received = value; });

    // An id of 0 means the registration was refused. The int listener came first and fixed the
    // signature of "Medal".
    EXPECT_EQ(hub_.AddListener("Medal", [&] { received = -1; }), 0u);
    // Types must match exactly: long is refused for an int message although the values would
    // convert.
    EXPECT_EQ(hub_.AddListener<long>("Medal", [&](long) { received = -2; }), 0u);
    EXPECT_EQ((hub_.AddListener<int, int>("Medal", [&](int, int) { received = -3; })), 0u);
    EXPECT_EQ(hub_.ListenerCount("Medal"), 1u);
    EXPECT_EQ(errors_.size(), 3u);

    // Cleared so that the counts below cover broadcasts alone: four mismatches here, then the
    // string literal as the fifth.
    errors_.clear();
    hub_.Broadcast("Medal");
    hub_.Broadcast("Medal", 5L);
    hub_.Broadcast("Medal", 5.0);
    hub_.Broadcast("Medal", 5, 6);
    EXPECT_EQ(received, 0);
    EXPECT_EQ(errors_.size(), 4u);

    hub_.AddListener<std::string>("Name", [&](const std::string&) { received = 1; });
    // The argument type is taken from the call, which is why the first test wraps its text in
    // std::string.
    hub_.Broadcast("Name", "a literal is not a std::string");
    EXPECT_EQ(received, 0);
    EXPECT_EQ(errors_.size(), 5u);
}

TEST_F(MessageHubTest, ListenersMayChangeTheHubDuringABroadcast) {
    std::vector<std::string> seen;
    MessageHub::ListenerId self = 0;
    MessageHub::ListenerId victim = 0;
    // The lambda reads self by reference at broadcast time. A copy would still hold 0, because the
    // id is assigned after AddListener() returns.
    self = hub_.AddListener("Tick", [&] {
        seen.push_back("self");
        hub_.RemoveListener(self);
    });
    hub_.AddListener("Tick", [&] {
        seen.push_back("adder");
        hub_.AddListener("Tick", [&] { seen.push_back("added"); });
        hub_.RemoveListener("Tick", victim);
    });
    victim = hub_.AddListener("Tick", [&] { seen.push_back("victim"); });

    hub_.Broadcast("Tick");
    // The victim is removed before its turn and is skipped, while the listener added in this round
    // is not yet called. That leaves "adder" and "added", hence the count of 2.
    EXPECT_EQ(seen, (std::vector<std::string>{"self", "adder"}));
    EXPECT_EQ(hub_.ListenerCount("Tick"), 2u);

    seen.clear();
    // "adder" registers another listener in this round too, so "added" shows up once and not
    // twice.
    hub_.Broadcast("Tick");
    EXPECT_EQ(seen, (std::vector<std::string>{"adder", "added"}));
}

TEST_F(MessageHubTest, CleanupAndNestedBroadcastsDuringABroadcast) {
    std::vector<std::string> seen;
    hub_.AddListener<int>("Depth", [&](int depth) {
        seen.push_back("outer " + std::to_string(depth));
        // Without this check each call would broadcast again and the recursion would not end.
        if (depth == 0) {
            hub_.Broadcast("Depth", 1);
        }
    });
    hub_.AddListener<int>("Depth", [&](int depth) {
        seen.push_back("cleaner " + std::to_string(depth));
        hub_.Cleanup();
    });
    hub_.AddListener<int>(
        "Depth", [&](int depth) { seen.push_back("permanent " + std::to_string(depth)); }, true);
    hub_.AddListener<int>("Depth", [&](int depth) { seen.push_back("late " + std::to_string(depth)); });

    // The call at depth 0 starts a nested broadcast in which the cleaner removes every listener
    // but the permanent one, including the outer one whose call is still running. Back at depth 0,
    // "cleaner" and "late" are gone and only "permanent 0" follows.
    hub_.Broadcast("Depth", 0);
    // The inner clean-up also stops the outer broadcast from reaching the listeners it removed.
    EXPECT_EQ(seen,
              (std::vector<std::string>{"outer 0", "outer 1", "cleaner 1", "permanent 1", "permanent 0"}));
    EXPECT_EQ(hub_.ListenerCount("Depth"), 1u);
}

} // namespace
} // namespace platform
