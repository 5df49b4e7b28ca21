#include "platform/backend/sdl/sdl_backend.h"

#include "platform/input/input.h"
#include "platform/render/draw_list.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using platform::DeviceOrientation;
using platform::ScreenSize;
using platform::SdlBackend;

// The real window (under the test's X server): resizing and the place kept for the next run. Full screen is
// left out: on the shared test display it takes the focus from the other tests' windows.
class SdlWindowTest : public testing::Test {
protected:
    void SetUp() override {
        platform::SdlWindowOptions options;
        options.size = {600, 900};
        backend = std::make_unique<SdlBackend>(options);
        if (!backend->IsOpen()) {
            GTEST_SKIP() << "no display to open a window on";
        }
    }
    // Lets the window's events arrive.
    void Pump() {
        platform::Input input;
        for (int i = 0; i < 5; ++i) {
            backend->PollEvents(input);
        }
    }
    std::unique_ptr<SdlBackend> backend;
};

TEST_F(SdlWindowTest, AResizedWindowIsHeldTheWayItsShapeSays) {
    EXPECT_EQ(backend->GetDeviceOrientation(), DeviceOrientation::portrait);
    ASSERT_TRUE(backend->ResizeWindow({1000, 500}));
    Pump();
    EXPECT_EQ(backend->Size().width, 1000);
    EXPECT_EQ(backend->Size().height, 500);
    EXPECT_EQ(backend->GetDeviceOrientation(), DeviceOrientation::landscapeLeft);
    const auto placement = backend->Placement();
    ASSERT_TRUE(placement.has_value());
    EXPECT_EQ(placement->width, 1000);
    EXPECT_EQ(placement->height, 500);
    EXPECT_FALSE(placement->fullScreen);
}

TEST_F(SdlWindowTest, APlaceOnNoDisplayOpensOnTheFirstOne) {
    backend->ApplyPlacement({-60000, -60000, 640, 480, false});
    Pump();
    const auto placement = backend->Placement();
    ASSERT_TRUE(placement.has_value());
    EXPECT_EQ(placement->width, 640);
    EXPECT_EQ(placement->height, 480);
    EXPECT_GT(placement->x, -60000);
    EXPECT_GT(placement->y, -60000);
}

TEST_F(SdlWindowTest, SoundOpensOnceTheFirstFrameIsShown) {
    // Starting SDL's audio can take long; the first frame does not wait for it. SDL's dummy driver is a
    // real output that every machine has.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_FALSE(backend->HasAudio());
    backend->WaitForNextFrame(60, 0);
    backend->Present(platform::DrawList{});
    EXPECT_FALSE(backend->HasAudio());
    backend->WaitForNextFrame(60, 0);
    EXPECT_TRUE(backend->HasAudio());
}

} // namespace
