/*
 * Drives the hint frame, the finish offer and the win screen through a TableHarness, which owns
 * the engine and runs the gestures. Start comes first, because the methods that go through the
 * controller or the scene need the table it builds. Nothing is cached here: the readers look at
 * the live scene on each call, so a result reflects the last frame stepped.
 */
#include "harness/hint_harness.h"

#include "core/utils.h"
#include "flow/game_control.h"
#include "flow/ui_auto_complete.h"
#include "flow/ui_hint.h"
#include "platform/input/pointer_driver.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/box_collider.h"
#include "platform/ui/button.h"
#include "platform/ui/sprite.h"
#include "table/card_base.h"
#include "ui/ui_game_win.h"

#include <gtest/gtest.h>

namespace harness {

void HintHarness::Start() {
    table_.Start();
    Control().ShowCards(true);
}

UIHint& HintHarness::Hint() {
    EXPECT_NE(Control().uiHint, nullptr);
    return *Control().uiHint;
}

UIAutoComplete& HintHarness::Offer() {
    EXPECT_NE(Control().uiAutoComplete, nullptr);
    return *Control().uiAutoComplete;
}

UIGameWin* HintHarness::WinScreen() {
    return table_.Game().Engine().Scenes().FindObjectOfType<UIGameWin>(true);
}

void HintHarness::Lay(const std::map<int, std::string>& piles) {
    Control().ShowCards(true);
    table_.Lay(piles);
}

platform::Vec3 HintHarness::FramePosition() {
    return Hint().Object()->LocalPosition();
}

float HintHarness::FrameWidth() {
    return Hint().uiHintSprite->Width();
}

float HintHarness::FrameHeight() {
    return Hint().uiHintSprite->Height();
}

int HintHarness::CardObjects() {
    int count = 0;
    platform::SceneObject* container = Control().uiCardsContainerGo;
    for (size_t i = 0; i < container->ChildCount(); ++i) {
        const platform::SceneObject* child = container->Child(i);
        // An object waiting to be destroyed can still be listed as a child, so it is left out of
        // the count.
        if (child->GetComponent<CardBase>() != nullptr && !child->IsDestroyPending()) {
            ++count;
        }
    }
    return count;
}

bool HintHarness::StepUntil(const std::function<bool()>& done, double seconds) {
    // The division is cut to a whole number and one is added, so even 0 seconds allows one frame.
    const auto frames = static_cast<int>(seconds / platform::HeadlessBackend::kFrameSeconds) + 1;
    for (int i = 0; i < frames; ++i) {
        if (done()) {
            return true;
        }
        table_.Game().Step();
    }
    // The loop tests before each step, so what the last frame brought about is looked at here.
    return done();
}

void HintHarness::TapConfirm() {
    platform::Button* button = Offer().uiConfirm;
    ASSERT_NE(button, nullptr);
    const auto* collider = button->Object()->GetComponent<platform::BoxCollider>();
    ASSERT_NE(collider, nullptr);
    table_.Play(table_.Driver().TapObject(collider));
}

void HintHarness::TapFelt() {
    table_.Play(platform::PointerDriver::Tap(table_.ScreenOf({0, -560, 0})));
}

int HintHarness::Now() {
    return Utils::GetUnixTime();
}

} // namespace harness
