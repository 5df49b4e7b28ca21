#include "harness/headless_game.h"
#include "platform/input/input.h"
#include "platform/ui/box_collider.h"
#include "platform/ui/button.h"
#include "platform/ui/event_listener.h"
#include "platform/ui/key_navigator.h"
#include "platform/ui/panel.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/sprite.h"
#include "platform/ui/ui_root.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::Key;
using platform::SceneObject;

class KeyNavigatorTest : public testing::Test {
protected:
    void SetUp() override {
        game.Start();
        root = game.Engine().Scenes().CreateObject("UI Root");
        root->AddComponent<platform::UiRoot>();
        SceneObject* navigatorGo = root->CreateChild("Navigator");
        navigator = navigatorGo->AddComponent<platform::KeyNavigator>();
        navigator->active = [this] { return open; };
        SceneObject* markGo = navigatorGo->CreateChild("Mark");
        markGo->SetActive(false);
        markGo->AddComponent<platform::Panel>()->SetDepth(100);
        navigator->mark = markGo->AddComponent<platform::Sprite>();
        dialog = root->CreateChild("Dialog");
        dialog->AddComponent<platform::Panel>()->SetDepth(10);
    }

    // A button of w x h at (x, y) in UI units that records its taps.
    SceneObject* AddButton(SceneObject* parent, const std::string& name, float x, float y, float w = 200,
                           float h = 80) {
        SceneObject* object = parent->CreateChild(name);
        object->SetLocalPosition({x, y});
        object->AddComponent<platform::Sprite>()->SetSize(w, h);
        object->AddComponent<platform::Button>()->AddOnClick([this, name] { pressed.push_back(name); });
        return object;
    }

    std::string FocusName() {
        SceneObject* focused = navigator->Focused();
        return focused != nullptr ? focused->Name() : "";
    }

    // Presses the keys one frame each and names the focus after each.
    std::vector<std::string> Walk(const std::vector<Key>& keys) {
        std::vector<std::string> names;
        for (const Key key : keys) {
            game.PressKey(key);
            names.push_back(FocusName());
        }
        return names;
    }

    harness::HeadlessGame game;
    SceneObject* root = nullptr;
    SceneObject* dialog = nullptr;
    platform::KeyNavigator* navigator = nullptr;
    bool open = true;
    std::vector<std::string> pressed;
};

TEST_F(KeyNavigatorTest, ArrowsWalkAListARowAndAGridAsTheyLook) {
    // A title button, a row of three, a two-by-two grid, then a wide bar, placed out of tree order.
    AddButton(dialog, "right", 220, 200);
    AddButton(dialog, "title", 0, 400);
    AddButton(dialog, "left", -220, 200);
    AddButton(dialog, "middle", 0, 200);
    AddButton(dialog, "gridB", 110, 0);
    AddButton(dialog, "gridA", -110, 0);
    AddButton(dialog, "gridC", -110, -100);
    AddButton(dialog, "gridD", 110, -100);
    AddButton(dialog, "wide", 0, -250, 600, 80);
    game.Step();
    const std::vector<std::string> order{"title", "left",  "middle", "right", "gridA",
                                         "gridB", "gridC", "gridD",  "wide"};
    ASSERT_EQ(navigator->Candidates().size(), order.size());
    for (size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(navigator->Candidates()[i]->Name(), order[i]) << "reading order, place " << i;
    }

    struct Case {
        std::vector<Key> keys;
        std::vector<std::string> focus;
    };
    // Each case starts from a fresh focus on the first in reading order (the first key only shows it).
    const std::vector<Case> cases{
        {{Key::tab, Key::tab, Key::tab, Key::backTab}, {"title", "left", "middle", "left"}},
        {{Key::down, Key::down, Key::right, Key::right, Key::right}, {"title", "middle", "right", "gridA", "gridB"}},
        {{Key::down, Key::down, Key::down, Key::down, Key::up}, {"title", "middle", "gridA", "gridC", "gridA"}},
        // Left past the row's start goes back in reading order.
        {{Key::down, Key::left, Key::left, Key::left}, {"title", "wide", "gridD", "gridC"}},
        // A wide bar lies straight below every cell above it.
        {{Key::down, Key::right, Key::down, Key::down, Key::down}, {"title", "left", "gridA", "gridC", "wide"}},
        // Past the last in reading order the walk starts again at the first.
        {{Key::down, Key::backTab, Key::tab}, {"title", "wide", "title"}},
    };
    for (const Case& c : cases) {
        open = false;
        game.Step();
        open = true;
        EXPECT_EQ(Walk(c.keys), c.focus);
    }
}

TEST_F(KeyNavigatorTest, EnterPressesTheFocusAndTheMarkFramesIt) {
    AddButton(dialog, "yes", -150, 0);
    AddButton(dialog, "no", 150, 0);
    game.Step();
    EXPECT_FALSE(navigator->mark->Object()->ActiveSelf()) << "no mark before a key";
    game.PressKey(Key::right);
    EXPECT_EQ(FocusName(), "yes") << "the first key shows the focus without moving it";
    EXPECT_TRUE(pressed.empty());
    game.PressKey(Key::right);
    game.PressKey(Key::enter);
    game.PressKey(Key::space);
    EXPECT_EQ(pressed, (std::vector<std::string>{"no", "no"}));
    SceneObject* mark = navigator->mark->Object();
    ASSERT_TRUE(mark->ActiveSelf());
    EXPECT_FLOAT_EQ(mark->LocalPosition().x, 150);
    EXPECT_FLOAT_EQ(navigator->mark->Width(), 200 + 2 * navigator->markMargin);

    // A pointer press puts the keyboard aside; the next key brings the focus back where it starts.
    const platform::Vec3 at = root->GetComponent<platform::UiRoot>()->UiToScreen({0, -500});
    game.Tap(at.x, at.y);
    EXPECT_FALSE(mark->ActiveSelf());
    EXPECT_EQ(navigator->Focused(), nullptr);
}

TEST_F(KeyNavigatorTest, OnlyWhatATapReachesOnTheTopScreenIsWalked) {
    AddButton(root, "underneath", 0, 300);
    SceneObject* disabled = AddButton(dialog, "disabled", 0, 200);
    disabled->GetComponent<platform::Button>()->SetIsEnabled(false);
    AddButton(dialog, "ok", 0, 0);
    // A dimmer over everything below the dialog, closing it when tapped: not a thing to focus.
    SceneObject* dimmer = dialog->CreateChild("dimmer");
    dimmer->AddComponent<platform::Sprite>()->SetSize(2000, 3000);
    dimmer->AddComponent<platform::BoxCollider>();
    platform::EventListener::Get(dimmer)->onClick = [this] { pressed.push_back("dimmer"); };
    dimmer->GetComponent<platform::Sprite>()->SetDepth(-1);
    // A button of the dialog clipped away by its own panel.
    SceneObject* clip = dialog->CreateChild("clip");
    clip->AddComponent<platform::Panel>()->SetClipping({-50, -50, 100, 100});
    AddButton(clip, "clipped", 0, -400);
    game.Step();
    const std::vector<SceneObject*> candidates = navigator->Candidates();
    ASSERT_EQ(candidates.size(), 1u);
    EXPECT_EQ(candidates[0]->Name(), "ok");
    game.PressKey(Key::enter);
    game.PressKey(Key::enter);
    EXPECT_EQ(pressed, std::vector<std::string>{"ok"});
}

TEST_F(KeyNavigatorTest, KeysStayWithTheTableWhileNoScreenCoversIt) {
    AddButton(dialog, "ok", 0, 0);
    open = false;
    game.Step();
    bool sawEnter = false;
    // A reader after the navigator in the same frame.
    SceneObject* reader = root->CreateChild("Reader");
    struct Reader : platform::Component {
        bool* saw = nullptr;
        void Update() override { *saw = *saw || platform::Engine::Current().GetInput().GetKeyDown(Key::enter); }
    };
    reader->AddComponent<Reader>()->saw = &sawEnter;
    game.PressKey(Key::enter);
    EXPECT_TRUE(sawEnter) << "the table reads the key";
    EXPECT_EQ(navigator->Focused(), nullptr);
    EXPECT_TRUE(pressed.empty());
    open = true;
    sawEnter = false;
    game.PressKey(Key::enter);
    game.PressKey(Key::enter);
    EXPECT_FALSE(sawEnter) << "a key the screen answered is not read again below it";
    EXPECT_EQ(pressed, std::vector<std::string>{"ok"});
}

TEST_F(KeyNavigatorTest, AFocusedItemOfAScrollViewIsScrolledIntoView) {
    SceneObject* viewGo = dialog->CreateChild("view");
    viewGo->AddComponent<platform::Panel>()->SetClipping({-150, -200, 300, 400});
    auto* view = viewGo->AddComponent<platform::ScrollView>();
    SceneObject* content = viewGo->CreateChild("content");
    for (int i = 0; i < 10; ++i) {
        AddButton(content, "item" + std::to_string(i), 0, 150 - 100.0f * static_cast<float>(i), 200, 80);
    }
    view->SetContent(content);
    game.Step(2);
    EXPECT_EQ(navigator->Candidates().size(), 10u) << "items out of view count while the view is reachable";
    game.PressKey(Key::backTab);
    game.PressKey(Key::backTab);
    ASSERT_EQ(FocusName(), "item9");
    // The last item's bottom edge sits on the view's bottom edge.
    const SceneObject* last = content->Child(9);
    EXPECT_NEAR(viewGo->InverseTransformPoint(last->WorldPosition()).y - 40, -200, 0.01);
    game.PressKey(Key::enter);
    EXPECT_EQ(pressed, std::vector<std::string>{"item9"});
}

} // namespace
