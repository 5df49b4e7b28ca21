/*
 * Injects pointer samples and keys into an Input and checks the gestures that BeginFrame makes of
 * them. Samples gathered since the last frame are turned into gestures in order, and a held
 * pointer carries over to the next frame while gestures and key presses do not.
 */
#include "platform/input/input.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::Gesture;
using platform::Input;
using platform::PointerSample;
using Type = Gesture::Type;

std::vector<Type> Types(const Input& input) {
    std::vector<Type> out;
    for (const Gesture& g : input.Gestures()) {
        out.push_back(g.type);
    }
    return out;
}

TEST(InputTest, SmallMovementStaysATap) {
    Input input;
    input.InjectPointer({PointerSample::Type::down, 0, 100, 100});
    input.BeginFrame();
    EXPECT_EQ(Types(input), (std::vector<Type>{Type::press}));
    EXPECT_TRUE(input.PointerHeld());
    input.InjectPointer({PointerSample::Type::move, 0, 105, 104});
    input.InjectPointer({PointerSample::Type::up, 0, 105, 104});
    input.BeginFrame();
    // The pointer moved about 6.4 units in all, which is too little for a drag. The tap is
    // reported before the release.
    EXPECT_EQ(Types(input), (std::vector<Type>{Type::tap, Type::release}));
    input.BeginFrame();
    EXPECT_TRUE(input.Gestures().empty()) << "gestures last one frame";
}

TEST(InputTest, MovementPastTheThresholdBecomesADrag) {
    Input input;
    input.InjectPointer({PointerSample::Type::down, 0, 100, 100});
    input.InjectPointer({PointerSample::Type::move, 0, 120, 100});
    input.InjectPointer({PointerSample::Type::move, 0, 130, 90});
    input.InjectPointer({PointerSample::Type::up, 0, 140, 90});
    input.BeginFrame();
    // Two moves and the lift give three drags, because the lift at 140 is itself 10 past the last
    // move.
    EXPECT_EQ(Types(input), (std::vector<Type>{Type::press, Type::dragStart, Type::drag, Type::drag,
                                               Type::drag, Type::dragEnd, Type::release}));
    const auto& g = input.Gestures();
    EXPECT_FLOAT_EQ(g[1].x, 100) << "a drag starts where the press was";
    float dx = 0;
    float dy = 0;
    // Summed over every gesture, the deltas must equal the whole travel from (100, 100) to (140,
    // 90), so the distance covered before the threshold is not lost.
    for (const Gesture& d : g) {
        dx += d.dx;
        dy += d.dy;
    }
    EXPECT_FLOAT_EQ(dx, 40);
    EXPECT_FLOAT_EQ(dy, -10);
}

TEST(InputTest, SecondPointerIsIgnoredAndKeysLastOneFrame) {
    Input input;
    input.InjectPointer({PointerSample::Type::down, 1, 10, 10});
    input.InjectPointer({PointerSample::Type::down, 2, 300, 300});
    // Lifting the ignored pointer must not release the first one, which is still held at the end.
    input.InjectPointer({PointerSample::Type::up, 2, 300, 300});
    input.InjectKey(platform::Key::back);
    input.BeginFrame();
    EXPECT_EQ(Types(input), (std::vector<Type>{Type::press}));
    EXPECT_TRUE(input.GetKeyDown(platform::Key::back));
    input.BeginFrame();
    EXPECT_FALSE(input.GetKeyDown(platform::Key::back));
    EXPECT_TRUE(input.PointerHeld());
}

} // namespace
