/*
 * Builds the daily calendar, its help pages, its award banners and the start-up notice as trees of
 * scene objects, for a portrait or a landscape screen. Both builders call Register first, so the
 * templates and clips are in place before a screen wakes. They then create the screen inactive,
 * hang sprites, labels and buttons under it and store pointers to them in the screen's component.
 * Last, the screen is switched on and off once, so its first activation finds those fields filled.
 * Clips address their targets by child name, so the names given here and those in Register must
 * stay in step.
 */
#include "scenes/daily_screens.h"

#include "daily/ui_daily.h"
#include "daily/ui_daily3.h"
#include "daily/ui_daily30_get_crown.h"
#include "daily/ui_daily30_get_medal.h"
#include "daily/ui_daily_info.h"
#include "daily/ui_daily_notice.h"
#include "daily/ui_date.h"
#include "platform/engine.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/scene_object.h"
#include "platform/tween/animation.h"
#include "platform/tween/animation_clip.h"
#include "platform/tween/animation_library.h"
#include "platform/ui/box_collider.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/sprite.h"
#include "platform/ui/toggle.h"
#include "scenes/daily_widgets.h"
#include "scenes/result_screens.h"
#include "scenes/screen_palette.h"
#include "scenes/ui_builder.h"

#include <array>
#include <string>

namespace {
// Over the menu bar and the statistics; the help over the calendar; the banners over both.
constexpr int kCalendarDepth = 2000;
constexpr int kInfoDepth = 2100;
constexpr int kBannerDepth = 2200;
// Between the calendar and the help: at 2050 the notice covers an open calendar but stays under
// the help pages.
constexpr int kNoticeDepth = 2050;

// Four units less than the 80 x 70 pitch each way, which leaves a gap of 4 between neighbouring
// tiles before the grid is scaled.
constexpr float kCellWidth = 76;
constexpr float kCellHeight = 66;

using namespace screen_palette;

// Where the calendar's parts sit in its body, for one layout.
struct CalendarLayout {
    // The dialog body's size. The positions below are measured from its centre, with y growing
    // upwards.
    float width, height;
    // Centre of the month grid's area and the scale of its 80 x 70 cell pitch.
    float gridX, gridTopY, gridScale;
    // The title with its page buttons.
    float titleX;
    // The side column: medals and counts, the progress bar, the day panel, the switch and leaderboard row.
    float sideX, medalY, barY, barWidth, dayY, dayWidth, rowY;
};

// Both lists follow the order of CalendarLayout's fields, so a field added or moved there must be
// added or moved in each of them.
CalendarLayout LayoutFor(bool landscape) {
    if (landscape) {
        // Landscape sets the grid and the side column next to each other: the body spans -600 to
        // 600, the grid centres on -290 and the column on 300.
        return {1200, 660, -290, 150, 0.95f, -290, 300, 175, 60, 440, -80, 520, -215};
    }
    // Portrait stacks the same parts on the centre line: medals at 410, the grid from 265 down,
    // then the bar, the day panel and the bottom row at -470.
    return {680, 1130, 0, 265, 1.1f, 0, 0, 410, -185, 480, -310, 620, -470};
}

// Lays the caption out beside the icon for a given width. With w = 200 the icon centres on -60 and
// ends at -38, and the caption, 110 wide around 22, starts at -33; the gap of 5 stays the same for
// other widths because both edges move with w / 2. No click handler is attached here, the caller
// gets the button for that.
platform::Button* AddIconButton(platform::SceneObject* parent, const std::string& name,
                                const std::string& face, const std::string& icon, const std::string& caption,
                                float x, float y, float w, float h) {
    platform::SceneObject* go = DailyWidgets::Child(parent, name, x, y);
    UiBuilder::AddSprite(go, face, w, h, 3, true);
    UiBuilder::AddSprite(DailyWidgets::Child(go, "Icon", -w / 2 + 40, 2), icon, 44, 44, 4);
    DailyWidgets::Caption(go, caption, 22, 3, w - 90, h - 26, 28, 4, true, kWhite);
    auto* button = go->AddComponent<platform::Button>();
    button->pressedScale = 0.95f;
    return button;
}

// The icon is the whole face, so there is no caption and no size to pass. The click is left to the
// caller.
platform::Button* AddRoundButton(platform::SceneObject* parent, const std::string& name,
                                 const std::string& icon, float x, float y) {
    platform::SceneObject* go = DailyWidgets::Child(parent, name, x, y);
    UiBuilder::AddSprite(go, icon, 60, 60, 4);
    auto* button = go->AddComponent<platform::Button>();
    button->pressedScale = 0.9f;
    return button;
}

// The day cell: a tile, the playable mark, the selection ring, the number, the two crowns, the "new" badge.
platform::SceneObject* BuildDate(platform::SceneManager& scene, platform::SceneObject* parent) {
    platform::SceneObject* object = scene.CreateObject("uiDate_", parent);
    UiBuilder::AddSprite(object, "UI-Calendar-Cell-Disabled", kCellWidth, kCellHeight, 3, true);
    object->AddComponent<platform::BoxCollider>();
    auto* ui = object->AddComponent<UIDate>();
    // Has the base tile's size and lies one depth above it, so it covers the disabled look while
    // it is on, and switching it off brings the disabled tile back.
    ui->uiBefore = DailyWidgets::Child(object, "uiBefore", 0, 0);
    UiBuilder::AddSprite(ui->uiBefore, "UI-Calendar-Cell", kCellWidth, kCellHeight, 4, true);
    ui->uiTodayIcon = DailyWidgets::Child(object, "uiTodayIcon", 0, 0);
    // Six units larger than the tile, so the ring shows 3 units beyond each edge.
    UiBuilder::AddSprite(ui->uiTodayIcon, "UI-Calendar-Cell-Selected", kCellWidth + 6, kCellHeight + 6, 5,
                         true);
    ui->uiNumber = DailyWidgets::Text(object, "uiNumber", "1", 0, 0, kCellWidth - 10, 40, 30, true, kInk, 6);
    // Both crowns share one place at depth 7, over the number at depth 6, so a shown crown is
    // drawn across the day's number.
    ui->uiIconCrown = DailyWidgets::Child(object, "uiIconCrown", 0, 2);
    UiBuilder::AddSprite(ui->uiIconCrown, "UI-Crown", 56, 48, 7);
    ui->uiIconPlatinumCrown = DailyWidgets::Child(object, "uiIconPlatinumCrown", 0, 2);
    UiBuilder::AddSprite(ui->uiIconPlatinumCrown, "UI-Crown-Platinum", 60, 52, 7);
    ui->uiNewTipGo = DailyWidgets::Child(object, "uiNewTipGo", 22, 22);
    UiBuilder::AddSprite(ui->uiNewTipGo, "UI-Badge-New", 44, 24, 8);
    ui->ani = object->AddComponent<platform::Animation>();
    // A new cell starts as a plain numbered tile; uiBefore and the number are left on.
    for (platform::SceneObject* hidden :
         {ui->uiIconCrown, ui->uiIconPlatinumCrown, ui->uiNewTipGo, ui->uiTodayIcon}) {
        hidden->SetActive(false);
    }
    return object;
}

// A banner over the calendar: a shine, a ribbon with its words, and the award's pictures.
platform::SceneObject* AddBanner(platform::SceneObject* parent, const std::string& name,
                                 const std::string& words) {
    // The banner holds everything but its award: the caller adds a child named "Award", which the
    // banner clip scales along with "Shine" and "Ribbon". Depth 2 is free for it, between the
    // shine at 1 and the ribbon at 3.
    platform::SceneObject* banner = DailyWidgets::Child(parent, name, 0, 40);
    banner->AddComponent<platform::Panel>()->SetDepth(kBannerDepth);
    UiBuilder::AddSprite(DailyWidgets::Child(banner, "uiBackground", 0, 0), "UI-White", 2400, 2400, 0)
        ->SetColor({0, 0, 0, 0.45f});
    // The shade is larger than either screen layout, and its collider catches taps beside the
    // ribbon that would otherwise reach the calendar below.
    banner->Find("uiBackground")->AddComponent<platform::BoxCollider>();
    UiBuilder::AddSprite(DailyWidgets::Child(banner, "Shine", 0, 40), "UI-Shine", 420, 420, 1)
        ->SetColor(kGold);
    platform::SceneObject* ribbon = DailyWidgets::Child(banner, "Ribbon", 0, -150);
    UiBuilder::AddSprite(ribbon, "UI-Ribbon", 560, 112, 3, true);
    DailyWidgets::Caption(ribbon, words, 0, 8, 420, 56, 38, 4, true, kWhite);
    banner->SetActive(false);
    return banner;
}

// A medal on the progress bar: its grey place, the earned medal over it, the tappable area and its tip box.
struct BarMedal {
    platform::SceneObject* earned;
    // Carries the collider and is the parent of the earned medal and the tip, so moving it moves
    // the whole group.
    platform::SceneObject* area;
    platform::SceneObject* tip;
    platform::Label* status;
    platform::Label* progress;
};

// Here x is measured from the bar's centre. The index picks the picture and the title and ends the
// object names, so it must stay within 0 to 2.
BarMedal AddBarMedal(platform::SceneObject* bar, int index, float x, bool tipBelow) {
    static constexpr std::array<const char*, 3> kSprites = {"UI-Medal-10", "UI-Medal-20", "UI-Medal-All"};
    static constexpr std::array<const char*, 3> kTitles = {"10 days", "20 days", "Every day"};
    const std::string name = "uiMedalTipBoxParent" + std::to_string(index);
    platform::SceneObject* area = DailyWidgets::Child(bar, name, x, 0);
    UiBuilder::AddSprite(area, kSprites[static_cast<size_t>(index)], 52, 52, 5)
        ->SetColor({0.62f, 0.62f, 0.68f, 1});
    area->AddComponent<platform::BoxCollider>();
    platform::SceneObject* earned = DailyWidgets::Child(area, "Earned", 0, 0);
    // Slightly larger than the grey medal, 56 against 52, so it covers the grey one, which stays
    // on underneath.
    UiBuilder::AddSprite(earned, kSprites[static_cast<size_t>(index)], 56, 56, 6);
    earned->SetActive(false);
    // The tip stays inside the body: the last medal's box opens to its left.
    const float tipX = index == 2 ? -80 : 0;
    // In portrait the last medal sits at 240 and the body ends at 340: a centred box 240 wide
    // would reach 360, while the shift of -80 brings its right edge to 280. In landscape the same
    // shift turns 640 into 560, inside the edge at 600.
    platform::SceneObject* tip =
        DailyWidgets::Child(area, "uiMedalTipBox" + std::to_string(index), tipX, tipBelow ? -100 : 100);
    // The tip box's own picture lets the calendar show through; a plain panel under it keeps it readable.
    UiBuilder::AddSprite(DailyWidgets::Child(tip, "Ground", 0, 0), "UI-Panel", 236, 114, 9, true);
    UiBuilder::AddSprite(tip, "UI-Tip-Box", 240, 118, 10, true);
    DailyWidgets::Caption(tip, kTitles[static_cast<size_t>(index)], 0, 30, 210, 34, 24, 11, true, kInk);
    platform::Label* status = DailyWidgets::Text(tip, "Status", "", 0, -2, 210, 30, 24, true, kInk, 11);
    platform::Label* progress =
        DailyWidgets::Text(tip, "Progress", "", 0, -32, 210, 30, 24, false, kSoftInk, 11);
    tip->SetActive(false);
    return {earned, area, tip, status, progress};
}

// The help hangs under the UI root rather than under the calendar, so it is shown and hidden
// independently of it. The pages lie on top of each other in one box, and uiPageList keeps them in
// reading order.
UIDailyInfo* BuildInfo(platform::SceneManager& scene, platform::SceneObject* root, bool landscape) {
    platform::SceneObject* object = scene.CreateObject("UIDailyInfo", root);
    object->SetActive(false);
    object->AddComponent<platform::Panel>()->SetDepth(kInfoDepth);
    auto* ui = object->AddComponent<UIDailyInfo>();
    ui->ani = object->AddComponent<platform::Animation>();
    const float w = landscape ? 760 : 620;
    const float h = landscape ? 560 : 760;
    platform::Button* cross = nullptr;
    platform::SceneObject* box = DailyWidgets::AddDialogBox(object, "How to play", w, h, &cross);
    cross->Object()->SetName("uiInfoCloseBtn");
    struct Page {
        const char* icon;
        const char* text;
    };
    const Page pages[] = {
        {"UI-Icon-Daily", "Every day brings a new deal. Win it to put a crown on that day of the calendar."},
        {"UI-Crown-Platinum",
         "Your best score of the month wears the platinum crown. Replay a day to beat it."},
        {"UI-Medal-All", "Win 10 days, 20 days or every day of a month to earn its three medals."},
    };
    int index = 0;
    for (const Page& page : pages) {
        platform::SceneObject* go = DailyWidgets::Child(box, "Page" + std::to_string(index + 1), 0, 20);
        UiBuilder::AddSprite(DailyWidgets::Child(go, "Icon", 0, h / 2 - 230), page.icon, 150, 130, 3);
        platform::Label* text =
            DailyWidgets::Caption(go, page.text, 0, -70, w - 110, 200, 30, 3, false, kInk);
        text->SetWrap(true);
        // Only the first page starts visible, so the stacked pages don't show through each other.
        go->SetActive(index == 0);
        ui->uiPageList.push_back(go);
        ++index;
    }
    const float buttonY = -h / 2 + 70;
    ui->uiPagePrevBtn = AddRoundButton(box, "uiPagePrevBtn", "UI-Page-Prev", -w / 2 + 70, buttonY);
    ui->uiPageNextBtn = AddRoundButton(box, "uiPageNextBtn", "UI-Page-Next", w / 2 - 70, buttonY);
    ui->uiConfirmBtn = UiBuilder::AddTextButton(box, "uiInfoConfirmBtn", "UI-Button-Green", "OK", 240, 84, 3);
    ui->uiConfirmBtn->Object()->SetLocalPosition({0, buttonY});
    // The cross is not stored in a field of the component, so its click is wired here and takes
    // the same way out as the OK button.
    cross->AddOnClick([ui] { ui->OnConfirmBtn(); });
    // The first activation happens here, after the fields above are set; moving it up would wake
    // the component with empty ones.
    object->SetActive(true);
    object->SetActive(false);
    return ui;
}
} // namespace

// Can be called again without effect on what is already there, because templates and clips are
// looked up by name before they are added. Both builders rely on that. The day cell's template
// must exist before BuildCalendar wakes the calendar, which is when the cells are made.
void DailyScreens::Register() {
    auto& resources = platform::Engine::Current().GetResources();
    if (!resources.HasTemplate(UIDate::kTemplate)) {
        resources.RegisterTemplate(UIDate::kTemplate, &BuildDate);
    }
    DailyWidgets::RegisterTemplates();
    ResultScreens::RegisterClips();
    using Clip = platform::AnimationClip;
    using P = Clip::Property;
    // One shape serves both crowns under different names. The active track is needed because
    // BuildDate leaves the icons off. At 2.6 times, the 56 wide gold crown starts about 146 wide,
    // nearly two cells, and it is fully opaque at 0.25 s, before it first shrinks to 0.9 at 0.35
    // s.
    auto crownClip = [](const char* name, const char* icon) {
        Clip clip(name);
        // The crown drops onto the day from large, settling with a small bounce.
        clip.AddTrack(icon, P::active, {{0, 1}, {0.6f, 1}});
        clip.AddTrack(icon, P::scaleX, {{0, 2.6f}, {0.35f, 0.9f}, {0.5f, 1.05f}, {0.6f, 1}});
        clip.AddTrack(icon, P::scaleY, {{0, 2.6f}, {0.35f, 0.9f}, {0.5f, 1.05f}, {0.6f, 1}});
        clip.AddTrack(icon, P::alpha, {{0, 0}, {0.25f, 1}, {0.6f, 1}});
        return clip;
    };
    DailyWidgets::RegisterIfMissing(crownClip(UIDate::kCrownClip, "uiIconCrown"));
    DailyWidgets::RegisterIfMissing(crownClip(UIDate::kPlatinumCrownClip, "uiIconPlatinumCrown"));
    // The steps overlap on purpose: the ribbon opens from the start, the award stays at zero size
    // until 0.2 s, swells to 1.2 at 0.5 s and rests at 0.7 s. The shine turns 60 degrees over 3 s
    // and sets the clip's length, so the clip runs well past the moment when the award has
    // settled.
    auto bannerClip = [](const char* name) {
        Clip clip(name);
        clip.AddTrack("Ribbon", P::scaleX, {{0, 0.3f}, {0.3f, 1.08f}, {0.45f, 1}});
        clip.AddTrack("Ribbon", P::scaleY, {{0, 0.3f}, {0.3f, 1.08f}, {0.45f, 1}});
        clip.AddTrack("Award", P::scaleX, {{0, 0}, {0.2f, 0}, {0.5f, 1.2f}, {0.7f, 1}});
        clip.AddTrack("Award", P::scaleY, {{0, 0}, {0.2f, 0}, {0.5f, 1.2f}, {0.7f, 1}});
        clip.AddTrack("Shine", P::rotationZ, {{0, 0}, {3, 60}});
        clip.AddTrack("Shine", P::alpha, {{0, 0}, {0.4f, 1}, {3, 1}});
        return clip;
    };
    DailyWidgets::RegisterIfMissing(bannerClip(UIDaily30GetCrown::kClip));
    DailyWidgets::RegisterIfMissing(bannerClip(UIDaily30GetMedal::kClip));
    Clip medal(UIDaily::kMedalClip);
    medal.AddTrack("", P::scaleX, {{0, 2.2f}, {0.4f, 0.9f}, {0.55f, 1}});
    medal.AddTrack("", P::scaleY, {{0, 2.2f}, {0.4f, 0.9f}, {0.55f, 1}});
    DailyWidgets::RegisterIfMissing(std::move(medal));
    DailyWidgets::RegisterCloseClip(UIDailyInfo::kCloseClip);
    DailyWidgets::RegisterCloseClip(UIDailyNotice::kCloseClip);
    DailyWidgets::RegisterCloseClip(UIDaily3::kCloseClip);
}

// The returned component belongs to its scene object, which is left hidden under root. The order
// matters: Register, then the parts and their pointers, then the single wake at the end.
UIDaily* DailyScreens::BuildCalendar(platform::SceneManager& scene, platform::SceneObject* root,
                                     bool landscape, GameRequests* game) {
    Register();
    const CalendarLayout at = LayoutFor(landscape);
    platform::SceneObject* object = scene.CreateObject(landscape ? "UIDailyLandscape" : "UIDaily", root);
    // Kept inactive while it is built, so that the components added below don't start before their
    // fields are set.
    object->SetActive(false);
    object->AddComponent<platform::Panel>()->SetDepth(kCalendarDepth);
    auto* ui = object->AddComponent<UIDaily>();
    ui->game = game;
    ui->ani = object->AddComponent<platform::Animation>();
    platform::Button* cross = nullptr;
    // The empty title leaves the label without a localisation key, so UIDaily can write its own
    // text there through uiTitle.
    platform::SceneObject* box = DailyWidgets::AddDialogBox(object, "", at.width, at.height, &cross);
    ui->uiCloseButton = cross;
    cross->Object()->SetName("uiCloseButton");
    // "Header" and "Title" are the names AddDialogBox gives, and the results are used directly, so
    // a rename there must be repeated here.
    platform::SceneObject* header = box->Find("Header");
    ui->uiTitle = header->Find("Title")->GetComponent<platform::Label>();
    ui->uiTitle->Object()->SetLocalPosition({at.titleX, 0});
    // AddDialogBox makes the title nearly as wide as the body. At 260 it reaches 130 to each side
    // and clears the page buttons, whose inner edges are 150 from its centre.
    ui->uiTitle->SetSize(260, 60);
    ui->uiPageButtonPrv = AddRoundButton(header, "uiPageButtonPrv", "UI-Page-Prev", at.titleX - 180, 0);
    ui->uiPageButtonNext = AddRoundButton(header, "uiPageButtonNext", "UI-Page-Next", at.titleX + 180, 0);
    ui->uiInfoButton = AddRoundButton(header, "uiInfoButton", "UI-Icon-Help", -at.width / 2 + 46, 0);

    // Weekday captions over the grid, Sunday first.
    const float pitchX = 80 * at.gridScale;
    // Centre of the Sunday column, three pitches left of the grid's centre. Landscape: 80 * 0.95 =
    // 76, so Sunday is at -290 - 228 = -518 and Saturday at -62. Portrait: 88, from -264 to 264.
    const float left = at.gridX - 3 * pitchX;
    static constexpr std::array<const char*, 7> kDays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    for (size_t c = 0; c < kDays.size(); ++c) {
        DailyWidgets::Caption(box, kDays[c], left + pitchX * static_cast<float>(c), at.gridTopY + 52,
                              pitchX - 4, 32, 22, 3, true, kSoftInk);
    }
    // The scale sits on this parent, so cells under it are placed in unscaled units, while the
    // weekday captions, which lie outside it, need the scaled pitch to line up.
    ui->dateObjParent = DailyWidgets::Child(box, "dateObjParent", left, at.gridTopY);
    ui->dateObjParent->SetLocalScale({at.gridScale, at.gridScale, 1});

    // Medals and counts: the top medal, the month's solved days and the all-time crowns.
    platform::SceneObject* medals = DailyWidgets::Child(box, "TopMedal", at.sideX - 170, at.medalY);
    // The order 10, 20, every day is shared by uiMedalTopIcon, the bar's medal lists and the
    // banner's uiMedals, so one index means the same medal in each. Change them together.
    static constexpr std::array<const char*, 3> kMedals = {"UI-Medal-10", "UI-Medal-20", "UI-Medal-All"};
    for (const char* sprite : kMedals) {
        platform::SceneObject* medal = DailyWidgets::Child(medals, sprite, 0, 0);
        UiBuilder::AddSprite(medal, sprite, 96, 96, 4);
        medal->SetActive(false);
        ui->uiMedalTopIcon.push_back(medal);
    }
    // On the group and not on a medal, so scaling it carries whichever medal is shown.
    ui->aniMedalIcon = medals->AddComponent<platform::Animation>();
    platform::SceneObject* month = DailyWidgets::Child(box, "MonthGroup", at.sideX, at.medalY);
    UiBuilder::AddSprite(month, "UI-Panel-Inset", 180, 100, 2, true);
    DailyWidgets::Caption(month, "This month", 0, 24, 170, 30, 22, 3, false, kSoftInk);
    ui->uiMonthWinTimes =
        DailyWidgets::Text(month, "uiMonthWinTimes", "0", -28, -14, 70, 44, 38, true, kInk, 3);
    // Right-aligned so that the count stays close to the slash with one digit or two: the label
    // ends at 7 and the slash's box begins at 8.
    ui->uiMonthWinTimes->SetAlignment(platform::Label::Alignment::right);
    DailyWidgets::Text(month, "Slash", "/", 18, -16, 20, 36, 28, true, kSoftInk, 3);
    ui->uiTotalDays = DailyWidgets::Text(month, "uiTotalDays", "31", 50, -16, 44, 36, 28, true, kSoftInk, 3);
    platform::SceneObject* all = DailyWidgets::Child(box, "AllGroup", at.sideX + 190, at.medalY);
    UiBuilder::AddSprite(all, "UI-Panel-Inset", 180, 100, 2, true);
    UiBuilder::AddSprite(DailyWidgets::Child(all, "Crown", -50, -14), "UI-Crown", 44, 38, 3);
    DailyWidgets::Caption(all, "All crowns", 0, 24, 170, 30, 22, 3, false, kSoftInk);
    ui->uiAllWinTimes = DailyWidgets::Text(all, "uiAllWinTimes", "0", 20, -14, 110, 44, 38, true, kInk, 3);

    // The month's progress, its medals at 10, 20 and every day, and the count of days.
    platform::SceneObject* barGo = DailyWidgets::Child(box, "uiProgress", at.sideX, at.barY);
    UiBuilder::AddSprite(barGo, "UI-Progress-Back", at.barWidth, 28, 3, true);
    platform::SceneObject* fill = DailyWidgets::Child(barGo, "Foreground", 0, 0);
    // Smaller than the back by 8 both ways, which leaves a rim of 4 around the fill.
    UiBuilder::AddSprite(fill, "UI-Progress-Fill", at.barWidth - 8, 20, 4, true);
    ui->uiProgress = barGo->AddComponent<platform::ProgressBar>();
    const float barLeft = -at.barWidth / 2;
    // The bar's length stands for 31 days. In portrait, 480 wide, day 10 falls at -240 + 154.8 =
    // -85.2, day 20 at 69.7 and the last medal at the right end, 240.
    const std::array<float, 3> medalAt = {barLeft + at.barWidth * 10.0f / 31.0f,
                                          barLeft + at.barWidth * 20.0f / 31.0f, at.barWidth / 2};
    for (int i = 0; i < 3; ++i) {
        const BarMedal medal = AddBarMedal(barGo, i, medalAt[static_cast<size_t>(i)], false);
        // These five lists are parallel: entry i of each belongs to medal i, so they must be
        // filled together and in this order.
        ui->uiMedalBarIcon.push_back(medal.earned);
        ui->uiMedalTipBoxParent.push_back(medal.area);
        ui->uiMedalTipBox.push_back(medal.tip);
        ui->uiMedalTipBoxStatus.push_back(medal.status);
        ui->uiMedalTipBoxProgress.push_back(medal.progress);
    }

    // The selected day: its state icon, title and state, and play or replay.
    platform::SceneObject* day = DailyWidgets::Child(box, "DayPanel", at.sideX, at.dayY);
    UiBuilder::AddSprite(day, "UI-Panel-Inset", at.dayWidth, 130, 2, true);
    static constexpr std::array<const char*, 3> kStateIcons = {"UI-Crown-Grey", "UI-Crown",
                                                               "UI-Crown-Platinum"};
    // The three state icons share one place and start hidden, in the order grey, gold, platinum.
    for (const char* sprite : kStateIcons) {
        platform::SceneObject* icon = DailyWidgets::Child(day, sprite, -at.dayWidth / 2 + 60, 0);
        UiBuilder::AddSprite(icon, sprite, 72, 62, 3);
        icon->SetActive(false);
        ui->uiDayStateIcon.push_back(icon);
    }
    ui->uiDayTitle =
        DailyWidgets::Text(day, "uiDayTitle", "", -at.dayWidth / 2 + 200, 24, 200, 40, 30, true, kInk, 3);
    ui->uiDayState =
        DailyWidgets::Text(day, "uiDayState", "", -at.dayWidth / 2 + 200, -22, 200, 36, 26, true, kInk, 3);
    // Play and Replay take the same spot and both start hidden. In landscape, with a panel 520
    // wide, the button's left edge is at 45 and the day's title ends at 40, so a narrower panel
    // would make them overlap.
    const float playX = at.dayWidth / 2 - 115;
    ui->uiPlayButton =
        AddIconButton(day, "uiPlayButton", "UI-Button-Green", "UI-Icon-Play", "Play", playX, 0, 200, 84);
    ui->uiReplayButton = AddIconButton(day, "uiReplayButton", "UI-Button-Blue", "UI-Icon-Restart", "Replay",
                                       playX, 0, 200, 84);
    ui->uiPlayButton->Object()->SetActive(false);
    ui->uiReplayButton->Object()->SetActive(false);

    // The reminder switch and the leaderboards.
    platform::SceneObject* remind =
        DailyWidgets::Child(box, "uiCheckToggle", at.sideX - at.dayWidth / 2 + 40, at.rowY);
    UiBuilder::AddSprite(remind, "UI-Checkbox", 48, 48, 3);
    platform::SceneObject* check = DailyWidgets::Child(remind, "Checkmark", 0, 0);
    UiBuilder::AddSprite(check, "UI-Checkbox-On", 48, 48, 4);
    auto* toggle = remind->AddComponent<platform::Toggle>();
    toggle->SetCheckmark(check);
    ui->uiCheckToggle = toggle;
    platform::Label* remindText =
        DailyWidgets::Caption(remind, "Daily reminder", 120, 0, 180, 40, 26, 3, false, kInk);
    // Left-aligned so that the words start beside the checkbox however short the translation is.
    // In landscape this label ends at 290 and the leaderboard button starts at 305.
    remindText->SetAlignment(platform::Label::Alignment::left);
    ui->uiLeaderButton = AddIconButton(box, "uiLeaderButton", "UI-Button-Purple", "UI-Icon-Leaderboard",
                                       "Leaderboard", at.sideX + at.dayWidth / 2 - 130, at.rowY, 250, 80);

    // The award banners.
    platform::SceneObject* crownBanner = AddBanner(object, "uiGetCrown", "You won a crown!");
    UiBuilder::AddSprite(DailyWidgets::Child(crownBanner, "Award", 0, 60), "UI-Crown", 220, 190, 2);
    ui->uiGetCrown = crownBanner->AddComponent<UIDaily30GetCrown>();
    ui->uiGetCrown->ani = crownBanner->AddComponent<platform::Animation>();
    platform::SceneObject* medalBanner = AddBanner(object, "uiGetMedal", "You won a medal!");
    // An empty holder: the clip scales it once for the three medals inside, which are left on
    // here.
    platform::SceneObject* award = DailyWidgets::Child(medalBanner, "Award", 0, 60);
    ui->uiGetMedal = medalBanner->AddComponent<UIDaily30GetMedal>();
    for (const char* sprite : kMedals) {
        platform::SceneObject* medal = DailyWidgets::Child(award, sprite, 0, 0);
        UiBuilder::AddSprite(medal, sprite, 200, 200, 2);
        ui->uiGetMedal->uiMedals.push_back(medal);
    }
    ui->uiGetMedal->ani = medalBanner->AddComponent<platform::Animation>();

    ui->uiDailyInfo = BuildInfo(scene, root, landscape);
    // Woken once so that its cells exist and its buttons answer, then hidden until the menu bar opens it.
    object->SetActive(true);
    object->SetActive(false);
    return ui;
}

// Follows the same steps as BuildCalendar: registered first, built inactive, woken once and left
// hidden. The clicks are not wired here; the component gets the three buttons through its fields.
UIDailyNotice* DailyScreens::BuildNotice(platform::SceneManager& scene, platform::SceneObject* root,
                                         bool landscape) {
    Register();
    platform::SceneObject* object =
        scene.CreateObject(landscape ? "UIDailyNoticeLandscape" : "UIDailyNotice", root);
    object->SetActive(false);
    object->AddComponent<platform::Panel>()->SetDepth(kNoticeDepth);
    auto* ui = object->AddComponent<UIDailyNotice>();
    ui->ani = object->AddComponent<platform::Animation>();
    const float w = 600;
    const float h = landscape ? 520 : 600;
    platform::Button* cross = nullptr;
    platform::SceneObject* box = DailyWidgets::AddDialogBox(object, "Daily Challenge", w, h, &cross);
    cross->Object()->SetName("uiNoticeCloseBtn");
    ui->uiCloseBtn = cross;
    UiBuilder::AddSprite(DailyWidgets::Child(box, "Crown", 0, h / 2 - 190), "UI-Crown", 140, 120, 3);
    platform::Label* text = DailyWidgets::Caption(box, "A new Daily Challenge is ready. Play it now?", 0, -30,
                                                  w - 90, 120, 30, 3, false, kInk);
    // The sentence is longer than one line of 510 units at size 30, so it needs to wrap within the
    // label's height of 120.
    text->SetWrap(true);
    const float buttonY = -h / 2 + 70;
    ui->uiLaterBtn = UiBuilder::AddTextButton(box, "uiLaterBtn", "UI-Button-Grey", "Later", 230, 84, 3);
    // Offsets of 140 with buttons 230 wide leave 50 between the two and 45 to each edge of the 600
    // wide body.
    ui->uiLaterBtn->Object()->SetLocalPosition({-140, buttonY});
    ui->uiPlayBtn = UiBuilder::AddTextButton(box, "uiNoticePlayBtn", "UI-Button-Green", "Play", 230, 84, 3);
    ui->uiPlayBtn->Object()->SetLocalPosition({140, buttonY});
    object->SetActive(true);
    object->SetActive(false);
    return ui;
}
