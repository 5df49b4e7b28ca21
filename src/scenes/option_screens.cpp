/*
 * Builds the options dialog for one orientation together with the four choosers that belong to it,
 * and registers the templates for the items in their grids. Build walks down the dialog with a
 * running y, adding rows, switches, previews and the foot, and stores the controls in fields of
 * UIOption. The choosers are separate objects under the same root at a higher depth. The dialogs
 * share one order: created inactive, given component and clips, filled, then woken once. The
 * wiring happens on that wake, so fields it needs have to be set before.
 */
#include "scenes/option_screens.h"

#include "platform/engine.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/scene_object.h"
#include "platform/tween/animation.h"
#include "platform/ui/box_collider.h"
#include "platform/ui/button.h"
#include "platform/ui/event_listener.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/sprite.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_texture.h"
#include "scenes/result_screens.h"
#include "scenes/screen_palette.h"
#include "scenes/ui_builder.h"
#include "ui/ui_backdrop.h"
#include "ui/ui_backdrop_item.h"
#include "ui/ui_card_back.h"
#include "ui/ui_card_back_item.h"
#include "ui/ui_card_front.h"
#include "ui/ui_language_item.h"
#include "ui/ui_option.h"
#include "ui/ui_select_language.h"
#include "ui/ui_tip_invite.h"

#include <string>
#include <vector>

namespace {
// Above the table and the menu bar's other screens; the choosers above the options; all below the
// prompts and message boxes.
constexpr int kOptionDepth = 2000;
constexpr int kChooserDepth = 2100;
constexpr float kDimmerAlpha = 0.6f;
constexpr float kHeaderHeight = 88;
// The default height in AddRow and AddChooserRow; Build passes its own rowH of 64 or 70 instead.
constexpr float kRowHeight = 76;
// Goes into the height of the portrait box, 1160 + 84 = 1244. The step between rows in Build is
// the local pitch, so changing this value doesn't move the rows closer together or apart.
constexpr float kRowPitch = 84;
constexpr float kButtonHeight = 88;
// Orientation toggles are exclusive within their layout.
constexpr int kOrientationGroup[2] = {71, 72};

using namespace screen_palette;

// The design size of a layout.
struct Design {
    float width;
    float height;
    bool landscape;
};

// Any value but kLandscape gives the portrait design. Build also uses the orientation as an index
// into kOrientationGroup, so there it has to be 0 or 1.
Design DesignOf(int orientation) {
    return orientation == OptionScreens::kLandscape ? Design{1280, 720, true} : Design{720, 1280, false};
}

platform::SceneObject* Child(platform::SceneObject* parent, const std::string& name, float x, float y) {
    platform::SceneObject* child = parent->CreateChild(name);
    child->SetLocalPosition({x, y});
    return child;
}

platform::Label* Caption(platform::SceneObject* parent, const std::string& name, const std::string& key,
                         float x, float y, float w, float h, float size, const platform::Color& color,
                         int depth, bool bold = false) {
    platform::Label* label = UiBuilder::AddCaption(Child(parent, name, x, y), key, w, h, size, depth, bold);
    label->SetColor(color);
    return label;
}

// A dialog's frame: the dimmer, the "Box" body with its header and title, and a corner cross that closes.
platform::SceneObject* AddDialogBox(platform::SceneObject* object, const std::string& title, float w, float h,
                                    UIDialog* dialog) {
    UiBuilder::AddDimmer(object, kDimmerAlpha);
    platform::SceneObject* box = object->CreateChild("Box");
    UiBuilder::AddSprite(box, "UI-Panel", w, h, 1, true);
    box->AddComponent<platform::BoxCollider>();
    platform::SceneObject* header = Child(box, "Header", 0, h / 2 - kHeaderHeight / 2);
    UiBuilder::AddSprite(header, "UI-Panel-Header", w, kHeaderHeight, 2, true);
    // Centred and w - 160 wide, the title stops 80 short of the right edge. The cross covers the
    // strip from 74 to 18 before that edge, so the two don't meet.
    Caption(header, "Title", title, 0, 0, w - 160, kHeaderHeight - 26, 38, kWhite, 3, true);
    platform::SceneObject* close = Child(header, "uiCloseBtn", w / 2 - 46, 0);
    UiBuilder::AddSprite(close, "UI-Close", 56, 56, 4);
    auto* cross = close->AddComponent<platform::Button>();
    cross->pressedScale = 0.9f;
    // The cross takes the same path as the escape key, so a change to that handler changes both.
    // The lambda keeps a plain pointer, which holds because the callers here pass a dialog that
    // sits on the object carrying this box.
    cross->AddOnClick([dialog] { dialog->OnEscapeKeyDown(); });
    return box;
}

platform::Button* AddButton(platform::SceneObject* parent, const std::string& name, const std::string& face,
                            const std::string& caption, float x, float y, float w) {
    platform::Button* button = UiBuilder::AddTextButton(parent, name, face, caption, w, kButtonHeight, 3);
    button->Object()->SetLocalPosition({x, y});
    return button;
}

// An inset row with an icon and a caption on the left; the caller puts its control on the right.
platform::SceneObject* AddRow(platform::SceneObject* box, const std::string& name, const std::string& icon,
                              const std::string& caption, float x, float y, float w, float h = kRowHeight) {
    platform::SceneObject* row = Child(box, name, x, y);
    UiBuilder::AddSprite(row, "UI-Panel-Inset", w, h, 2, true);
    // The icon covers 18 to 66 from the row's left edge, and the caption starts at 80.
    UiBuilder::AddSprite(Child(row, "Icon", -w / 2 + 42, 0), icon, 48, 48, 3)->SetColor(kSoftInk);
    // The label is placed by its centre, hence the half width. In a row 600 wide it is 320 wide
    // and centred at -300 + 80 + 160 = -60, so it runs from -220 to 100 and leaves the last 200
    // for the control.
    platform::Label* label =
        Caption(row, "Caption", caption, -w / 2 + 80 + (w - 280) / 2, 0, w - 280, 44, 30, kInk, 3);
    label->SetAlignment(platform::Label::Alignment::left);
    return row;
}

// An on/off switch at the right end of a row.
platform::Toggle* AddSwitch(platform::SceneObject* row, const std::string& name, float rowWidth) {
    // With its centre 76 before the right edge and a width of 104, the switch covers the strip
    // from 128 to 24 before that edge, inside the 200 that AddRow keeps free.
    platform::SceneObject* go = Child(row, name, rowWidth / 2 - 76, 0);
    UiBuilder::AddSprite(go, "UI-Toggle-Off", 104, 56, 4);
    // The on picture has the same size as the off picture and lies one depth above it, so showing
    // it covers the other and the off picture needs no switching.
    platform::SceneObject* on = Child(go, "Checkmark", 0, 0);
    UiBuilder::AddSprite(on, "UI-Toggle-On", 104, 56, 5);
    auto* toggle = go->AddComponent<platform::Toggle>();
    toggle->SetCheckmark(on);
    return toggle;
}

// A chooser row: the whole row is tappable and shows a preview and an arrow on its right.
platform::SceneObject* AddChooserRow(platform::SceneObject* box, const std::string& name,
                                     const std::string& icon, const std::string& caption, float x, float y,
                                     float w, float h = kRowHeight) {
    platform::SceneObject* row = AddRow(box, name, icon, caption, x, y, w, h);
    // No Button is added: the row's object itself goes to the dialog, and the collider gives it a
    // touch area.
    row->AddComponent<platform::BoxCollider>();
    // The arrow covers 48 to 20 before the right edge. The previews that Build adds come no nearer
    // to that edge than 74, so they stay clear of it.
    UiBuilder::AddSprite(Child(row, "Arrow", w / 2 - 34, 0), "UI-Arrow-Right", 28, 40, 4)->SetColor(kSoftInk);
    return row;
}

// One of the orientation choices: a radio with its caption beside it (wide rows) or below it (narrow rows),
// the caption wide enough for every language at one size.
platform::Toggle* AddOrientationChoice(platform::SceneObject* row, const std::string& name,
                                       const std::string& caption, bool below, float labelWidth, int group) {
    // Stays at the row's centre until the caller moves it to its place.
    platform::SceneObject* go = row->CreateChild(name);
    UiBuilder::AddSprite(go, "UI-Radio-Off", 44, 44, 4);
    platform::SceneObject* on = Child(go, "Checkmark", 0, 0);
    UiBuilder::AddSprite(on, "UI-Radio-On", 44, 44, 5);
    if (below) {
        // The radio reaches down to -22, and a caption 28 high centred at -36 begins right there,
        // so a taller caption would need a lower centre.
        Caption(go, "Caption", caption, 0, -36, labelWidth, 28, 22, kInk, 4);
    } else {
        // The caption starts 34 from the radio's centre, which is 12 past its edge; half the width
        // is added because the label is placed by its centre.
        Caption(go, "Caption", caption, 34 + labelWidth / 2, 0, labelWidth, 40, 26, kInk, 4)
            ->SetAlignment(platform::Label::Alignment::left);
    }
    auto* toggle = go->AddComponent<platform::Toggle>();
    toggle->SetCheckmark(on);
    toggle->group = group;
    return toggle;
}

// A hidden dialog object of the chooser depth with its animation.
platform::SceneObject* DialogObject(platform::SceneManager& scene, platform::SceneObject* root,
                                    const std::string& name, int depth) {
    platform::SceneObject* object = scene.CreateObject(name, root);
    // Hidden before any component is added, so the dialog's own wake waits for the call to Wake.
    // The animation is not added here but in AddOpenAndClose, once the dialog component exists.
    object->SetActive(false);
    object->AddComponent<platform::Panel>()->SetDepth(depth);
    return object;
}

// A clipped, scrolling area of the box holding a grid of fixed cells; returns the grid. The selection layer
// lies in the same content, so the frame scrolls with the tiles.
platform::GridLayout* AddScrollGrid(platform::SceneObject* box, float y, float w, float h, float cellW,
                                    float cellH, int perLine, int depth, platform::ScrollView** view,
                                    platform::SceneObject** selectParent) {
    platform::SceneObject* area = Child(box, "uiScrollView", 0, y);
    // Clipping is set on a panel, so the area gets one of its own; on the dialog's panel it would
    // cut the frame and the buttons too.
    area->AddComponent<platform::Panel>()->SetDepth(depth);
    area->GetComponent<platform::Panel>()->SetClipping({-w / 2, -h / 2, w, h});
    platform::SceneObject* content = Child(area, "Content", 0, 0);
    *view = area->AddComponent<platform::ScrollView>();
    (*view)->SetContent(content);
    // The origin is the centre of the first cell. Three columns of 168 start at -168 and go on to
    // 0 and 168, which centres the line, and the first row's upper edge meets the upper edge of
    // the area.
    platform::SceneObject* gridGo =
        Child(content, "uiGrid", -cellW * static_cast<float>(perLine - 1) / 2, h / 2 - cellH / 2);
    auto* grid = gridGo->AddComponent<platform::GridLayout>();
    grid->cellWidth = cellW;
    grid->cellHeight = cellH;
    grid->maxPerLine = perLine;
    *selectParent = Child(content, "uiSelectParent", 0, 0);
    // The selection layer lies at the content's origin and the grid does not, so a tile's position
    // within the grid has to be shifted by the grid's own position before the selection frame can
    // use it.
    return grid;
}

platform::SceneObject* BuildBackdropTile(platform::SceneManager& scene, platform::SceneObject* parent) {
    platform::SceneObject* object = scene.CreateObject("UI_BackdropItem", parent);
    auto* item = object->AddComponent<UIBackdropItem>();
    item->uiTexture = object->AddComponent<platform::UiTexture>();
    // The cell is 168 by 284, so neighbouring tiles are 24 apart across and 28 apart down. A
    // change of size here has to go with the numbers in BuildBackdrop.
    item->uiTexture->SetSize(144, 256);
    item->uiTexture->SetDepth(2);
    object->AddComponent<platform::BoxCollider>();
    item->uiInviteLockIconGo = Child(object, "uiInviteLockIconGo", 0, 0);
    UiBuilder::AddSprite(item->uiInviteLockIconGo, "UI-Lock", 64, 76, 4);
    // The badge spans 12 to 84 across while the tile ends at 72, so it sticks out 12 on the right,
    // half of the gap to the next tile.
    item->uiNewIconGo = Child(object, "uiNewIconGo", 48, 104);
    UiBuilder::AddSprite(item->uiNewIconGo, "UI-Badge-New", 72, 40, 5);
    // Both marks start hidden, so a fresh tile shows neither the lock nor the badge until one is
    // switched on.
    item->uiInviteLockIconGo->SetActive(false);
    item->uiNewIconGo->SetActive(false);
    return object;
}

platform::SceneObject* BuildCardBackTile(platform::SceneManager& scene, platform::SceneObject* parent) {
    platform::SceneObject* object = scene.CreateObject("UI_CardBackItem", parent);
    auto* item = object->AddComponent<UICardBackItem>();
    // The starting picture is a placeholder that gives the tile its size of 112 by 156;
    // BuildCardBack's cell and frame sizes are fitted to it.
    item->uiTexture = UiBuilder::AddSprite(object, "Card-Back-BG-01", 112, 156, 2);
    // The chooser's 32 backs decode one after another as it opens: each tile shows its back once decoded
    // instead of the opening frame waiting for all of them.
    item->uiTexture->SetWaitsForPicture(false);
    object->AddComponent<platform::BoxCollider>();
    item->uiLockIconGo = Child(object, "uiLockIconGo", 0, 0);
    item->uiLockIcon = UiBuilder::AddSprite(item->uiLockIconGo, "Card-Lock2", 56, 68, 4);
    item->uiNewIconGo = Child(object, "uiNewIconGo", 36, 62);
    UiBuilder::AddSprite(item->uiNewIconGo, "UI-Badge-New", 64, 36, 5);
    item->uiLockIconGo->SetActive(false);
    item->uiNewIconGo->SetActive(false);
    return object;
}

platform::SceneObject* BuildLanguageRow(platform::SceneManager& scene, platform::SceneObject* parent,
                                        float w) {
    platform::SceneObject* object = scene.CreateObject("UI_LanguageItem", parent);
    auto* item = object->AddComponent<UILanguageItem>();
    UiBuilder::AddSprite(object, "UI-Panel-Inset", w, 72, 2, true);
    object->AddComponent<platform::BoxCollider>();
    item->uiFlag = UiBuilder::AddSprite(Child(object, "uiFlag", -w / 2 + 54, 0), "Flag_English", 66, 44, 3);
    // Centred at 20 and w - 200 wide, the name starts 120 from the row's left edge, past the flag
    // that ends at 87, and stops 80 before the right edge, clear of the check mark that begins at
    // 66.
    platform::Label* name =
        UiBuilder::AddLabel(Child(object, "uiCountry", 20, 0), "", w - 200, 44, 30, 3, false);
    name->SetAlignment(platform::Label::Alignment::left);
    name->SetColor(kInk);
    item->uiCountry = name;
    item->uiSelectedGo = Child(object, "uiSelectedGo", w / 2 - 44, 0);
    UiBuilder::AddSprite(item->uiSelectedGo, "UI-Check", 44, 44, 4);
    return object;
}

// Gives a dialog its animation and makes sure the clips exist. It runs for each of the five
// dialogs of a Build, so RegisterClips has to bear repeated calls. The dialog must already be a
// component of its object, because the animation is added to that same object.
void AddOpenAndClose(UIDialog* dialog) {
    // The clips are the statistics screen's, registered with it.
    ResultScreens::RegisterClips();
    dialog->ani = dialog->Object()->AddComponent<platform::Animation>();
}

// Wakes a dialog once so that it wires itself, then hides it until it is opened.
void Wake(platform::SceneObject* object) {
    // Fields that the wiring reads must be filled by now. Setting the object active and inactive
    // in one go leaves it hidden when the builder returns.
    object->SetActive(true);
    object->SetActive(false);
}

// The backdrop and card-back choosers share one frame: a scrolling grid of tiles, the selection frame
// over the chosen tile, and OK.
struct TileGrid {
    // The cell is the step from tile to tile, not the tile's size. The frame is 20 larger than the
    // tile both ways and still fits the cell: a backdrop of 144 by 256 has a frame of 164 by 276
    // in a cell of 168 by 284.
    float cellW;
    float cellH;
    float selectW;
    float selectH;
    int portraitColumns;
    int landscapeColumns;
};

// Chooser has to be a UIDialog with the fields host, uiGrid, uiScrollView, uiSelectParent,
// uiSelect and uiDoneBtn. The sizes that differ between the two choosers come in through grid, and
// the design picks the column count.
template <class Chooser>
Chooser* BuildTileChooser(platform::SceneManager& scene, platform::SceneObject* root, OptionsHost* host,
                          const Design& design, const std::string& name, const std::string& title,
                          const TileGrid& grid) {
    platform::SceneObject* object = DialogObject(scene, root, name, kChooserDepth);
    auto* ui = object->template AddComponent<Chooser>();
    AddOpenAndClose(ui);
    ui->host = host;
    const float w = design.landscape ? 1200 : 660;
    const float h = design.landscape ? 680 : 1140;
    platform::SceneObject* box = AddDialogBox(object, title, w, h, ui);
    // The 60 covers 12 below the header, 32 above the button and 16 below it. In portrait the area
    // is 1140 - 88 - 88 - 60 = 904 high, centred at 18 and spanning -434 to 470; the button's
    // upper edge is at -466.
    const float areaH = h - kHeaderHeight - kButtonHeight - 60;
    const float areaY = h / 2 - kHeaderHeight - 12 - areaH / 2;
    platform::SceneObject* selectParent = nullptr;
    // The grid comes back empty; no tiles are made here. Its panel lies one depth above the
    // dialog's own, so the tiles draw over the box.
    ui->uiGrid = AddScrollGrid(box, areaY, w - 40, areaH, grid.cellW, grid.cellH,
                               design.landscape ? grid.landscapeColumns : grid.portraitColumns,
                               kChooserDepth + 1, &ui->uiScrollView, &selectParent);
    ui->uiSelectParent = selectParent;
    ui->uiSelect = Child(selectParent, "uiSelect", 0, 0);
    // Depth 6 puts the frame over the tile's picture, lock and badge, which go up to 5.
    UiBuilder::AddSprite(ui->uiSelect, "UI-Frame-Select", grid.selectW, grid.selectH, 6, true);
    // With no tiles in the grid there is nothing to frame yet.
    ui->uiSelect->SetActive(false);
    ui->uiDoneBtn = AddButton(box, "uiDoneBtn", "UI-Button-Green", "OK", 0, -h / 2 + 60, 260);
    Wake(object);
    return ui;
}

UIBackdrop* BuildBackdrop(platform::SceneManager& scene, platform::SceneObject* root, OptionsHost* host,
                          const Design& design) {
    return BuildTileChooser<UIBackdrop>(scene, root, host, design, "UIBackdrop", "Backdrop",
                                        TileGrid{168, 284, 164, 276, 3, 7});
}

UICardBack* BuildCardBack(platform::SceneManager& scene, platform::SceneObject* root, OptionsHost* host,
                          const Design& design) {
    // In portrait four columns of 136 take 544 of the area's 620, and a fifth would need 680. In
    // landscape eight take 1088 of 1160, and a ninth would need 1224.
    return BuildTileChooser<UICardBack>(scene, root, host, design, "UICardBack", "Card Back",
                                        TileGrid{136, 180, 132, 176, 4, 8});
}

// Builds the card face chooser with two fixed samples side by side instead of a scrolling grid, so
// it needs no item template and has its own smaller box. The frame is a sibling of the samples at
// the same height, so choosing the other one takes just a change of its x.
UICardFront* BuildCardFront(platform::SceneManager& scene, platform::SceneObject* root, OptionsHost* host,
                            const Design& design) {
    platform::SceneObject* object = DialogObject(scene, root, "UICardFront", kChooserDepth);
    auto* ui = object->AddComponent<UICardFront>();
    AddOpenAndClose(ui);
    ui->host = host;
    const float w = design.landscape ? 900 : 660;
    const float h = design.landscape ? 600 : 700;
    platform::SceneObject* box = AddDialogBox(object, "Card Face", w, h, ui);
    const float sampleY = 20;
    for (int style = 0; style < 2; ++style) {
        // The samples mirror each other: in portrait they sit at -155 and 155, and with 220 in
        // width they leave 90 between them.
        const float x = style == 0 ? -w / 4 + 10 : w / 4 - 10;
        platform::SceneObject* sample = Child(box, "uiCardFront" + std::to_string(style), x, sampleY);
        char sprite[32];
        // Styles count from 0 in the list but from 1 in the picture names: style 0 uses
        // Card-Style-01.
        std::snprintf(sprite, sizeof sprite, "Card-Style-%02d", style + 1);
        UiBuilder::AddSprite(sample, sprite, 220, 308, 3);
        sample->AddComponent<platform::BoxCollider>();
        ui->uiCardFrontList[static_cast<size_t>(style)] = sample;
    }
    ui->uiSelect = Child(box, "uiSelect", 0, sampleY);
    // 12 larger than the sample on each side. It starts midway between the two, so it has to be
    // moved before it frames either.
    UiBuilder::AddSprite(ui->uiSelect, "UI-Frame-Select", 244, 332, 5, true);
    ui->uiDoneBtn = AddButton(box, "uiDoneBtn", "UI-Button-Green", "OK", 0, -h / 2 + 60, 260);
    Wake(object);
    return ui;
}

UISelectLanguage* BuildLanguage(platform::SceneManager& scene, platform::SceneObject* root,
                                const Design& design, int orientation) {
    platform::SceneObject* object = DialogObject(scene, root, "UISelectLanguage", kChooserDepth);
    auto* ui = object->AddComponent<UISelectLanguage>();
    AddOpenAndClose(ui);
    // This chooser is given the orientation and no host, unlike the other three.
    ui->uiOrientation = orientation;
    const float w = design.landscape ? 1200 : 660;
    const float h = design.landscape ? 680 : 1140;
    platform::SceneObject* box = AddDialogBox(object, "Language", w, h, ui);
    const float areaH = h - kHeaderHeight - kButtonHeight - 60;
    const float areaY = h / 2 - kHeaderHeight - 12 - areaH / 2;
    platform::SceneObject* selectParent = nullptr;
    const int perLine = design.landscape ? 2 : 1;
    // One column of 600 in portrait, two of 570 in landscape. The rows registered in
    // RegisterTemplates are 600 and 560 wide to match, so these widths have to change together.
    const float cellW = (w - 60) / static_cast<float>(perLine);
    ui->uiTable = AddScrollGrid(box, areaY, w - 40, areaH, cellW, 80, perLine, kChooserDepth + 1,
                                &ui->uiScrollview, &selectParent);
    ui->uiSelectParentView = selectParent;
    ui->uiConfirmBtn = AddButton(box, "uiConfirmBtn", "UI-Button-Green", "OK", 0, -h / 2 + 60, 260);
    Wake(object);
    return ui;
}
} // namespace

void OptionScreens::RegisterTemplates() {
    platform::Resources& resources = platform::Engine::Current().GetResources();
    // Build calls this for each options dialog, so a second call must do nothing. The backdrop
    // template stands for all four: a template added below is covered by the same check, but one
    // registered elsewhere under that name would hide the rest.
    if (resources.HasTemplate(UIBackdropItem::kTemplate)) {
        return;
    }
    resources.RegisterTemplate(UIBackdropItem::kTemplate, BuildBackdropTile);
    resources.RegisterTemplate(UICardBackItem::kTemplate, BuildCardBackTile);
    // BuildLanguageRow takes a width that a template builder has no parameter for, so a lambda
    // fixes it. The row fills its portrait cell of 600.
    resources.RegisterTemplate(UILanguageItem::kTemplate,
                               [](platform::SceneManager& scene, platform::SceneObject* parent) {
                                   return BuildLanguageRow(scene, parent, 600);
                               });
    // 560 in a cell of 570 leaves 10 between the two columns.
    resources.RegisterTemplate(UILanguageItem::kHorizontalTemplate,
                               [](platform::SceneManager& scene, platform::SceneObject* parent) {
                                   return BuildLanguageRow(scene, parent, 560);
                               });
}

UIOption* OptionScreens::Build(platform::SceneManager& scene, platform::SceneObject* root, OptionsHost* host,
                               UITipInvite* tipInvite, int orientation) {
    RegisterTemplates();
    const Design design = DesignOf(orientation);
    // Just the options object gets the suffix. The choosers carry the same names in both
    // orientations, so a name alone doesn't tell which layout one belongs to.
    const std::string suffix = design.landscape ? "Landscape" : "";
    platform::SceneObject* object = DialogObject(scene, root, "UIOption" + suffix, kOptionDepth);
    auto* ui = object->AddComponent<UIOption>();
    AddOpenAndClose(ui);
    ui->host = host;
    ui->uiTipInvite = tipInvite;

    const float w = design.landscape ? 1200 : 660;
    const float h = design.landscape ? 680 : 1160 + kRowPitch;
    platform::SceneObject* box = AddDialogBox(object, "Options", w, h, ui);
    // Portrait: one column of rows; landscape: the switches on the left, the choosers on the right.
    const float columnW = design.landscape ? (w - 60) / 2 : w - 60;
    // In landscape the columns are 570 wide and centred at -295 and 295, which leaves 20 between
    // them and 20 to the box's edges. In portrait both centres are 0, so the same code stacks one
    // column.
    const float leftX = design.landscape ? -(columnW / 2 + 10) : 0;
    const float rightX = design.landscape ? columnW / 2 + 10 : 0;
    // Six switches and four choosers in the height of either design: lower rows, closer together.
    const float rowH = design.landscape ? 64 : 70;
    const float pitch = design.landscape ? 70 : 76;
    // y is the centre of the next row, and each row is followed by a step of pitch. The first lies
    // 20 below the header: 479 in portrait, 200 in landscape.
    float y = h / 2 - kHeaderHeight - 20 - rowH / 2;

    ui->uiSound = AddSwitch(AddRow(box, "SoundRow", "UI-Icon-Sound-On", "Sound", leftX, y, columnW, rowH),
                            "uiSound", columnW);
    y -= pitch;
    ui->uiDraw3 = AddSwitch(AddRow(box, "Draw3Row", "UI-Icon-Game", "Draw 3", leftX, y, columnW, rowH),
                            "uiDraw3", columnW);
    y -= pitch;
    ui->uiHint = AddSwitch(AddRow(box, "HintRow", "UI-Icon-Hint", "Auto Hint", leftX, y, columnW, rowH),
                           "uiHint", columnW);
    y -= pitch;
    ui->uiLeftHand =
        AddSwitch(AddRow(box, "LeftHandRow", "UI-Icon-Hand", "Left-Handed", leftX, y, columnW, rowH),
                  "uiLeftHand", columnW);
    y -= pitch;
    ui->uiWinnable = AddSwitch(
        AddRow(box, "WinnableRow", "UI-Icon-Trophy", "Winnable Deals Only", leftX, y, columnW, rowH),
        "uiWinnable", columnW);
    y -= pitch;
    // Landscape gives it the fifth place of the choosers' column.
    platform::SceneObject* signalRow = nullptr;
    // In portrait the row belongs here, before the orientation block. In landscape signalRow stays
    // null until the choosers are placed; both paths set it before the switch is added.
    if (!design.landscape) {
        signalRow = AddRow(box, "WinSignalRow", "UI-Icon-Hint", "Win Signal", leftX, y, columnW, rowH);
        y -= pitch;
    }
    // The two arrays run in parallel, and the same index goes into uiOrientation: 0 is portrait, 1
    // landscape, 2 auto. Reordering them changes what the dialog's entries mean.
    const std::string names[3] = {"uiPortrait", "uiLandscape", "uiAuto"};
    const std::string captions[3] = {"Portrait", "Landscape", "Auto"};
    if (design.landscape) {
        // Across the whole box below both columns: the caption on the left, the three choices in a line.
        const float rowW = w - 60;
        const float orientationH = 96;
        // After five rows y is -150, so the row is centred at -150 + 32 - 8 - 48 = -174 and spans
        // -222 to -126. The last rows of both columns end at -112, and the foot's buttons begin at
        // -226.
        const float rowY = y + rowH / 2 - 8 - orientationH / 2;
        platform::SceneObject* orientationRow =
            AddRow(box, "OrientationRow", "UI-Icon-Orientation", "Orientation", 0, rowY, rowW, orientationH);
        // AddRow made the caption w - 280 = 860 wide, which would run under the choices. At 300
        // wide its centre moves to 80 + 150 from the left edge, so the text still starts at 80.
        orientationRow->Find("Caption")->SetLocalPosition({-rowW / 2 + 80 + 150, 0});
        orientationRow->Find("Caption")->GetComponent<platform::Label>()->SetSize(300, 44);
        for (size_t i = 0; i < 3; ++i) {
            platform::Toggle* toggle = AddOrientationChoice(orientationRow, names[i], captions[i], false, 190,
                                                            kOrientationGroup[orientation]);
            // The radios sit at -130, 120 and 370, and the shortened caption ends at -190, before
            // the first of them.
            toggle->Object()->SetLocalPosition({-rowW / 2 + 440 + 250 * static_cast<float>(i), 0});
            ui->uiOrientation[i] = toggle;
        }
        // The switches used up y on the left, so it goes back to the first row, at 200, for the
        // column of choosers.
        y = h / 2 - kHeaderHeight - 20 - rowH / 2;
    } else {
        // The caption over the three choices, each with its own caption below it.
        const float orientationH = 136;
        // y was set for a row 70 high. Lowering it by (136 - 70) / 2 = 33 keeps the usual gap of 6
        // above this taller row.
        y -= (orientationH - rowH) / 2;
        platform::SceneObject* orientationRow =
            AddRow(box, "OrientationRow", "UI-Icon-Orientation", "Orientation", 0, y, columnW, orientationH);
        // Caption and icon move up into the upper half. The caption then spans 16 to 60, and the
        // radios, centred at -6, reach up to 16, so the two just touch.
        orientationRow->Find("Caption")->SetLocalPosition({-columnW / 2 + 80 + (columnW - 280) / 2, 38});
        orientationRow->Find("Icon")->SetLocalPosition({-columnW / 2 + 42, 38});
        // 560 / 3 is about 187 for a choice, so the three centres lie near -187, 0 and 187. The
        // captions are 8 narrower than the step, which keeps neighbours apart.
        const float step = (columnW - 40) / 3;
        for (size_t i = 0; i < 3; ++i) {
            platform::Toggle* toggle = AddOrientationChoice(orientationRow, names[i], captions[i], true,
                                                            step - 8, kOrientationGroup[orientation]);
            toggle->Object()->SetLocalPosition(
                {-columnW / 2 + 20 + step * (static_cast<float>(i) + 0.5f), -6});
            ui->uiOrientation[i] = toggle;
        }
        // From this row's centre to the next row's: half of each height and a gap of 8, here 68 +
        // 8 + 35 = 111.
        y -= orientationH / 2 + 8 + rowH / 2;
    }

    platform::SceneObject* backdrop =
        AddChooserRow(box, "uiBackdropBtn", "UI-Icon-Backdrop", "Backdrop", rightX, y, columnW, rowH);
    ui->uiBackdropBtn = backdrop;
    platform::SceneObject* backdropPreview = Child(backdrop, "uiBackdropTexture", columnW / 2 - 100, 0);
    ui->uiBackdropTexture = backdropPreview->AddComponent<platform::UiTexture>();
    // As high as a landscape row, which is 64, so a larger preview would stick out of it.
    ui->uiBackdropTexture->SetSize(36, 64);
    ui->uiBackdropTexture->SetDepth(4);
    y -= pitch;
    platform::SceneObject* cardBack =
        AddChooserRow(box, "uiCardBackBtn", "UI-Icon-CardBack", "Card Back", rightX, y, columnW, rowH);
    ui->uiCardBackBtn = cardBack;
    ui->uiCardBackSprite = UiBuilder::AddSprite(Child(cardBack, "uiCardBackSprite", columnW / 2 - 100, 0),
                                                "Card-Back-BG-01", 46, 64, 4);
    y -= pitch;
    platform::SceneObject* cardFront =
        AddChooserRow(box, "uiCardFrontBtn", "UI-Icon-CardFront", "Card Face", rightX, y, columnW, rowH);
    ui->uiCardFrontBtn = cardFront;
    ui->uiCardFrontSprite = UiBuilder::AddSprite(Child(cardFront, "uiCardFrontSprite", columnW / 2 - 100, 0),
                                                 "Card-Style-01", 46, 64, 4);
    y -= pitch;
    platform::SceneObject* language =
        AddChooserRow(box, "uiLanguageBtn", "UI-Icon-Language", "Language", rightX, y, columnW, rowH);
    ui->uiLanguageBtn = language;
    ui->uiLanguageSprite = UiBuilder::AddSprite(Child(language, "uiLanguageSprite", columnW / 2 - 104, 0),
                                                "Flag_English", 60, 40, 4);
    if (design.landscape) {
        // The fifth place on the right, at -80, level with the last switch on the left. Portrait
        // needs no such step because the language row is its last.
        y -= pitch;
        signalRow = AddRow(box, "WinSignalRow", "UI-Icon-Hint", "Win Signal", rightX, y, columnW, rowH);
    }
    // One call serves both layouts, since columnW is the width of the row in either.
    ui->uiWinSignal = AddSwitch(signalRow, "uiWinSignal", columnW);

    // The foot: support mail, invite and quit, then the button that closes.
    const float footY = design.landscape ? -h / 2 + 70 : -h / 2 + 170;
    const float footW = design.landscape ? 260 : 190;
    const float footStep = design.landscape ? 280 : 205;
    // Landscape puts four buttons in one line, centred by starting 1.5 steps left: -420, -140, 140
    // and 420, with OK last. Portrait has three at -205, 0 and 205, and OK on a line of its own
    // below them.
    const float footX0 = design.landscape ? -footStep * 1.5f : -footStep;
    auto footButton = [&](const std::string& name, const std::string& face, const std::string& caption,
                          int i) {
        platform::Button* button =
            AddButton(box, name, face, caption, footX0 + footStep * static_cast<float>(i), footY, footW);
        // One size for the three, small enough for the longest language's wording.
        button->Object()->Find("Label")->GetComponent<platform::Label>()->SetFontSize(28);
        // The dialog's fields for these three take the object, while uiConfirm below takes the
        // button itself.
        return button->Object();
    };
    ui->uiContactUsBtn = footButton("uiContactUsBtn", "UI-Button-Blue", "Contact Us", 0);
    ui->uiInviteBtn = footButton("uiInviteBtn", "UI-Button-Blue", "Invite", 1);
    ui->uiQuitBtn = footButton("uiQuitBtn", "UI-Button-Red", "Quit", 2);
    // In portrait OK is centred at -556 and its upper edge lies at -512, 16 below the foot's
    // buttons, which end at -496.
    const float okY = design.landscape ? footY : -h / 2 + 66;
    const float okX = design.landscape ? footX0 + footStep * 3 : 0;
    ui->uiConfirm =
        AddButton(box, "uiConfirm", "UI-Button-Green", "OK", okX, okY, design.landscape ? footW : 300);

    // The choosers are built and woken first, so that the options dialog already holds all four
    // when it wakes below. They hang under root rather than under the dialog, so hiding the dialog
    // leaves their own state alone.
    ui->uiBackdrop = BuildBackdrop(scene, root, host, design);
    ui->uiCardBack = BuildCardBack(scene, root, host, design);
    ui->uiCardFront = BuildCardFront(scene, root, host, design);
    ui->uiLanguage = BuildLanguage(scene, root, design, orientation);
    Wake(object);
    return ui;
}
