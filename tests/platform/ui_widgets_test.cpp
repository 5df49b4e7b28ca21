/*
 * Runs the UI widgets inside a headless game and checks how they react to taps, drags and layout
 * requests. The base fixture builds a UI root and helpers that put sprites and buttons below it.
 * TapAt and DragAt turn UI units into screen points, and button callbacks append to the shared
 * list heard, which the tests compare. The scroll view fixture adds a clipped column of buttons on
 * top. Expected positions follow from the sizes set here, with a sprite centred on its origin
 * unless its pivot is changed.
 */
#include "harness/headless_game.h"
#include "platform/ui/box_collider.h"
#include "platform/ui/button.h"
#include "platform/ui/event_listener.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/panel.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/sprite.h"
#include "platform/ui/table_layout.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_root.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using platform::Color;
using platform::SceneObject;
using platform::Vec3;

class UiWidgetsTest : public testing::Test {
protected:
    void SetUp() override {
        game.Start();
        root = game.Engine().Scenes().CreateObject("UI Root");
        uiRoot = root->AddComponent<platform::UiRoot>();
    }

    // A sprite of w x h at (x, y) in UI units below parent (the root by default).
    SceneObject* Box(const std::string& name, float x, float y, float w, float h,
                     SceneObject* parent = nullptr) {
        SceneObject* object = (parent ? parent : root)->CreateChild(name);
        object->SetLocalPosition({x, y});
        object->AddComponent<platform::Sprite>()->SetSize(w, h);
        return object;
    }

    // A button that records its clicks by name.
    platform::Button* MakeButton(const std::string& name, float x, float y, SceneObject* parent = nullptr) {
        // The sprite gives the button its 100 x 60 area, so it covers 50 units either side of x
        // and 30 above and below y.
        auto* button = Box(name, x, y, 100, 60, parent)->AddComponent<platform::Button>();
        // The name is captured by copy because the callback runs long after this call has
        // returned.
        button->AddOnClick([this, name] { heard.push_back(name); });
        return button;
    }

    void TapAt(float x, float y) {
        const Vec3 p = uiRoot->UiToScreen({x, y});
        game.Tap(p.x, p.y);
    }

    void DragAt(float x1, float y1, float x2, float y2) {
        const Vec3 from = uiRoot->UiToScreen({x1, y1});
        const Vec3 to = uiRoot->UiToScreen({x2, y2});
        game.Drag(from.x, from.y, to.x, to.y);
    }

    harness::HeadlessGame game;
    SceneObject* root = nullptr;
    platform::UiRoot* uiRoot = nullptr;
    std::vector<std::string> heard;
};

TEST_F(UiWidgetsTest, ButtonClicksUnlessDisabledAndShowsItsState) {
    platform::Button* button = MakeButton("ok", 0, 0);
    button->AddOnClick([this] { heard.push_back("second"); });
    auto* sprite = button->GetComponent<platform::Sprite>();
    sprite->SetSpriteName("Btn_Normal");
    button->SetTarget(sprite);
    button->disabledSprite = "Btn_Off";

    TapAt(10, 10);
    // Both listeners run for one tap, in the order they were added.
    EXPECT_EQ(heard, (std::vector<std::string>{"ok", "second"}));

    button->SetIsEnabled(false);
    // The sprite and colour change inside SetIsEnabled itself; no frame is run before these
    // checks.
    EXPECT_EQ(sprite->SpriteName(), "Btn_Off");
    EXPECT_LT(sprite->GetColor().r, 1);
    TapAt(10, 10);
    EXPECT_EQ(heard.size(), 2u) << "a disabled button ignores taps";

    button->SetIsEnabled(true);
    EXPECT_EQ(sprite->SpriteName(), "Btn_Normal");
    EXPECT_EQ(sprite->GetColor(), (Color{1, 1, 1, 1}));
    // A press is sent as separate down and up samples with a frame after each, so the state in
    // between can be observed.
    const Vec3 p = uiRoot->UiToScreen({0, 0});
    game.Engine().GetInput().InjectPointer({platform::PointerSample::Type::down, 0, p.x, p.y});
    game.Step();
    EXPECT_TRUE(button->IsPressed());
    EXPECT_LT(sprite->GetColor().r, 1) << "darkened while pressed";
    game.Engine().GetInput().InjectPointer({platform::PointerSample::Type::up, 0, p.x, p.y});
    game.Step();
    EXPECT_FALSE(button->IsPressed());
    EXPECT_EQ(sprite->GetColor(), (Color{1, 1, 1, 1}));
    // Two listeners ran for the first tap and two for this press; the tap while disabled added
    // nothing.
    EXPECT_EQ(heard.size(), 4u);
}

TEST_F(UiWidgetsTest, TogglesOfAGroupExcludeEachOther) {
    std::vector<platform::Toggle*> toggles;
    std::vector<std::string> changes;
    // Three toggles share group 1, one is alone in group 2, and group 0 means no group.
    const int groups[] = {1, 1, 1, 2, 0};
    for (int i = 0; i < 5; ++i) {
        // Centres lie at -300, -150, 0, 150 and 300, so neighbours 100 wide leave a gap of 50 and
        // a tap hits one toggle.
        SceneObject* object = Box("t" + std::to_string(i), -300 + 150.0f * i, 0, 100, 100);
        auto* toggle = object->AddComponent<platform::Toggle>();
        toggle->group = groups[i];
        toggle->SetCheckmark(Box("check", 0, 0, 50, 50, object));
        toggle->AddOnChange(
            [&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(toggle);
    }
    // The second argument false suppresses the change callbacks, which is why changes is still
    // empty below.
    toggles[0]->Set(true, false);
    toggles[3]->Set(true, false);
    const auto values = [&] {
        std::string out;
        for (auto* toggle : toggles) {
            out += toggle->Value() ? '1' : '0';
        }
        return out;
    };
    EXPECT_EQ(values(), "10010");
    EXPECT_TRUE(changes.empty());

    TapAt(-150, 0); // group 1's second
    EXPECT_EQ(values(), "01010");
    // The toggle that loses its place reports before the one that takes it; toggle 3 is in another
    // group and stays silent.
    EXPECT_EQ(changes, (std::vector<std::string>{"0-", "1+"}));
    EXPECT_FALSE(toggles[0]->Checkmark()->ActiveSelf());
    EXPECT_TRUE(toggles[1]->Checkmark()->ActiveSelf());

    TapAt(-150, 0); // the one on stays on
    TapAt(300, 0);  // the loose one flips
    EXPECT_EQ(values(), "01011");
    TapAt(300, 0);
    EXPECT_EQ(values(), "01010");
    // Setting by code clears the rest of the group just as a tap does: 01010 becomes 00110.
    toggles[2]->Set(true);
    EXPECT_EQ(values(), "00110");
}

TEST_F(UiWidgetsTest, GridPlacesChildrenByNameInCells) {
    using Arrangement = platform::GridLayout::Arrangement;
    const struct {
        Arrangement arrangement;
        // Zero puts no limit on a line, so the second case lays everything out in a single row.
        int maxPerLine;
        // When true, an inactive child takes no cell and later ones close up: with two a line "03"
        // gets the third cell at (0, -50). When false "02" holds that cell and "03" moves on to
        // (100, -50).
        bool hideInactive;
        std::vector<Vec3> positions; // of "00" to "04"; "02" is inactive
    } cases[] = {
        {Arrangement::horizontal, 2, true, {{0, 0}, {100, 0}, {}, {0, -50}, {100, -50}}},
        {Arrangement::horizontal, 0, true, {{0, 0}, {100, 0}, {}, {200, 0}, {300, 0}}},
        {Arrangement::vertical, 2, true, {{0, 0}, {0, -50}, {}, {100, 0}, {100, -50}}},
        {Arrangement::horizontal, 2, false, {{0, 0}, {100, 0}, {0, -50}, {100, -50}, {0, -100}}},
    };
    for (const auto& c : cases) {
        SceneObject* grid = root->CreateChild("grid");
        // The creation order is scrambled so that only sorting by name can give the expected
        // cells.
        for (const char* name : {"03", "00", "04", "02", "01"}) {
            // No cell lies at (7, 7), so a child the layout failed to move is noticed.
            grid->CreateChild(name)->SetLocalPosition({7, 7});
        }
        grid->Find("02")->SetActive(false);
        auto* layout = grid->AddComponent<platform::GridLayout>();
        layout->cellWidth = 100;
        layout->cellHeight = 50;
        layout->arrangement = c.arrangement;
        layout->maxPerLine = c.maxPerLine;
        layout->hideInactive = c.hideInactive;
        // Asks for the layout through the flag, which is acted on during the next frame, instead
        // of calling Reposition().
        layout->repositionNow = true;
        game.Step();
        for (int i = 0; i < 5; ++i) {
            // The skipped child has only an empty placeholder in the table, so its position is not
            // checked.
            if (i == 2 && c.hideInactive) {
                continue;
            }
            EXPECT_EQ(grid->Find("0" + std::to_string(i))->LocalPosition(),
                      c.positions[static_cast<size_t>(i)])
                << "child " << i << " with " << c.maxPerLine << " a line";
        }
        game.Engine().Scenes().Destroy(grid);
        game.Step();
    }
}

TEST_F(UiWidgetsTest, TableSizesColumnsAndRowsToTheirChildren) {
    SceneObject* table = root->CreateChild("table");
    const float sizes[4][2] = {{100, 40}, {60, 80}, {120, 20}, {50, 30}};
    // Children are created from "03" down to "00", each with the size listed under its own number,
    // so cells must follow names and not creation order.
    for (int i = 0; i < 4; ++i) {
        Box("0" + std::to_string(3 - i), 0, 0, sizes[3 - i][0], sizes[3 - i][1], table);
    }
    // A pivot at the bottom left is placed by its rectangle, not its origin.
    table->Find("03")->GetComponent<platform::Sprite>()->SetPivot(0, 0);
    auto* layout = table->AddComponent<platform::TableLayout>();
    layout->columns = 2;
    layout->paddingX = 5;
    layout->paddingY = 10;
    layout->Reposition();
    // Columns 120 and 60 wide, rows 80 and 30 tall, plus padding; each child's top left at its cell's.
    const Vec3 expected[4] = {
        {5 + 50, -10 - 20}, {130 + 5 + 30, -10 - 40}, {5 + 60, -100 - 10 - 10}, {135, -140}};
    // Column 0 takes 120 plus 5 on both sides, so column 1 starts at 130; row 0 takes 80 plus 10
    // on both sides, so row 1 starts at -100. Child 3, with its origin at the bottom left, lands
    // at x 130 + 5 and y -100 - 10 - 30.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(table->Find("0" + std::to_string(i))->LocalPosition(), expected[i]) << i;
    }
}

// Ten buttons 60 tall at a pitch of 100 make a list 9 * 100 + 60 = 960 high behind a view of 300,
// which leaves 660 units to scroll.
class ScrollViewTest : public UiWidgetsTest {
protected:
    void SetUp() override {
        UiWidgetsTest::SetUp();
        SceneObject* view = root->CreateChild("view");
        auto* panel = view->AddComponent<platform::Panel>();
        panel->SetDepth(1);
        panel->SetClipping({-150, -150, 300, 300});
        scroll = view->AddComponent<platform::ScrollView>();
        content = view->CreateChild("content");
        for (int i = 0; i < 10; ++i) {
            buttons.push_back(MakeButton("0" + std::to_string(i), 0, 0, content));
        }
        auto* grid = content->AddComponent<platform::GridLayout>();
        grid->cellHeight = 100;
        grid->maxPerLine = 1;
        // The grid must place the buttons before the scroll view is reset; until then they all sit
        // at the same spot and the content has no real height.
        grid->Reposition();
        scroll->ResetPosition();
    }

    // Grows as the list scrolls towards later items: 120 at the start, 780 at the end.
    float Top() { return content->LocalPosition().y; }

    platform::ScrollView* scroll = nullptr;
    SceneObject* content = nullptr;
    std::vector<platform::Button*> buttons;
};

TEST_F(ScrollViewTest, StartsAtTheTopAndDragsFromAButton) {
    EXPECT_FLOAT_EQ(Top(), 150 - 30) << "the first item's top at the view's top";
    TapAt(0, 120);
    EXPECT_EQ(heard, std::vector<std::string>{"00"});

    DragAt(0, 120, 0, 320);
    EXPECT_EQ(heard.size(), 1u) << "a drag is not a tap";
    EXPECT_FALSE(buttons[0]->IsPressed());
    const float afterDrag = Top();
    // The pointer moved 200; the tolerance leaves room for content that does not follow it
    // exactly.
    EXPECT_NEAR(afterDrag, 120 + 200, 40);
    game.StepSeconds(1);
    EXPECT_GT(Top(), afterDrag) << "momentum carries it on";
    const float resting = Top();
    // Counted only after the momentum has had a second to die down, so a further drawn frame would
    // mean the view never settles.
    const auto drawn = game.Engine().DrawnFrames();
    game.StepSeconds(1);
    EXPECT_FLOAT_EQ(Top(), resting);
    EXPECT_EQ(game.Engine().DrawnFrames(), drawn) << "a resting view draws nothing";

    scroll->SetDragAmount(1);
    EXPECT_FLOAT_EQ(Top(), 120 + 660) << "the last item's bottom at the view's bottom";
    EXPECT_FLOAT_EQ(scroll->DragAmount(), 1);
}

TEST_F(ScrollViewTest, DragsBetweenItemsToo) {
    game.Step();
    // At x 120 the pointer is beyond the buttons' right edge at 50, so the drag starts on the view
    // itself.
    DragAt(120, 0, 120, 100);
    EXPECT_GT(Top(), 120 + 50);
    EXPECT_TRUE(heard.empty());
}

TEST_F(ScrollViewTest, SpringsBackWhenPulledPastAnEnd) {
    // The list is already at its start, so this pulls it past the end. Following the pointer fully
    // would give 120 - 200 = -80; resistance must keep it above that.
    DragAt(0, 0, 0, -200);
    EXPECT_LT(Top(), 120 - 50);
    EXPECT_GT(Top(), 120 - 200) << "pulling past the end meets resistance";
    game.StepSeconds(2);
    EXPECT_FLOAT_EQ(Top(), 120);
}

TEST_F(ScrollViewTest, ClipsDrawingAndTapsToTheView) {
    // Item 3 lies just below the view (UI y -210 to -150).
    TapAt(0, -180);
    EXPECT_TRUE(heard.empty()) << "outside the clip nothing is hit";
    const auto& list = game.Engine().BuildDrawList();
    ASSERT_EQ(list.items.size(), 3u) << "items 0 to 2 touch the view, the rest are left out";
    for (const auto& item : list.items) {
        EXPECT_TRUE(item.clipped);
        // Screen y runs downwards with UI zero at 640, so the view's top edge at UI 150 becomes
        // 490.
        EXPECT_FLOAT_EQ(item.clip.y, 640 - 150);
        EXPECT_FLOAT_EQ(item.clip.h, 300);
    }

    // On a black background the red channel alone tells whether a button was drawn at a pixel.
    game.Engine().Renderer().clearColor = {0, 0, 0, 1};
    for (auto* button : buttons) {
        button->GetComponent<platform::Sprite>()->SetColor({1, 0, 0, 1});
        // The button tints its sprite according to its state, so its normal colour has to match
        // the colour given to the sprite.
        button->SetNormalColor({1, 0, 0, 1});
    }
    scroll->MoveContent(30);
    const std::string path = game.DataPath() + "-clip.png";
    ASSERT_TRUE(game.Backend().SaveScreenshot(path, game.Engine().BuildDrawList()));
    std::ifstream in(path, std::ios::binary);
    // The empty braces stand for a default iterator, which marks the end of the stream, so the
    // whole file is read.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    std::filesystem::remove(path);
    const auto shot = game.Backend().DecodeImage(bytes, "shot");
    ASSERT_NE(shot, nullptr);
    // Pixels are stored row by row, 720 to a row and four bytes each, with red first.
    const auto red = [&](int x, int y) { return shot->Pixels()[(static_cast<size_t>(y) * 720 + x) * 4]; };
    // Moved up by 30, item 3 straddles the view's bottom edge: the part inside shows, the rest is cut.
    EXPECT_GT(red(360, 640 + 140), 150);
    EXPECT_EQ(red(360, 640 + 160), 0);
}

TEST_F(UiWidgetsTest, ProgressBarFillsFromTheLeftEdge) {
    SceneObject* bar = root->CreateChild("bar");
    Box("Background", 0, 0, 400, 40, bar);
    Box("Foreground", 10, 0, 380, 30, bar);
    auto* progress = bar->AddComponent<platform::ProgressBar>();
    auto* fill = bar->Find("Foreground")->GetComponent<platform::Sprite>();
    // No foreground was assigned; the bar finds the child by itself, so the children are created
    // before the component.
    ASSERT_EQ(progress->Foreground(), fill);
    // Values outside 0 to 1 are clamped. The last case follows a width of 0 and still gives 190,
    // so the full width of 380 must be remembered and not read from the current sprite.
    const float cases[][2] = {{0.25f, 95}, {1.5f, 380}, {-1, 0}, {0.5f, 190}};
    for (const auto& c : cases) {
        progress->SetValue(c[0]);
        EXPECT_FLOAT_EQ(fill->Width(), c[1]) << c[0];
        const auto rect = fill->LocalRect();
        EXPECT_FLOAT_EQ(fill->Object()->LocalPosition().x + rect.x, 10 - 190) << "the left edge stays";
    }
}

} // namespace
