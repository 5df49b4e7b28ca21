#include "scenes/table_bars.h"

#include "platform/scene/scene_manager.h"
#include "platform/scene/scene_object.h"
#include "platform/tween/animation.h"
#include "platform/tween/animation_clip.h"
#include "platform/tween/animation_library.h"
#include "platform/tween/tween_alpha.h"
#include "platform/tween/tween_position.h"
#include "platform/tween/tween_rotation.h"
#include "platform/ui/box_collider.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/sprite.h"
#include "platform/ui/ui_anchor.h"
#include "platform/ui/widget.h"
#include "scenes/screen_palette.h"
#include "scenes/ui_builder.h"
#include "ui/ui_bottom.h"
#include "ui/ui_game_tip_box.h"
#include "ui/ui_top.h"

#include <string>

namespace {
// Above the resting cards and their effects, below a dragged run and the hint; the game menu box above
// everything on the table.
constexpr int kBarDepth = 960;
constexpr int kBoxDepth = 1800;
// The design size's half height: the bars hug its edges.
constexpr float kHalfHeight = 640;
constexpr float kTopBarHeight = 72;
constexpr float kBottomBarHeight = 132;
// The menu bar's button slots: the outer two on each side, the centre shared.
constexpr float kSlotPitch = 144;
constexpr float kBarButtonWidth = 136;
constexpr float kBarButtonHeight = 124;
constexpr float kIconSize = 64;
constexpr float kGlowMargin = 40;
// The landscape layout: the score panel beside the table, the menu bar's button groups in the lower corners.
constexpr float kSidePanelX = 520;
constexpr float kSidePanelY = -22;
constexpr float kSidePanelWidth = 230;
constexpr float kSidePanelHeight = 196;
constexpr float kFigurePitch = 62;
constexpr float kCornerOuterX = 570;
constexpr float kCornerInnerX = 430;
constexpr float kCornerMiddleX = 500;
constexpr float kCornerLowY = -296;
constexpr float kCornerHighY = -166;
constexpr float kLandscapeSlide = 320;
// The cross-promotion button: its size, in portrait its place above the bar's left end, in landscape how
// far its picture sits below its slot.
constexpr float kDevAdSize = 80;
constexpr float kDevAdPortraitX = 300;
constexpr float kDevAdLift = 52;
constexpr float kDevAdLandscapeSize = 72;
constexpr float kDevAdLandscapeDrop = 24;
// The game menu box.
constexpr float kBoxWidth = 560;
constexpr float kBoxButtonWidth = 460;
constexpr float kBoxButtonHeight = 86;
constexpr float kBoxButtonPitch = 100;
constexpr float kHeaderHeight = 96;
constexpr float kOpenSeconds = 0.25f;
constexpr float kCloseSeconds = 0.2f;

const platform::Color kCaption{0.78f, 0.86f, 1.0f, 1};
using namespace screen_palette;

// One figure of the top bar: an icon, a caption and the value the bar keeps up to date.
platform::Label* AddFigure(platform::SceneObject* bar, const std::string& name, const std::string& caption,
                           const std::string& icon, float x) {
    platform::SceneObject* group = bar->CreateChild(name + "Group");
    group->SetLocalPosition({x, 0});
    UiBuilder::AddSprite(group->CreateChild("Icon"), icon, 40, 40, 2)->Object()->SetLocalPosition({-72, 0});
    platform::SceneObject* captionGo = group->CreateChild("Caption");
    captionGo->SetLocalPosition({12, 15});
    UiBuilder::AddCaption(captionGo, caption, 130, 26, 20, 2, false)->SetColor(kCaption);
    platform::SceneObject* valueGo = group->CreateChild(name);
    valueGo->SetLocalPosition({12, -12});
    return UiBuilder::AddLabel(valueGo, "0", 130, 34, 30, 2, true);
}

// The proven deal's number and grade (or the win signal), small and soft under the bar.
platform::Label* AddDealLabel(platform::SceneObject* bar, float y, float width) {
    platform::SceneObject* go = bar->CreateChild("uiDeal");
    go->SetLocalPosition({0, y});
    platform::Label* label = UiBuilder::AddLabel(go, "", width, 26, 20, 2, true);
    label->SetColor(platform::Color{1, 1, 1, 0.7f});
    return label;
}

// A menu bar button: an icon over its name, tappable over the whole slot.
platform::Button* AddBarButton(platform::SceneObject* bar, const std::string& name, const std::string& icon,
                               const std::string& caption) {
    platform::SceneObject* go = bar->CreateChild(name);
    auto* area = go->AddComponent<platform::Widget>();
    area->SetSize(kBarButtonWidth, kBarButtonHeight);
    area->SetDepth(3);
    platform::SceneObject* iconGo = go->CreateChild("Icon");
    iconGo->SetLocalPosition({0, 16});
    platform::Sprite* look = UiBuilder::AddSprite(iconGo, icon, kIconSize, kIconSize, 4);
    platform::SceneObject* labelGo = go->CreateChild("Label");
    labelGo->SetLocalPosition({0, -36});
    UiBuilder::AddCaption(labelGo, caption, kBarButtonWidth - 8, 30, 22, 4, true);
    auto* button = go->AddComponent<platform::Button>();
    button->SetTarget(look);
    button->pressedScale = 0.92f;
    return button;
}

// A badge on a bar button's icon corner, hidden until asked for.
platform::SceneObject* AddBadge(platform::Button* button) {
    platform::SceneObject* badge = button->Object()->CreateChild("Badge");
    badge->SetLocalPosition({28, 44});
    UiBuilder::AddSprite(badge, "UI-Badge", 26, 26, 6);
    badge->SetActive(false);
    return badge;
}

// A wide button of the game menu box: a sliced face, an icon on its left and its name.
platform::Button* AddBoxButton(platform::SceneObject* box, const std::string& name, const std::string& face,
                               const std::string& icon, const std::string& caption, float y) {
    platform::SceneObject* go = box->CreateChild(name);
    go->SetLocalPosition({0, y});
    UiBuilder::AddSprite(go, face, kBoxButtonWidth, kBoxButtonHeight, 3, true);
    platform::SceneObject* iconGo = go->CreateChild("Icon");
    iconGo->SetLocalPosition({-kBoxButtonWidth / 2 + 52, 2});
    UiBuilder::AddSprite(iconGo, icon, 52, 52, 4);
    platform::SceneObject* labelGo = go->CreateChild("Label");
    labelGo->SetLocalPosition({24, 2});
    UiBuilder::AddCaption(labelGo, caption, kBoxButtonWidth - 150, kBoxButtonHeight - 24, 32, 4, true);
    auto* button = go->AddComponent<platform::Button>();
    button->pressedScale = 0.96f;
    return button;
}
} // namespace

UITop* TableBars::BuildTop(platform::SceneObject* top, bool landscape) {
    top->AddComponent<platform::Panel>()->SetDepth(kBarDepth);
    // The bar keeps to the window's top edge, with the table below it.
    auto* anchor = top->AddComponent<platform::UiAnchor>();
    anchor->side = platform::UiAnchor::Side::top;
    auto* bar = top->AddComponent<UITop>();
    if (landscape) {
        // Built on the left, over the right-handed player's foundations; the switcher moves it to the hand's
        // side.
        anchor->SetDesignPosition({-kSidePanelX, kSidePanelY});
        UiBuilder::AddSprite(top->CreateChild("Background"), "UI-Bar-Top", kSidePanelWidth, kSidePanelHeight,
                             0, true);
        bar->uiScore = AddFigure(top, "uiScore", "Score", "UI-Icon-Score", 10);
        bar->uiMoves = AddFigure(top, "uiMoves", "Moves", "UI-Icon-Moves", 10);
        bar->uiTime = AddFigure(top, "uiTime", "Time", "UI-Icon-Clock", 10);
        const float ys[] = {kFigurePitch, 0, -kFigurePitch};
        platform::Label* labels[] = {bar->uiScore, bar->uiMoves, bar->uiTime};
        for (int i = 0; i < 3; ++i) {
            platform::SceneObject* group = labels[i]->Object()->Parent();
            group->SetLocalPosition({10, ys[i]});
        }
        bar->uiDeal = AddDealLabel(top, -kSidePanelHeight / 2 - 18, kSidePanelWidth);
        bar->uiSignal = AddDealLabel(top, -kSidePanelHeight / 2 - 46, kSidePanelWidth);
        return bar;
    }
    anchor->SetDesignPosition({0, kHalfHeight - kTopBarHeight / 2});
    // Wider than the design so that a wider window shows no gap at the sides.
    UiBuilder::AddSprite(top->CreateChild("Background"), "UI-Bar-Top", 1400, kTopBarHeight, 0, true);
    bar->uiScore = AddFigure(top, "uiScore", "Score", "UI-Icon-Score", -236);
    bar->uiMoves = AddFigure(top, "uiMoves", "Moves", "UI-Icon-Moves", 0);
    bar->uiTime = AddFigure(top, "uiTime", "Time", "UI-Icon-Clock", 236);
    // In the gap between the top row of piles and the columns, which the table keeps under the bar.
    bar->uiDeal = AddDealLabel(top, -kTopBarHeight / 2 - 153, 400);
    // At the right end of that gap, clear of a centred deal label.
    bar->uiSignal = AddDealLabel(top, -kTopBarHeight / 2 - 153, 200);
    bar->uiSignal->Object()->SetLocalPosition({250, -kTopBarHeight / 2 - 153});
    return bar;
}

UIBottom* TableBars::BuildBottom(platform::SceneObject* bottom, UIGameTipBox* box, bool landscape) {
    // Wired while inactive, so the component wakes with its links set.
    const bool wasActive = bottom->ActiveSelf();
    bottom->SetActive(false);
    bottom->AddComponent<platform::Panel>()->SetDepth(kBarDepth);
    // The bar keeps to the window's bottom edge.
    auto* anchor = bottom->AddComponent<platform::UiAnchor>();
    anchor->side = platform::UiAnchor::Side::bottom;
    anchor->SetDesignPosition({});
    const float barY = landscape ? 0 : -kHalfHeight + kBottomBarHeight / 2;

    platform::SceneObject* bar = bottom->CreateChild("uiBackGroundGo");
    bar->SetLocalPosition({0, barY});
    if (!landscape) {
        UiBuilder::AddSprite(bar, "UI-Bar-Bottom", 1400, kBottomBarHeight, 0, true);
        bar->AddComponent<platform::BoxCollider>();
    } else {
        // No strip across the bottom: the long columns run down between the two corners.
        for (const float side : {-1.0f, 1.0f}) {
            platform::SceneObject* plate = bar->CreateChild(side < 0 ? "PlateLeft" : "PlateRight");
            plate->SetLocalPosition({side * kCornerMiddleX, kCornerLowY});
            UiBuilder::AddSprite(plate, "UI-Bar-Bottom", 2 * (640 - kCornerMiddleX) + 20, kBottomBarHeight, 0,
                                 true);
            // Taps between the buttons stay off the cards.
            plate->AddComponent<platform::BoxCollider>();
        }
    }
    auto* slide = bar->AddComponent<platform::TweenPosition>();
    slide->from = {0, barY};
    // Far enough that the glow around the game button leaves the screen too.
    slide->to = {0, landscape ? barY - kLandscapeSlide : barY - kBottomBarHeight - kGlowMargin};
    slide->duration = 0.25f;
    slide->curve = platform::Tweener::Curve::easeInOut;
    slide->SetEnabled(false);

    // A soft glow behind the game button, the highlight the scene starts with.
    platform::SceneObject* glow = bar->CreateChild("uiTweenFlashing");
    UiBuilder::AddSprite(glow, "UI-Glow", 150, 150, 1);
    auto* flash = glow->AddComponent<platform::TweenAlpha>();
    flash->from = 0.2f;
    flash->to = 0.8f;
    flash->duration = 0.8f;
    flash->style = platform::Tweener::Style::pingPong;

    auto* ui = bottom->AddComponent<UIBottom>();
    ui->uiBackGroundGo = bar;
    ui->uiTween = slide;
    ui->uiTweenFlashing = flash;
    ui->uiOptionBtn = AddBarButton(bar, "uiOptionBtn", "UI-Icon-Options", "Options");
    ui->uiRankBtn = AddBarButton(bar, "uiRankBtn", "UI-Icon-Daily", "Daily");
    ui->uiGameBtn = AddBarButton(bar, "uiGameBtn", "UI-Icon-Game", "Game");
    ui->uiHintBtn = AddBarButton(bar, "uiHintBtn", "UI-Icon-Hint", "Hint");
    ui->uiUndoBtn = AddBarButton(bar, "uiUndoBtn", "UI-Icon-Undo", "Undo");
    ui->uiOptionTipGo = AddBadge(ui->uiOptionBtn);
    ui->uiDailyTipGo = AddBadge(ui->uiRankBtn);
    if (landscape) {
        ui->leftContainer = {
            {-kCornerOuterX, kCornerLowY}, {-kCornerInnerX, kCornerLowY}, {-kCornerMiddleX, kCornerHighY}};
        ui->rightContainer = {
            {kCornerOuterX, kCornerLowY}, {kCornerInnerX, kCornerLowY}, {kCornerMiddleX, kCornerHighY}};
        glow->SetLocalPosition({kCornerMiddleX, kCornerHighY + 12});
    } else {
        ui->leftContainer = {{-2 * kSlotPitch, 0}, {-kSlotPitch, 0}, {0, 0}};
        ui->rightContainer = {{2 * kSlotPitch, 0}, {kSlotPitch, 0}, {0, 0}};
        // The glow sits on the game button's slot, the centre one.
        glow->SetLocalPosition({0, 12});
    }

    // The cross-promotion button, shown only while the publisher's switch is on. In landscape it takes the
    // free high slot of the corner opposite the game button (the bar moves it there with the hand), its
    // picture a little lower and smaller so that the deal's caption under the score panel stays clear; in
    // portrait it rides above the bar's left end, across from the fold handle, clear of the five buttons.
    platform::SceneObject* devAd = bar->CreateChild("uiDevAdGo");
    devAd->SetLocalPosition(landscape ? ui->leftContainer[2]
                                      : platform::Vec3{-kDevAdPortraitX, kBottomBarHeight / 2 + kDevAdLift});
    ui->uiDevAdGo = devAd;
    platform::SceneObject* devAdIcon = devAd->CreateChild("uiDevAdSprite");
    devAdIcon->SetLocalPosition({0, landscape ? -kDevAdLandscapeDrop : 0});
    const float devAdSize = landscape ? kDevAdLandscapeSize : kDevAdSize;
    ui->uiDevAdSprite = UiBuilder::AddSprite(devAdIcon, "UI-App-Icon", devAdSize, devAdSize, 3);
    devAdIcon->AddComponent<platform::BoxCollider>();
    devAd->SetActive(false);

    // The handle rides on the bar's top edge, on the right where the thumb rests; in landscape above the
    // right corner's buttons.
    const float handleX = landscape ? kCornerOuterX : 300;
    const float handleY =
        landscape ? kCornerHighY + kBarButtonHeight / 2 + 24 : barY + kBottomBarHeight / 2 + 18;
    const float handleDrop = landscape ? kLandscapeSlide - 70 : kBottomBarHeight;
    platform::SceneObject* handle = bottom->CreateChild("uiUpDownBtn");
    handle->SetLocalPosition({handleX, handleY});
    UiBuilder::AddSprite(handle, "UI-Handle", 96, 40, 2);
    handle->AddComponent<platform::BoxCollider>();
    auto* handleSlide = handle->AddComponent<platform::TweenPosition>();
    handleSlide->from = {handleX, handleY};
    handleSlide->to = {handleX, handleY - handleDrop};
    handleSlide->duration = 0.25f;
    handleSlide->curve = platform::Tweener::Curve::easeInOut;
    handleSlide->SetEnabled(false);
    platform::SceneObject* arrow = handle->CreateChild("Arrow");
    arrow->SetLocalPosition({0, 2});
    UiBuilder::AddSprite(arrow, "UI-Handle-Arrow", 28, 18, 3);
    auto* turn = arrow->AddComponent<platform::TweenRotation>();
    turn->from = {0, 0, 0};
    turn->to = {0, 0, 180};
    turn->duration = 0.25f;
    turn->SetEnabled(false);
    ui->uiUpDownBtn = handle;
    ui->uiUpDownAni = turn;
    ui->uiTweenUpdownBtn = handleSlide;
    ui->uiGameTipBox = box;

    bottom->SetActive(wasActive);
    flash->PlayForward();
    return ui;
}

void TableBars::RegisterClips() {
    using Clip = platform::AnimationClip;
    Clip open(UIGameTipBox::kOpenClip);
    // The box pops up from small with a slight overshoot while the background fades in.
    open.AddTrack("Box", Clip::Property::scaleX,
                  {{0, 0.4f}, {kOpenSeconds * 0.7f, 1.05f}, {kOpenSeconds, 1}});
    open.AddTrack("Box", Clip::Property::scaleY,
                  {{0, 0.4f}, {kOpenSeconds * 0.7f, 1.05f}, {kOpenSeconds, 1}});
    open.AddTrack("Box", Clip::Property::alpha, {{0, 1}, {kOpenSeconds, 1}});
    open.AddTrack("uiBackground", Clip::Property::alpha, {{0, 0}, {kOpenSeconds, 0.6f}});
    platform::AnimationLibrary::Shared().Register(std::move(open));
    Clip close(UIGameTipBox::kCloseClip);
    close.AddTrack("Box", Clip::Property::scaleX, {{0, 1}, {kCloseSeconds, 0.2f}});
    close.AddTrack("Box", Clip::Property::scaleY, {{0, 1}, {kCloseSeconds, 0.2f}});
    close.AddTrack("Box", Clip::Property::alpha, {{0, 1}, {kCloseSeconds, 0}});
    close.AddTrack("uiBackground", Clip::Property::alpha, {{0, 0.6f}, {kCloseSeconds, 0}});
    platform::AnimationLibrary::Shared().Register(std::move(close));
}

UIGameTipBox* TableBars::BuildGameTipBox(platform::SceneManager& scene, platform::SceneObject* root,
                                         bool landscape) {
    if (platform::AnimationLibrary::Shared().Find(UIGameTipBox::kOpenClip) == nullptr) {
        RegisterClips();
    }
    platform::SceneObject* object =
        scene.CreateObject(landscape ? "UIGameTipBoxLandscape" : "UIGameTipBox", root);
    object->SetActive(false);
    object->AddComponent<platform::Panel>()->SetDepth(kBoxDepth);
    auto* animation = object->AddComponent<platform::Animation>();

    platform::SceneObject* background = UiBuilder::AddDimmer(object, 0.6f);

    const std::string names[] = {"uiNewGameBtn", "uiRestartBtn", "uiStatsBtn",
                                 "uiScoreBtn",   "uiDaily7Btn",  "uiCancelBtn"};
    const std::string faces[] = {"UI-Button-Green",  "UI-Button-Blue", "UI-Button-Orange",
                                 "UI-Button-Purple", "UI-Button-Gold", "UI-Button-Grey"};
    const std::string icons[] = {"UI-Icon-NewGame",     "UI-Icon-Restart", "UI-Icon-Stats",
                                 "UI-Icon-Leaderboard", "UI-Icon-Daily7",  "UI-Icon-Close"};
    const std::string captions[] = {"New Game", "Restart", "Statistics", "Score", "7 Days", "Cancel"};
    constexpr int kButtons = 6;
    // Landscape has the height of three buttons: two columns of three.
    const int columns = landscape ? 2 : 1;
    const int rows = kButtons / columns;
    const float boxHeight = kHeaderHeight + static_cast<float>(rows) * kBoxButtonPitch + 40;
    const float boxWidth = landscape ? 2 * kBoxButtonWidth + 140 : kBoxWidth;

    platform::SceneObject* box = object->CreateChild("Box");
    UiBuilder::AddSprite(box, "UI-Panel", boxWidth, boxHeight, 1, true);
    // Taps on the panel between the buttons must not reach the background.
    box->AddComponent<platform::BoxCollider>();
    platform::SceneObject* header = box->CreateChild("Header");
    header->SetLocalPosition({0, boxHeight / 2 - kHeaderHeight / 2});
    UiBuilder::AddSprite(header, "UI-Panel-Header", boxWidth, kHeaderHeight, 2, true);
    platform::SceneObject* title = header->CreateChild("Title");
    UiBuilder::AddCaption(title, "Game", kBoxWidth - 80, kHeaderHeight - 24, 40, 3, true)->SetColor(kWhite);

    auto* ui = object->AddComponent<UIGameTipBox>();
    platform::Button* buttons[kButtons] = {};
    const float firstY = boxHeight / 2 - kHeaderHeight - 20 - kBoxButtonPitch / 2;
    for (int i = 0; i < kButtons; ++i) {
        // Down the first column, then the second.
        const int row = i % rows;
        const int column = i / rows;
        buttons[i] = AddBoxButton(box, names[i], faces[i], icons[i], captions[i],
                                  firstY - static_cast<float>(row) * kBoxButtonPitch);
        if (columns == 2) {
            platform::Vec3 at = buttons[i]->Object()->LocalPosition();
            at.x = (column == 0 ? -1.0f : 1.0f) * (kBoxButtonWidth / 2 + 20);
            buttons[i]->Object()->SetLocalPosition(at);
        }
    }
    ui->uiNewGameBtn = buttons[0];
    ui->uiRestartBtn = buttons[1];
    ui->uiStatsBtn = buttons[2];
    ui->uiScoreBtn = buttons[3];
    ui->uiDaily7Btn = buttons[4];
    ui->uiCancelBtn = buttons[5];
    ui->uiBackground = background;
    ui->animation = animation;
    // Woken once so that the buttons are answered, then hidden until the menu bar opens it.
    object->SetActive(true);
    object->SetActive(false);
    return ui;
}
