/*
 * Feeds made-up SDL events to a real window's backend and checks what comes out the other side.
 * The fixture opens a 360 x 640 window and drains its start-up events; a test then pushes events
 * with the static Push helpers and calls Poll, which runs PollEvents and begins a new input frame.
 * Gestures and key presses are read from input_ after that call, while background changes and quit
 * arrive in its return value. The event queue belongs to SDL and not to the fixture, so events
 * must be pushed before the Poll that is meant to see them.
 */
#include "platform/backend/sdl/sdl_backend.h"
#include "platform/input/input.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

// The window's event loop: SDL events pushed onto its queue come out of PollEvents as pointer samples, keys
// and background changes. Needs a display (make test provides one); without it the tests are skipped.
namespace {

using platform::Gesture;
using platform::Input;

constexpr int kWidth = 360;
constexpr int kHeight = 640;

class SdlBackendEventsTest : public testing::Test {
protected:
    void SetUp() override {
#if defined(__SANITIZE_ADDRESS__)
        // A window's X11 and GL libraries leave allocations at exit that the leak checker cannot put a name
        // to (so no suppression reaches them); the release run covers the event loop.
        GTEST_SKIP() << "no window under the address sanitizer";
#endif
        platform::SdlWindowOptions options;
        options.size = {kWidth, kHeight};
        options.resizable = false;
        // Created here and not in a constructor, because a skip above returns from SetUp before
        // any window is asked for; backend_ then stays null and gtest does not run the test body.
        backend_ = std::make_unique<platform::SdlBackend>(options);
        if (!backend_->IsOpen()) {
            GTEST_SKIP() << "no display to open a window on";
        }
        // What the window system sends as the window appears (shown, exposed, focus) is let through first.
        for (int i = 0; i < 5; ++i) {
            // The window system answers in its own time, so five short waits, about 50 ms in all,
            // give its events a chance to arrive and be polled away before the test pushes its
            // own.
            SDL_Delay(10);
            Poll();
        }
        // Converts window units to the backend's own size: if a 360 wide window reports 720, the
        // scale is 2 and a click at x = 100 is expected at 200.
        scale_ = static_cast<float>(backend_->Size().width) / kWidth;
    }

    // The order matters: PollEvents fills input_ first, and BeginFrame then turns that into the
    // frame the tests query. The next call starts another frame, so results must be read before
    // polling again.
    platform::Backend::Events Poll() {
        const platform::Backend::Events events = backend_->PollEvents(input_);
        input_.BeginFrame();
        return events;
    }

    // A nonzero which marks the source of the click; SDL_TOUCH_MOUSEID is the id SDL gives to
    // mouse events it makes up from touches.
    static void PushMouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
        SDL_Event event{};
        event.type = type;
        event.button.button = button;
        event.button.which = which;
        event.button.x = x;
        event.button.y = y;
        SDL_PushEvent(&event);
    }
    // Here state is the mask of buttons held during the move, not a press or release.
    static void PushMotion(int x, int y, Uint32 state) {
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.x = x;
        event.motion.y = y;
        event.motion.state = state;
        SDL_PushEvent(&event);
    }
    // SDL gives finger positions as shares of the window from 0 to 1, not as pixels. The finger id
    // is fixed so that a down and the up after it belong to the same finger.
    static void PushFinger(Uint32 type, SDL_TouchID touch, float x, float y) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.touchId = touch;
        event.tfinger.fingerId = 3;
        event.tfinger.x = x;
        event.tfinger.y = y;
        SDL_PushEvent(&event);
    }
    // No key-up is ever pushed, so the tests depend on the repeat flag, not on a release, to tell
    // a new press from a held key.
    static void PushKey(SDL_Keycode key, Uint8 repeat) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = key;
        event.key.repeat = repeat;
        SDL_PushEvent(&event);
    }
    static void PushWindow(Uint8 what) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = what;
        SDL_PushEvent(&event);
    }

    std::unique_ptr<platform::SdlBackend> backend_;
    Input input_;
    float scale_ = 1;
};

TEST_F(SdlBackendEventsTest, TheLeftButtonAndFingersBecomePointerGestures) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing, which works as
        // long as the Push helpers stay static.
        void (*push)();
        bool tap;   // a tap comes out
        float x, y; // where, in window units
    };
    const Case cases[] = {
        {"left click",
         [] {
             PushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 200);
             PushMouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 100, 200);
         },
         true, 100, 200},
        {"right click is ignored",
         [] {
             PushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 100, 200);
             PushMouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 100, 200);
         },
         false, 0, 0},
        {"a touch's mirrored mouse click is ignored",
         [] {
             PushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 200, SDL_TOUCH_MOUSEID);
             PushMouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 100, 200, SDL_TOUCH_MOUSEID);
         },
         false, 0, 0},
        {"finger tap, at its share of the window",
         [] {
             PushFinger(SDL_FINGERDOWN, 7, 0.5f, 0.25f);
             PushFinger(SDL_FINGERUP, 7, 0.5f, 0.25f);
         },
         true, kWidth * 0.5f, kHeight * 0.25f},
        {"the mouse's mirrored touch is ignored",
         [] {
             PushFinger(SDL_FINGERDOWN, SDL_MOUSE_TOUCHID, 0.5f, 0.5f);
             PushFinger(SDL_FINGERUP, SDL_MOUSE_TOUCHID, 0.5f, 0.5f);
         },
         false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.push();
        Poll();
        const std::vector<Gesture>& gestures = input_.Gestures();
        const auto tap = std::find_if(gestures.begin(), gestures.end(),
                                      [](const Gesture& g) { return g.type == Gesture::Type::tap; });
        // Has to be an ASSERT: it leaves the test before the lines below could dereference an end
        // iterator.
        ASSERT_EQ(tap != gestures.end(), c.tap);
        if (c.tap) {
            EXPECT_NEAR(tap->x, c.x * scale_, 1);
            EXPECT_NEAR(tap->y, c.y * scale_, 1);
        }
    }
}

TEST_F(SdlBackendEventsTest, MotionWithTheButtonHeldDragsAndWithoutItDoesNothing) {
    PushMotion(10, 10, 0);
    Poll();
    EXPECT_TRUE(input_.Gestures().empty()) << "hovering is no gesture";
    PushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 50, 50);
    // Press, a move of 40 units and release all go into one Poll, so the drag must start and end
    // within a single frame without also counting as a tap.
    PushMotion(90, 50, SDL_BUTTON_LMASK);
    PushMouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 90, 50);
    Poll();
    std::vector<Gesture::Type> types;
    for (const Gesture& g : input_.Gestures()) {
        types.push_back(g.type);
    }
    EXPECT_NE(std::find(types.begin(), types.end(), Gesture::Type::dragStart), types.end());
    EXPECT_NE(std::find(types.begin(), types.end(), Gesture::Type::dragEnd), types.end());
    EXPECT_EQ(std::find(types.begin(), types.end(), Gesture::Type::tap), types.end());
}

TEST_F(SdlBackendEventsTest, EscapeAndTheBackKeyAreBackOnceAndRepeatsAreNot) {
    PushKey(SDLK_ESCAPE, 0);
    Poll();
    EXPECT_TRUE(input_.GetKeyDown(platform::Key::back));
    PushKey(SDLK_ESCAPE, 1);
    Poll();
    EXPECT_FALSE(input_.GetKeyDown(platform::Key::back)) << "a held key repeats";
    PushKey(SDLK_AC_BACK, 0);
    Poll();
    EXPECT_TRUE(input_.GetKeyDown(platform::Key::back));
    PushKey(SDLK_a, 0);
    Poll();
    EXPECT_FALSE(input_.GetKeyDown(platform::Key::back));
}

TEST_F(SdlBackendEventsTest, FocusAndMinimisingReportBackgroundChangesOnceAndQuitEndsTheGame) {
    // From a known start: whatever the window system said of focus so far, the window now has it.
    PushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
    Poll();
    PushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_EQ(Poll().pauseChange, 1);
    PushWindow(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_EQ(Poll().pauseChange, 0) << "already in the background";
    PushWindow(SDL_WINDOWEVENT_RESTORED);
    EXPECT_EQ(Poll().pauseChange, -1);
    // Lost and regained within one frame is no change.
    PushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    PushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_EQ(Poll().pauseChange, 0);
    // Polling with nothing pushed shows that quit is not already set, so the check after SDL_QUIT
    // means something.
    EXPECT_FALSE(Poll().quit);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_TRUE(Poll().quit);
}

} // namespace
