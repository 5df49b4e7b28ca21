/*
 * Builds the win screen and the statistics screen, and registers the clips both play. The win
 * screen is one object for both layouts: it is placed in portrait first, then a second pose is
 * recorded for each part that moves in landscape. The statistics screen is built as a separate
 * copy per layout, with a geometry record and a few offsets telling them apart. Both builders
 * register the clips, create the object inactive, fill the dialog's fields with the widgets they
 * make, and only then wake it once and hide it. Clip tracks find their targets by object name, so
 * those names must match on both sides.
 */
#include "scenes/result_screens.h"

#include "platform/scene/scene_manager.h"
#include "platform/scene/scene_object.h"
#include "platform/tween/animation.h"
#include "platform/tween/animation_clip.h"
#include "platform/tween/animation_library.h"
#include "platform/ui/box_collider.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/layout_poses.h"
#include "platform/ui/panel.h"
#include "platform/ui/sprite.h"
#include "platform/ui/toggle.h"
#include "scenes/daily_widgets.h"
#include "scenes/history_chart_page.h"
#include "scenes/screen_palette.h"
#include "scenes/ui_builder.h"
#include "ui/ui_game_tip_box.h"
#include "ui/ui_game_win.h"
#include "ui/ui_statistics.h"

#include <array>
#include <string>

namespace {
// Above the table, its bars and the finish offer; the statistics screen above the game menu box that opens
// it; both below the message boxes.
constexpr int kWinDepth = 1600;
constexpr int kStatsDepth = 2000;
constexpr float kDimmerAlpha = 0.6f;

// The win screen.
constexpr float kWinWidth = 620;
// Positions inside the panel are measured from its centre, so its upper edge is at 450 in portrait
// and at 225 in landscape.
constexpr float kWinHeight = 900;
constexpr float kWinY = 10;
// Leaves 40 units at each side of the 620-wide panel. The bests and the small buttons below the
// rows line up with the same outer edges.
constexpr float kRowWidth = 540;
constexpr float kRowHeight = 96;
constexpr float kMainButtonWidth = 480;
constexpr float kButtonHeight = 92;
constexpr float kSmallButtonWidth = 230;

// The win screen in landscape: the figures on the left, the bests and buttons on the right.
constexpr float kWideWinWidth = 1100;
constexpr float kWideWinHeight = 450;
// A row 540 wide centred here spans -525 to 15, inside the panel's -550. The right column's boxes
// begin at about 25, so widening the rows would make the two halves collide.
constexpr float kWideLeftX = -255;
constexpr float kWideRightX = 280;

// The statistics screen, and its landscape copy.
struct StatsGeometry {
    // The pitch is the step from one row's centre to the next and must exceed the height: 66
    // against 62 leaves gaps of 4, and 41 against 38 leaves gaps of 3.
    float width;
    float height;
    float rowHeight;
    float rowPitch;
};
constexpr StatsGeometry kTallStats{660, 966, 62, 66};
// Nine rows in the landscape height: closer together.
constexpr StatsGeometry kWideStats{760, 700, 38, 41};
// The page tabs under the header; each layout's copy has a group of its own.
constexpr float kTabWidth = 250;
constexpr float kTabHeight = 64;
constexpr int kTallTabGroup = 72;
constexpr int kWideTabGroup = 73;
constexpr float kHeaderHeight = 88;
constexpr float kCaptionX = -170;
constexpr float kCaptionWidth = 220;
// Centres of the three number columns. At 108 wide and 116 apart they leave gaps of 8, and the
// last ends at 286, inside the portrait row strip's edge at 300.
constexpr std::array<float, 3> kColumnX = {0, 116, 232};
constexpr float kColumnWidth = 108;

// Clip timings: the entrance settles before the record marks start, and the closing clip ends within the
// dialog's half-second wait.
constexpr float kEntranceSeconds = 0.35f;
constexpr float kRecordSeconds = 0.45f;
constexpr float kOpenSeconds = 0.25f;
constexpr float kCloseSeconds = 0.3f;

using namespace screen_palette;

platform::SceneObject* Child(platform::SceneObject* parent, const std::string& name, float x, float y) {
    platform::SceneObject* child = parent->CreateChild(name);
    child->SetLocalPosition({x, y});
    return child;
}

platform::Label* Text(platform::SceneObject* parent, const std::string& name, const std::string& text,
                      float x, float y, float w, float h, float size, bool bold, const platform::Color& color,
                      int depth) {
    platform::Label* label = UiBuilder::AddLabel(Child(parent, name, x, y), text, w, h, size, depth, bold);
    label->SetColor(color);
    return label;
}

// The key doubles as the first text, so the caption is readable before a translation is applied.
// The object is named "Caption" whatever the key.
platform::Label* Caption(platform::SceneObject* parent, const std::string& key, float x, float y, float w,
                         float h, float size, int depth) {
    return UiBuilder::Localize(Text(parent, "Caption", key, x, y, w, h, size, false, kSoftInk, depth), key);
}

// One figure of the win screen: an inset row with an icon, a caption and the value, and the new-record bar
// and star that its animation brings in.
struct WinRow {
    platform::Label* value;
    platform::SceneObject* bar;
    platform::SceneObject* star;
    platform::Animation* animation;
};

// The marks start hidden and the animation goes on the row itself, because the record clip looks
// for "RecordBar" and "RecordStar" beneath it; that way each row can play the clip alone. Across
// the row, the value's box ends at 120 and the bar begins at 122, so a wider value would run under
// the bar.
WinRow AddWinRow(platform::SceneObject* box, const std::string& name, const std::string& valueName,
                 const std::string& icon, const std::string& caption, float y) {
    platform::SceneObject* row = Child(box, name, 0, y);
    UiBuilder::AddSprite(row, "UI-Panel-Inset", kRowWidth, kRowHeight, 2, true);
    UiBuilder::AddSprite(Child(row, "Icon", -kRowWidth / 2 + 48, 0), icon, 52, 52, 3)->SetColor(kSoftInk);
    platform::Label* captionLabel = Caption(row, caption, -110, 0, 150, 44, 28, 3);
    captionLabel->SetAlignment(platform::Label::Alignment::left);
    platform::Label* value = Text(row, valueName, "0", 40, 0, 160, 56, 42, true, kInk, 3);

    platform::SceneObject* bar = Child(row, "RecordBar", 190, 0);
    UiBuilder::AddSprite(bar, "UI-Record-Bar", 136, 50, 4, true);
    UiBuilder::Localize(Text(bar, "Label", "New Record", 0, 1, 116, 34, 22, true, kWhite, 5), "New Record");
    // Sits at (256, 38), just inside the row's upper right corner at (270, 48), and above the bar
    // and its label in depth.
    platform::SceneObject* star = Child(row, "RecordStar", kRowWidth / 2 - 14, kRowHeight / 2 - 10);
    UiBuilder::AddSprite(star, "UI-Star", 56, 56, 6);
    bar->SetActive(false);
    star->SetActive(false);
    return {value, bar, star, row->AddComponent<platform::Animation>()};
}

// A figure below the rows: a caption over a large value.
platform::Label* AddBest(platform::SceneObject* box, const std::string& name, const std::string& caption,
                         float x, float y) {
    platform::SceneObject* group = Child(box, name + "Group", x, y);
    UiBuilder::AddSprite(group, "UI-Panel-Inset", 255, 120, 2, true);
    Caption(group, caption, 0, 28, 220, 36, 24, 3);
    return Text(group, name, "0", 0, -16, 220, 52, 40, true, kInk, 3);
}

// The label gives up 100 units of width and shifts right to make room for the icon. With w = 230
// the icon is centred at -71 and ends at -47, and the label spans -39 to 91.
platform::Button* AddIconButton(platform::SceneObject* parent, const std::string& name,
                                const std::string& face, const std::string& icon, const std::string& caption,
                                float x, float y, float w) {
    platform::SceneObject* go = Child(parent, name, x, y);
    UiBuilder::AddSprite(go, face, w, kButtonHeight, 3, true);
    UiBuilder::AddSprite(Child(go, "Icon", -w / 2 + 44, 2), icon, 48, 48, 4);
    UiBuilder::Localize(Text(go, "Label", caption, 26, 3, w - 100, kButtonHeight - 28, 30, true, kWhite, 4),
                        caption);
    auto* button = go->AddComponent<platform::Button>();
    button->pressedScale = 0.95f;
    return button;
}

// A dialog's frame: the dimmer, the "Box" body with its header and title, and a corner cross.
platform::SceneObject* AddDialogBox(platform::SceneObject* object, const std::string& title, float w, float h,
                                    platform::Button** cross) {
    UiBuilder::AddDimmer(object, kDimmerAlpha);
    platform::SceneObject* box = object->CreateChild("Box");
    UiBuilder::AddSprite(box, "UI-Panel", w, h, 1, true);
    // Taps on the body between its buttons must not reach the dimmer.
    box->AddComponent<platform::BoxCollider>();
    platform::SceneObject* header = Child(box, "Header", 0, h / 2 - kHeaderHeight / 2);
    UiBuilder::AddSprite(header, "UI-Panel-Header", w, kHeaderHeight, 2, true);
    // The title is centred and 160 narrower than the panel, which keeps 80 units free at each end;
    // the cross needs 74 of them.
    UiBuilder::Localize(Text(header, "Title", title, 0, 0, w - 160, kHeaderHeight - 26, 38, true, kWhite, 3),
                        title);
    platform::SceneObject* close = Child(header, "uiCloseBtn", w / 2 - 46, 0);
    UiBuilder::AddSprite(close, "UI-Close", 56, 56, 4);
    *cross = close->AddComponent<platform::Button>();
    (*cross)->pressedScale = 0.9f;
    return box;
}

// The first clip registered under a name stays. A later one is dropped here, so both builders can
// call RegisterClips freely.
void RegisterIfMissing(platform::AnimationClip clip) {
    if (platform::AnimationLibrary::Shared().Find(clip.Name()) == nullptr) {
        platform::AnimationLibrary::Shared().Register(std::move(clip));
    }
}
} // namespace

void ResultScreens::RegisterClips() {
    using Clip = platform::AnimationClip;
    using P = Clip::Property;
    Clip entrance(UIGameWin::kShowClip);
    // The panel drops in from small with an overshoot while the table darkens behind it.
    entrance.AddTrack("Box", P::scaleX, {{0, 0.5f}, {kEntranceSeconds * 0.7f, 1.05f}, {kEntranceSeconds, 1}});
    entrance.AddTrack("Box", P::scaleY, {{0, 0.5f}, {kEntranceSeconds * 0.7f, 1.05f}, {kEntranceSeconds, 1}});
    // Opaque at 0.175 s, before the overshoot peaks at 0.245 s, so the bounce is seen at full
    // strength.
    entrance.AddTrack("Box", P::alpha, {{0, 0}, {kEntranceSeconds * 0.5f, 1}});
    entrance.AddTrack("uiBackground", P::alpha, {{0, 0}, {kEntranceSeconds, kDimmerAlpha}});
    RegisterIfMissing(std::move(entrance));

    Clip record(UIGameWin::kRecordClip);
    // The bar unrolls from the value, then the star spins onto its corner.
    record.AddTrack("RecordBar", P::alpha, {{0, 0}, {0.15f, 1}});
    // Only the width is animated, so the bar stretches sideways at its full height: 1.1 at 0.2 s,
    // then 1 at 0.3 s.
    record.AddTrack("RecordBar", P::scaleX, {{0, 0.2f}, {0.2f, 1.1f}, {0.3f, 1}});
    // The repeated key holds the star invisible for the first 0.1 s; without it the star would
    // start fading in together with the bar. The scale and rotation tracks below hold for the same
    // time.
    record.AddTrack("RecordStar", P::alpha, {{0, 0}, {0.1f, 0}, {0.2f, 1}});
    record.AddTrack("RecordStar", P::scaleX, {{0, 0}, {0.1f, 0}, {0.32f, 1.5f}, {kRecordSeconds, 1}});
    record.AddTrack("RecordStar", P::scaleY, {{0, 0}, {0.1f, 0}, {0.32f, 1.5f}, {kRecordSeconds, 1}});
    // The turn ends at 0.45 s together with the shrink from 1.5 to 1, so the star stops spinning
    // as it lands.
    record.AddTrack("RecordStar", P::rotationZ, {{0, -144}, {0.1f, -144}, {kRecordSeconds, 0}});
    RegisterIfMissing(std::move(record));

    Clip open(UIStatistics::kOpenClip);
    open.AddTrack("Box", P::scaleX, {{0, 0.6f}, {kOpenSeconds * 0.7f, 1.04f}, {kOpenSeconds, 1}});
    open.AddTrack("Box", P::scaleY, {{0, 0.6f}, {kOpenSeconds * 0.7f, 1.04f}, {kOpenSeconds, 1}});
    open.AddTrack("Box", P::alpha, {{0, 0}, {kOpenSeconds * 0.6f, 1}});
    open.AddTrack("uiBackground", P::alpha, {{0, 0}, {kOpenSeconds, kDimmerAlpha}});
    RegisterIfMissing(std::move(open));

    Clip close(UIStatistics::kCloseClip);
    // Starts from the values on which the opening clip ends, so the panel does not jump when it
    // closes.
    close.AddTrack("Box", P::scaleX, {{0, 1}, {kCloseSeconds, 0.3f}});
    close.AddTrack("Box", P::scaleY, {{0, 1}, {kCloseSeconds, 0.3f}});
    close.AddTrack("Box", P::alpha, {{0, 1}, {kCloseSeconds, 0}});
    close.AddTrack("uiBackground", P::alpha, {{0, kDimmerAlpha}, {kCloseSeconds, 0}});
    RegisterIfMissing(std::move(close));
}

// The portrait positions must all be set before the landscape part near the end, which reads each
// object's current position as its portrait pose. A part that moves between layouts needs an entry
// there as well.
UIGameWin* ResultScreens::BuildGameWin(platform::SceneManager& scene, platform::SceneObject* root) {
    RegisterClips();
    platform::SceneObject* object = scene.CreateObject("UIGameWin", root);
    object->SetActive(false);
    object->AddComponent<platform::Panel>()->SetDepth(kWinDepth);
    auto* ui = object->AddComponent<UIGameWin>();
    ui->ani = object->AddComponent<platform::Animation>();
    UiBuilder::AddDimmer(object, kDimmerAlpha);

    platform::SceneObject* box = Child(object, "Box", 0, kWinY);
    UiBuilder::AddSprite(box, "UI-Panel", kWinWidth, kWinHeight, 1, true);
    box->AddComponent<platform::BoxCollider>();
    const float top = kWinHeight / 2;

    platform::SceneObject* crown = Child(box, "uiGetCrownAniGo", 0, top + 70);
    UiBuilder::AddSprite(Child(crown, "Shine", 0, 0), "UI-Shine", 240, 240, 1)->SetColor(kGold);
    UiBuilder::AddSprite(Child(crown, "Crown", 0, 0), "UI-Crown", 112, 96, 2);
    ui->uiGetCrownAniGo = crown;

    platform::SceneObject* ribbon = Child(box, "Title", 0, top - 20);
    UiBuilder::AddSprite(ribbon, "UI-Ribbon", 540, 112, 4, true);
    UiBuilder::Localize(Text(ribbon, "Label", "Congratulations!", 0, 8, 380, 56, 40, true, kWhite, 5),
                        "Congratulations!");

    // The rows top to bottom as the top bar orders its figures; the marks are kept as moves, score, time.
    const WinRow score = AddWinRow(box, "ScoreRow", "uiScore", "UI-Icon-Score", "Score", top - 160);
    const WinRow moves = AddWinRow(box, "MovesRow", "uiMoves", "UI-Icon-Moves", "Moves", top - 270);
    const WinRow time = AddWinRow(box, "TimeRow", "uiTime", "UI-Icon-Clock", "Time", top - 380);
    ui->uiScore = score.value;
    ui->uiMoves = moves.value;
    ui->uiTime = time.value;
    // Both lists use one order, so an index picks the bar and the star of the same figure: index 0
    // is moves, although moves is the second row on screen.
    ui->uiRecordBar = {moves.bar, score.bar, time.bar};
    ui->uiRecordStar = {moves.star, score.star, time.star};
    ui->bestMoveAni = moves.animation;
    ui->bestScoreAni = score.animation;
    ui->bestTimeAni = time.animation;

    // A box 255 wide centred at -270 + 127 = -143 has its outer edge on the rows' edge, and its
    // partner mirrors it.
    ui->uiTodayBest = AddBest(box, "uiTodayBest", "Today's Best", -kRowWidth / 2 + 127, top - 520);
    ui->uiRecord = AddBest(box, "uiRecord", "Best Score", kRowWidth / 2 - 127, top - 520);

    const float mainY = -top + 200;
    ui->uiNewGameBtn = AddIconButton(box, "uiNewGameBtn", "UI-Button-Green", "UI-Icon-NewGame", "New Game", 0,
                                     mainY, kMainButtonWidth);
    // Takes the same place and size as the New Game button and both are left active here, so the
    // dialog has to show one of them at a time.
    ui->uiConformBtn = AddIconButton(box, "uiConformBtn", "UI-Button-Green", "UI-Icon-Play", "OK", 0, mainY,
                                     kMainButtonWidth);
    const float lowY = -top + 85;
    // 270 - 115 = 155 puts the outer edges of the two small buttons in line with the rows and
    // leaves 80 units between them.
    const float sideX = kRowWidth / 2 - kSmallButtonWidth / 2;
    ui->uiInviteBtn = AddIconButton(box, "uiInviteBtn", "UI-Button-Blue", "UI-Icon-Invite", "Invite", -sideX,
                                    lowY, kSmallButtonWidth);
    ui->uiCloseBtn = AddIconButton(box, "uiCloseBtn", "UI-Button-Grey", "UI-Icon-Close", "Close", sideX, lowY,
                                   kSmallButtonWidth);
    // A child of the invite button, so it follows that button between layouts and needs no pose of
    // its own.
    platform::SceneObject* tip =
        Child(ui->uiInviteBtn->Object(), "uiTipInviteGo", kSmallButtonWidth / 2 - 14, kButtonHeight / 2 - 12);
    UiBuilder::AddSprite(tip, "UI-Badge", 30, 30, 6);
    tip->SetActive(false);
    ui->uiTipInviteGo = tip;

    // The landscape arrangement: 720 units of height hold the figures beside the bests and buttons.
    auto* poses = object->AddComponent<platform::LayoutPoses>();
    const float wideTop = kWideWinHeight / 2;
    auto place = [poses](platform::SceneObject* go, float wideX, float wideY) {
        // Takes the portrait pose from where the object stands now, so the numbers above are not
        // repeated. The wide coordinates are relative to the same parent as the portrait ones.
        poses->AddPosition(go, go->LocalPosition(), {wideX, wideY});
    };
    place(box, 0, 0);
    poses->AddSize(box->GetComponent<platform::Sprite>(), kWinWidth, kWinHeight, kWideWinWidth,
                   kWideWinHeight);
    place(crown, 0, wideTop + 70);
    place(ribbon, 0, wideTop - 20);
    // The label's parent is the row, so its icon, caption and record marks move along. With the
    // top at 225 the three rows stand at 110, 0 and -110, evenly about the panel's centre.
    place(score.value->Object()->Parent(), kWideLeftX, wideTop - 115);
    place(moves.value->Object()->Parent(), kWideLeftX, wideTop - 225);
    place(time.value->Object()->Parent(), kWideLeftX, wideTop - 335);
    place(ui->uiTodayBest->Object()->Parent(), kWideRightX - 127, wideTop - 115);
    place(ui->uiRecord->Object()->Parent(), kWideRightX + 127, wideTop - 115);
    // This button and the OK button must get the same landscape pose too, since they stand in for
    // each other.
    place(ui->uiNewGameBtn->Object(), kWideRightX, wideTop - 235);
    place(ui->uiConformBtn->Object(), kWideRightX, wideTop - 235);
    place(ui->uiInviteBtn->Object(), kWideRightX - 127, wideTop - 345);
    place(ui->uiCloseBtn->Object(), kWideRightX + 127, wideTop - 345);

    // Woken once so that the buttons are answered, then hidden until a game is won.
    object->SetActive(true);
    object->SetActive(false);
    return ui;
}

// Call it once for each layout. The copies differ in object name, tab group and measures, but fill
// the same fields of their own UIStatistics.
UIStatistics* ResultScreens::BuildStatistics(platform::SceneManager& scene, platform::SceneObject* root,
                                             bool landscape) {
    RegisterClips();
    const StatsGeometry& g = landscape ? kWideStats : kTallStats;
    platform::SceneObject* object =
        scene.CreateObject(landscape ? "UIStatisticsLandscape" : "UIStatistics", root);
    object->SetActive(false);
    object->AddComponent<platform::Panel>()->SetDepth(kStatsDepth);
    auto* ui = object->AddComponent<UIStatistics>();
    ui->ani = object->AddComponent<platform::Animation>();
    platform::Button* cross = nullptr;
    platform::SceneObject* box = AddDialogBox(object, "Statistics", g.width, g.height, &cross);
    ui->uiCloseBtn = cross;
    const float top = g.height / 2;

    // Puts the centre 40 below the header; with tabs 64 high that leaves a gap of 8.
    const float tabsY = top - kHeaderHeight - 40;
    const int group = landscape ? kWideTabGroup : kTallTabGroup;
    ui->uiSummaryTab =
        DailyWidgets::AddTab(box, "uiSummaryTab", "Summary", -130, tabsY, group, kTabWidth, kTabHeight);
    ui->uiHistoryTab =
        DailyWidgets::AddTab(box, "uiHistoryTab", "History", 130, tabsY, group, kTabWidth, kTabHeight);
    // The chosen tab has to agree with the page left visible below, where the history page is
    // switched off after it is built.
    ui->uiSummaryTab->Set(true, false);
    // Both pages sit at the panel's centre, so positions worked out from its upper edge can be
    // used inside them unchanged.
    platform::SceneObject* summary = Child(box, "uiSummaryGo", 0, 0);
    ui->uiSummaryGo = summary;
    platform::SceneObject* history = Child(box, "uiHistoryGo", 0, 0);
    ui->uiHistoryGo = history;
    ui->uiHistoryChart = HistoryChartPage::Build(history, landscape);
    history->SetActive(false);

    // In portrait the tabs are at 355 and the headings at 289; in landscape they are at 222 and
    // 166.
    const float headingY = tabsY - (landscape ? 56 : 66);
    const std::array<const char*, 3> headings = {"Total", "Draw 1", "Draw 3"};
    for (size_t c = 0; c < headings.size(); ++c) {
        UiBuilder::Localize(Text(summary, std::string("Heading") + std::to_string(c), headings[c], kColumnX[c],
                                 headingY, kColumnWidth, 40, 26, true, kSoftInk, 3),
                            headings[c]);
    }

    // Each entry holds the addresses of three label fields in the dialog, and the loop below
    // writes the new labels through them. Their order must be total, draw 1, draw 3, as in the
    // headings, the columns and the prefixes; a swapped pair would show figures under the wrong
    // heading.
    struct Row {
        const char* caption;
        const char* name;
        std::array<platform::Label**, 3> labels;
    };
    const Row rows[] = {
        {"Games Played",
         "GamesPlayed",
         {&ui->uiTotalGamesPlayed, &ui->uiDraw1GamesPlayed, &ui->uiDraw3GamesPlayed}},
        {"Games Won", "GamesWon", {&ui->uiTotalGamesWon, &ui->uiDraw1GamesWon, &ui->uiDraw3GamesWon}},
        {"Winning Streak",
         "WiningStreak",
         {&ui->uiTotalWiningStreak, &ui->uiDraw1WiningStreak, &ui->uiDraw3WiningStreak}},
        {"Win Percentage",
         "WinPercentage",
         {&ui->uiTotalWinPercentage, &ui->uiDraw1WinPercentage, &ui->uiDraw3WinPercentage}},
        {"Best Moves", "BestMoves", {&ui->uiTotalBestMoves, &ui->uiDraw1BestMoves, &ui->uiDraw3BestMoves}},
        {"Best Time", "BestTime", {&ui->uiTotalBestTime, &ui->uiDraw1BestTime, &ui->uiDraw3BestTime}},
        {"Best Score", "BestScore", {&ui->uiTotalBestScore, &ui->uiDraw1BestScore, &ui->uiDraw3BestScore}},
        {"Cumulative Score",
         "CumulativeScore",
         {&ui->uiTotalCumulativeScore, &ui->uiDraw1CumulativeScore, &ui->uiDraw3CumulativeScore}},
        {"Winnable Deals Won",
         "WinnableWon",
         {&ui->uiTotalWinnableWon, &ui->uiDraw1WinnableWon, &ui->uiDraw3WinnableWon}},
    };
    // Joined with a row's name to give the label's object name, for example "uiDraw1" and
    // "GamesWon" make "uiDraw1GamesWon".
    const std::array<const char*, 3> prefixes = {"uiTotal", "uiDraw1", "uiDraw3"};
    // The first row is at 233 in portrait and the ninth at 233 - 8 * 66 = -295, with its lower
    // edge at -326. The buttons begin at -373, so a tenth row, reaching down to -392, would run
    // into them. In landscape the rows go from 124 to -204.
    float y = headingY - (landscape ? 42 : 56);
    // Starting with true shades the first, third, fifth, seventh and ninth rows; the others show
    // the bare panel.
    bool shaded = true;
    for (const Row& row : rows) {
        platform::SceneObject* line = Child(summary, std::string(row.name) + "Row", 0, y);
        if (shaded) {
            UiBuilder::AddSprite(line, "UI-Panel-Inset", g.width - 60, g.rowHeight, 2, true);
        }
        shaded = !shaded;
        // One size for every caption, wrapping onto a second line where a language's wording is long, so
        // that no row is drawn smaller than the others; the wide copy uses its extra width.
        const float captionWidth = kCaptionWidth + (landscape ? 90 : 0);
        // The box grows about its centre, so it is shifted as well: its left edge goes from -280
        // to -340, which stays 10 units inside the wide copy's strip.
        const float captionX = kCaptionX - (landscape ? 15 : 0);
        platform::Label* caption =
            UiBuilder::Localize(Text(line, "Caption", row.caption, captionX, 0, captionWidth, g.rowHeight - 4,
                                     landscape ? 20 : 22, false, kSoftInk, 3),
                                row.caption);
        caption->SetWrap(true);
        caption->SetMaxLines(2);
        // Keeps captions of different lengths starting at one left edge.
        caption->SetAlignment(platform::Label::Alignment::left);
        for (size_t c = 0; c < prefixes.size(); ++c) {
            *row.labels[c] = Text(line, std::string(prefixes[c]) + row.name, "0", kColumnX[c], 0,
                                  kColumnWidth, 40, 28, true, kInk, 3);
        }
        y -= g.rowPitch;
    }

    // Gives -418 in portrait and -290 in landscape. The buttons are 90 high, so they end 20 and 15
    // units above the panel's lower edge.
    const float buttonY = -top + (landscape ? 60 : 65);
    ui->uiResetBtn = UiBuilder::AddTextButton(box, "uiResetBtn", "UI-Button-Red", "Reset", 250, 90, 3);
    ui->uiResetBtn->Object()->SetLocalPosition({-150, buttonY});
    ui->uiConfirmBtn = UiBuilder::AddTextButton(box, "uiConfirmBtn", "UI-Button-Green", "OK", 250, 90, 3);
    ui->uiConfirmBtn->Object()->SetLocalPosition({150, buttonY});

    // Woken once so that the buttons are answered, then hidden until the menu bar opens it.
    object->SetActive(true);
    object->SetActive(false);
    return ui;
}
