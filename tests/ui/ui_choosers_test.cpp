#include "core/ui_constant_string.h"
#include "core/utils.h"
#include "flow/game_control.h"
#include "harness/held_decodes_backend.h"
#include "harness/table_harness.h"
#include "harness/test_files.h"
#include "menu_taps.h"
#include "platform/engine.h"
#include "platform/resources/resources.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "platform/ui/ui_texture.h"
#include "settings/backdrop_tile.h"
#include "settings/data_backdrop.h"
#include "settings/game_setting.h"
#include "table/card_base.h"
#include "ui/ui_backdrop.h"
#include "ui/ui_backdrop_item.h"
#include "ui/ui_card_back.h"
#include "ui/ui_card_back_item.h"
#include "ui/ui_card_front.h"
#include "ui/ui_control.h"
#include "ui/ui_language_item.h"
#include "ui/ui_message_box.h"
#include "ui/ui_message_box_ny.h"
#include "ui/ui_option.h"
#include "ui/ui_picture_drop.h"
#include "ui/ui_select_language.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

// The options screen's choosers through the real table: each stores its choice at once, applies it when it
// closes (by its button or by Back), and shows the current one marked when it opens again.
namespace {

class ChoosersTest : public testing::Test {
protected:
    void SetUp() override {
        table.Game().SetLoadArt(true);
        table.beforeBuild = [](platform::Engine& engine) {
            engine.GetLocalization().LoadCsv("KEY,English,French,German\nlanguage,English,Fran\xc3\xa7"
                                             "ais,Deutsch\n"
                                             "OK,OK,OK,OK\n");
        };
        table.Boot();
    }
    template <class T> T& Find() { return *table.Game().Engine().Scenes().FindObjectOfType<T>(true); }
    GameSetting& Settings() { return GameSetting::Instance(); }
    void Tap(const std::string& name) {
        menu_taps::Tap(table, name);
        table.Game().StepSeconds(0.6);
    }
    void Back() {
        table.Game().PressBack();
        table.Game().StepSeconds(0.6);
    }
    // Opens the options, then one of its choosers.
    void OpenChooser(const std::string& button) {
        Tap("uiOptionBtn");
        Tap(button);
    }
    UIMessageBox& Message() { return Find<UIMessageBox>(); }
    // The first question box, where the unlock question is asked.
    UIMessageBoxNY* Question() {
        for (UIMessageBoxNY* box : table.Game().Engine().Scenes().FindObjectsOfType<UIMessageBoxNY>(true)) {
            if (box->Object()->ActiveSelf()) {
                return box;
            }
        }
        return nullptr;
    }
    std::string CardBackOnTable() { return table.Control().deck.front()->cardBackStyle[0]->SpriteName(); }
    harness::TableHarness table;
};

// The table on a backend that does not wait for pictures being decoded (as a window), with the decodes of
// the card backs held back until the test lets them go.
class HeldBacksTest : public ChoosersTest {
protected:
    void SetUp() override {
        table.Game().SetBackendMaker([this](platform::ScreenSize size, std::unique_ptr<platform::Rasterizer> r) {
            auto backend = std::make_unique<harness::HeldDecodesBackend>(size, std::move(r), "/Atlas/Backs/");
            backend->SetWaitsForPictures(false);
            held = backend.get();
            return backend;
        });
        ChoosersTest::SetUp();
    }
    // The backs' atlases, in number order.
    std::vector<const platform::SpriteAtlas*> Backs() {
        std::vector<const platform::SpriteAtlas*> backs;
        for (int n = 1; n <= 32; ++n) {
            const std::string name = "Card-Back-BG-" + std::string(n < 10 ? "0" : "") + std::to_string(n);
            backs.push_back(table.Game().Engine().GetResources().AtlasOf(name));
        }
        return backs;
    }
    // How many backs sprites hold (they take their picture when they draw).
    size_t BacksHeld() {
        const std::vector<const platform::SpriteAtlas*> backs = Backs();
        return static_cast<size_t>(std::count_if(backs.begin(), backs.end(),
                                                 [](const platform::SpriteAtlas* a) { return a->HeldTexture(); }));
    }
    // How many backs the last frame drew (a tile scrolled out of the chooser's view draws nothing).
    size_t BacksDrawn() {
        size_t drawn = 0;
        for (const platform::SpriteAtlas* atlas : Backs()) {
            const std::shared_ptr<const platform::Texture> texture = atlas->HeldTexture();
            const auto& items = table.Game().Engine().LastDrawList().items;
            drawn += texture && std::any_of(items.begin(), items.end(),
                                            [&](const platform::DrawItem& item) { return item.texture == texture; });
        }
        return drawn;
    }
    harness::HeldDecodesBackend* held = nullptr;
};

// The chooser's first opening does not wait for its 32 backs: the tiles whose back is still decoding show a
// stand-in, and the first frame after the backs are decoded draws them.
TEST_F(HeldBacksTest, TheChooserOpensWithoutWaitingForItsBacksAndDrawsThemOnceDecoded) {
    Tap("uiOptionBtn");
    // The options screen shows the back in use.
    ASSERT_EQ(BacksDrawn(), 1u);
    held->Hold();
    Tap("uiCardBackBtn");
    UICardBack& chooser = Find<UICardBack>();
    ASSERT_TRUE(chooser.IsShowing());
    EXPECT_EQ(BacksHeld(), 1u) << "the opening waited for backs still decoding";
    EXPECT_EQ(BacksDrawn(), 1u);
    table.Game().StepSeconds(0.5);
    EXPECT_EQ(BacksHeld(), 1u) << "a frame waited for backs still decoding";

    held->LetGo();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    const auto decoding = [this] {
        const std::vector<const platform::SpriteAtlas*> backs = Backs();
        return std::any_of(backs.begin(), backs.end(), [](const platform::SpriteAtlas* a) { return a->Decoding(); });
    };
    while (decoding() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    table.Game().Step();
    EXPECT_EQ(BacksHeld(), 32u);
    EXPECT_GE(BacksDrawn(), 16u) << "at least the four rows in full view";
}

TEST_F(ChoosersTest, CardBacksComeInTheirFixedOrderWithTheInviteLock) {
    OpenChooser("uiCardBackBtn");
    UICardBack& chooser = Find<UICardBack>();
    ASSERT_TRUE(chooser.IsShowing());
    std::vector<UICardBackItem*> tiles = chooser.itemList;
    std::sort(tiles.begin(), tiles.end(),
              [](UICardBackItem* a, UICardBackItem* b) { return a->Object()->Name() < b->Object()->Name(); });
    ASSERT_GE(tiles.size(), 30u);
    const std::vector<std::string> first = {"01", "02", "03", "04", "27", "28", "29", "30",
                                            "05", "06", "07", "08", "09", "26", "10", "11"};
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(tiles[i]->TextureName(), "Card-Back-BG-" + first[i]) << i;
    }
    ASSERT_NE(chooser.currentSelected, nullptr);
    EXPECT_EQ(chooser.currentSelected->TextureName(), "Card-Back-BG-01");
    EXPECT_EQ(tiles[13]->lockType, UICardBackItem::LOCK_TYPE::invite_lock);
    EXPECT_EQ(tiles[13]->uiLockIcon->SpriteName(), "Card-Lock2");
    EXPECT_EQ(std::count_if(tiles.begin(), tiles.end(), [](UICardBackItem* t) { return t->Locked(); }), 1);
}

// Each back is a picture decoded while it is drawn: the chooser holds all of them only while it is open.
TEST_F(ChoosersTest, TheChooserHoldsEveryBackOnlyWhileItIsOpen) {
    const auto held = [this] {
        const platform::Resources& resources = table.Game().Engine().GetResources();
        std::vector<std::string> backs;
        for (int n = 1; n <= 32; ++n) {
            const std::string name = "Card-Back-BG-" + std::string(n < 10 ? "0" : "") + std::to_string(n);
            const platform::SpriteAtlas* atlas = resources.AtlasOf(name);
            if (atlas != nullptr && atlas->OnDemand() && atlas->HeldTexture()) {
                backs.push_back(name);
            }
        }
        return backs;
    };
    // What the table shows (this table has no cards face down).
    const std::vector<std::string> before = held();
    OpenChooser("uiCardBackBtn");
    EXPECT_EQ(held().size(), 32u);
    Tap("uiDoneBtn");
    Tap("uiConfirm");
    // The decode thread's promise shares the last picture until that thread runs again, which on a busy
    // machine can be after these taps.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (held() != before && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(held(), before) << "let go once the chooser and the options are closed";
}

TEST_F(ChoosersTest, ACardBackIsStoredAtOnceAndTurnsTheCardsWhenTheChooserCloses) {
    for (const bool byBack : {false, true}) {
        const std::string tile = byBack ? "08" : "04"; // Card-Back-BG-05, then Card-Back-BG-27.
        const std::string back = byBack ? "Card-Back-BG-05" : "Card-Back-BG-27";
        OpenChooser("uiCardBackBtn");
        Tap(tile);
        EXPECT_EQ(Settings().cardback, back);
        EXPECT_NE(CardBackOnTable(), back) << "the cards change when the chooser closes";
        if (byBack) {
            Back();
        } else {
            Tap("uiDoneBtn");
        }
        for (const CardBase* card : table.Control().deck) {
            ASSERT_EQ(card->cardBackStyle[0]->SpriteName(), back);
        }
        EXPECT_EQ(Find<UIOption>().uiCardBackSprite->SpriteName(), back);
        Tap("uiConfirm");
        // Opened again, the chooser frames the stored back.
        OpenChooser("uiCardBackBtn");
        EXPECT_EQ(Find<UICardBack>().currentSelected->TextureName(), back);
        Tap("uiDoneBtn");
        Tap("uiConfirm");
    }
    table.Reboot();
    EXPECT_EQ(CardBackOnTable(), "Card-Back-BG-05");
}

TEST_F(ChoosersTest, TheInviteLockedBackAsksAndAYesUnlocksEveryInviteLockedItem) {
    OpenChooser("uiCardBackBtn");
    UICardBack& chooser = Find<UICardBack>();
    Tap("13");
    EXPECT_EQ(Settings().cardback, "Card-Back-BG-01") << "a locked back is not chosen";
    UIMessageBoxNY* question = Question();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->uiText->Text(), UIConstantString::INVITE_FRIENDS_MESSAGE);
    question->OnCancelBtn();
    table.Game().StepSeconds(0.6);
    EXPECT_EQ(Settings().inviteNotice, 1);

    Tap("13");
    ASSERT_NE(Question(), nullptr);
    Question()->OnConfirmBtn();
    table.Game().StepSeconds(0.6);
    EXPECT_EQ(Settings().inviteNotice, 0);
    EXPECT_TRUE(Message().Object()->ActiveSelf());
    EXPECT_EQ(Message().uiText->Text(), UIConstantString::RATE_5_STAR_TIP);
    // The open chooser drops the lock at once; the back carries the new-item badge until it is chosen.
    UICardBackItem* unlocked = nullptr;
    for (UICardBackItem* item : chooser.itemList) {
        if (item->TextureName() == "Card-Back-BG-26") {
            unlocked = item;
        }
    }
    ASSERT_NE(unlocked, nullptr);
    EXPECT_FALSE(unlocked->Locked());
    EXPECT_TRUE(unlocked->uiNewIconGo->ActiveSelf());
    Message().OnConfirmBtn();
    table.Game().StepSeconds(0.6);
    Tap("13");
    EXPECT_EQ(Settings().cardback, "Card-Back-BG-26");
    EXPECT_EQ(Settings().newInviteCardbackNotice, 0);
    EXPECT_FALSE(unlocked->uiNewIconGo->ActiveSelf());
}

TEST_F(ChoosersTest, AFaceStyleIsStoredAtOnceAndAppliedOnClosing) {
    OpenChooser("uiCardFrontBtn");
    UICardFront& chooser = Find<UICardFront>();
    EXPECT_EQ(chooser.uiSelect->LocalPosition().x, chooser.uiCardFrontList[0]->LocalPosition().x);
    Tap("uiCardFront1");
    EXPECT_EQ(Settings().style, 1);
    EXPECT_EQ(table.Control().deck.front()->style, 0);
    Back();
    for (const CardBase* card : table.Control().deck) {
        ASSERT_EQ(card->style, 1);
    }
    EXPECT_EQ(Find<UIOption>().uiCardFrontSprite->SpriteName(), "Card-Style-02");
    Tap("uiCardFrontBtn");
    EXPECT_EQ(chooser.uiSelect->LocalPosition().x, chooser.uiCardFrontList[1]->LocalPosition().x);
}

TEST_F(ChoosersTest, BuiltInBackdropsInTheirOrderWithThePlayersPicturesFirst) {
    const std::string folder = table.Game().DataPath() + "/BG";
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(table.Game().Backend().SaveScreenshot(folder + "/mine.png", platform::DrawList{}));
    // Not a picture: no tile.
    harness::WriteFile(folder + "/notes.txt", {'h', 'i'});
    OpenChooser("uiBackdropBtn");
    table.Game().StepSeconds(0.5);
    UIBackdrop& chooser = Find<UIBackdrop>();
    std::vector<UIBackdropItem*> tiles = chooser.itemList;
    std::sort(tiles.begin(), tiles.end(),
              [](UIBackdropItem* a, UIBackdropItem* b) { return a->Object()->Name() < b->Object()->Name(); });
    ASSERT_GE(tiles.size(), 10u);
    EXPECT_EQ(tiles[0]->TextureName(), folder + "/mine.png");
    const std::vector<std::string> order = {"BG01", "BG02", "BG03", "BG32", "BG33",
                                            "BG34", "BG29", "BG30", "BG31"};
    for (size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(tiles[i + 1]->TextureName(), order[i]);
        EXPECT_EQ(tiles[i + 1]->Locked(), i >= 6) << order[i];
    }
    EXPECT_EQ(std::count_if(tiles.begin(), tiles.end(),
                            [&](UIBackdropItem* t) { return t->TextureName() == folder + "/notes.txt"; }),
              0);
    ASSERT_NE(chooser.currentSelected, nullptr);
    EXPECT_EQ(chooser.currentSelected->TextureName(), "BG01");

    // The player's picture, chosen and put on the table by Back.
    const auto before = table.Control().uiBackgroud->MainTexture();
    chooser.OnItemClick(tiles[0]);
    EXPECT_EQ(Settings().backdrop, folder + "/mine.png");
    Back();
    table.Game().Step(3);
    EXPECT_NE(table.Control().uiBackgroud->MainTexture(), before);
    // A locked backdrop asks the invitation question instead.
    Tap("uiBackdropBtn");
    table.Game().StepSeconds(0.5);
    chooser.OnItemClick(tiles[7]);
    EXPECT_NE(Question(), nullptr);
    EXPECT_EQ(Settings().backdrop, folder + "/mine.png");
}

TEST_F(ChoosersTest, ADroppedPictureIsCopiedAndOfferedAndAHostileFileIsRefusedWithNothingElseChanged) {
    const std::string outside = table.Game().DataPath() + "/outside";
    std::filesystem::create_directories(outside);
    // A PNG header claiming a huge picture with nothing behind it, a truncated copy of a real picture,
    // and a text file.
    std::vector<std::uint8_t> huge = {0x89, 'P',  'N', 'G', '\r', '\n', 0x1a, '\n', 0,    0,    0,
                                      13,   'I',  'H', 'D', 'R',  0x00, 0x01, 0x00, 0x00, 0x00, 0x01,
                                      0x00, 0x00, 8,   6,   0,    0,    0,    0,    0,    0,    0};
    harness::WriteFile(outside + "/huge.png", huge);
    ASSERT_TRUE(table.Game().Backend().SaveScreenshot(outside + "/real.png", platform::DrawList{}));
    const auto real = std::filesystem::file_size(outside + "/real.png");
    std::filesystem::copy_file(outside + "/real.png", outside + "/cut.png");
    std::filesystem::resize_file(outside + "/cut.png", real / 3);
    harness::WriteFile(outside + "/text.png", {'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'});
    const std::string settingsBefore = Settings().backdrop;
    for (const char* name : {"huge.png", "cut.png", "text.png", "missing.png"}) {
        table.Game().Engine().GetInput().InjectDroppedFile(outside + "/" + name);
        table.Game().StepSeconds(0.4);
        ASSERT_TRUE(Message().Object()->ActiveSelf()) << name;
        EXPECT_EQ(Message().uiText->Text(), UIPictureDrop::PICTURE_REFUSED) << name;
        Message().OnConfirmBtn();
        table.Game().StepSeconds(0.4);
        EXPECT_TRUE(std::filesystem::is_empty(table.Game().DataPath() + "/BG")) << name;
        EXPECT_EQ(Settings().backdrop, settingsBefore);
    }

    // A real picture is copied in and offered at once by an open chooser, first.
    OpenChooser("uiBackdropBtn");
    table.Game().StepSeconds(0.5);
    const size_t tiles = Find<UIBackdrop>().itemList.size();
    table.Game().Engine().GetInput().InjectDroppedFile(outside + "/real.png");
    table.Game().StepSeconds(0.6);
    EXPECT_EQ(Message().uiText->Text(), UIPictureDrop::PICTURE_ADDED);
    EXPECT_TRUE(std::filesystem::exists(table.Game().DataPath() + "/BG/real.png"));
    EXPECT_EQ(Find<UIBackdrop>().itemList.size(), tiles + 1);
    // Dropped twice, it keeps both under different names.
    table.Game().Engine().GetInput().InjectDroppedFile(outside + "/real.png");
    table.Game().StepSeconds(0.6);
    EXPECT_TRUE(std::filesystem::exists(table.Game().DataPath() + "/BG/real-2.png"));
}

TEST_F(ChoosersTest, ThumbnailsAreSmallWhateverThePicture) {
    std::vector<std::uint8_t> pixels(1000 * 600 * 4, 200);
    auto picture = std::make_shared<platform::Texture>(1000, 600, std::move(pixels), "p");
    auto small = UIBackdrop::Thumbnail(picture, 256);
    EXPECT_EQ(small->Width(), 256);
    EXPECT_EQ(small->Height(), 153);
    EXPECT_EQ(small->Pixels()[0], 200);
    EXPECT_EQ(UIBackdrop::Thumbnail(small, 256), small);
}

// The tiles hold small copies (the full pictures are 8 MB each and were kept for the rest of the run); a
// chosen one still reaches the table whole.
TEST_F(ChoosersTest, BackdropTilesKeepSmallCopiesAndTheChosenOneReachesTheTableWhole) {
    OpenChooser("uiBackdropBtn");
    table.Game().StepSeconds(0.5);
    UIBackdrop& chooser = Find<UIBackdrop>();
    UIBackdropItem* other = nullptr;
    for (UIBackdropItem* tile : chooser.itemList) {
        ASSERT_NE(tile->uiTexture, nullptr);
        const auto& texture = tile->uiTexture->MainTexture();
        ASSERT_TRUE(texture) << tile->TextureName();
        EXPECT_LE(std::max(texture->Width(), texture->Height()), BackdropTile::kMaxSide)
            << tile->TextureName();
        if (tile->TextureName() == "BG02") {
            other = tile;
        }
    }
    ASSERT_NE(other, nullptr);
    // The art tools' tile is the copy the game would make of the full picture, to the byte.
    platform::Resources& resources = table.Game().Engine().GetResources();
    const std::string full = std::string(DataBackdrop::kResourceFolder) + "/BG02";
    const auto reduced = UIBackdrop::Thumbnail(resources.LoadTexture(full), BackdropTile::kMaxSide);
    resources.ForgetTexture(full);
    const auto& tile = other->uiTexture->MainTexture();
    ASSERT_EQ(tile->Width(), reduced->Width());
    ASSERT_EQ(tile->Height(), reduced->Height());
    EXPECT_TRUE(std::ranges::equal(tile->Pixels(), reduced->Pixels()));
    chooser.OnItemClick(other);
    Back();
    table.Game().Step(3);
    const auto& shown = table.Control().uiBackgroud->MainTexture();
    ASSERT_TRUE(shown);
    EXPECT_GT(shown->Width(), BackdropTile::kMaxSide);
    EXPECT_EQ(Settings().backdrop, "BG02");
}

TEST_F(ChoosersTest, TheLanguageChooserMarksTheLanguageInUseAndOnlyConfirmingStoresAChoice) {
    platform::Localization& localization = table.Game().Engine().GetLocalization();
    ASSERT_EQ(localization.Language(), "English");
    OpenChooser("uiLanguageBtn");
    UISelectLanguage& chooser = Find<UISelectLanguage>();
    ASSERT_EQ(chooser.itemList.size(), localization.Languages().size());
    ASSERT_NE(chooser.selectedItem, nullptr);
    EXPECT_EQ(chooser.selectedItem->CountryName(), "English");
    // A row tapped and abandoned with Back changes nothing.
    chooser.OnLanguageItemSelect(chooser.itemList[1]);
    Back();
    EXPECT_EQ(localization.Language(), "English");
    EXPECT_EQ(Settings().language, "");
    // Confirming the language in use with an empty setting stores it.
    Tap("uiLanguageBtn");
    EXPECT_EQ(chooser.selectedItem->CountryName(), "English");
    Tap("uiConfirmBtn");
    EXPECT_EQ(Settings().language, "English");
    // Another language re-localises at once and shows its flag.
    Tap("uiLanguageBtn");
    const std::string other = chooser.itemList[2]->CountryName();
    chooser.OnLanguageItemSelect(chooser.itemList[2]);
    Tap("uiConfirmBtn");
    EXPECT_EQ(Settings().language, other);
    EXPECT_EQ(localization.Language(), other);
    EXPECT_EQ(Find<UIOption>().uiLanguageSprite->SpriteName(), "Flag_" + other);
    table.Reboot();
    EXPECT_EQ(table.Game().Engine().GetLocalization().Language(), other);
}

TEST_F(ChoosersTest, TurningTheWindowMovesTheOpenScreenAndItsChooserToTheOtherLayout) {
    UIControl& screens = table.Screens();
    ASSERT_EQ(screens.uiOption.size(), 2u);
    UIOption* portrait = screens.uiOption[0];
    UIOption* landscape = screens.uiOption[1];
    OpenChooser("uiCardBackBtn");
    ASSERT_TRUE(portrait->uiCardBack->IsShowing());
    table.Game().Backend().ResizeWindow({1280, 720});
    table.Game().StepSeconds(0.5);
    EXPECT_FALSE(portrait->IsShowing());
    EXPECT_TRUE(landscape->IsShowing());
    EXPECT_TRUE(landscape->uiCardBack->IsShowing()) << "the open chooser goes along";
    // The chooser of the new layout answers: a choice, then Back applies it and refreshes that screen's
    // preview, and a second Back closes the screen.
    Tap("04");
    EXPECT_EQ(Settings().cardback, "Card-Back-BG-27");
    table.Game().PressBack();
    table.Game().StepSeconds(0.6);
    EXPECT_FALSE(landscape->uiCardBack->IsShowing());
    EXPECT_EQ(landscape->uiCardBackSprite->SpriteName(), "Card-Back-BG-27");
    table.Game().PressBack();
    table.Game().StepSeconds(0.6);
    EXPECT_FALSE(landscape->IsShowing());
}

} // namespace
