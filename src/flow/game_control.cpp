/*
 * Connects the card table with the rest of the game: it creates the cards, places the piles for
 * either layout and hand, reacts to touches and the Back key, and passes prompts, banner and
 * invitations on to the screens and SDK bridges. Awake builds the table and subscribes to
 * messages, Start then tries to resume a saved game, and Update refits the table when the UI
 * root's revision changes. Back, pausing and quitting all save through SaveGameState. The screens
 * may be absent, so calls to them are guarded.
 */
#include "flow/game_control.h"

#include "bridges/ad_sdk.h"
#include "bridges/adjust_event_manager.h"
#include "bridges/banner_controller.h"
#include "bridges/local_notification_manager.h"
#include "bridges/orvane_sdk.h"
#include "bridges/talking_game_stats.h"
#include "bridges/umeng_params.h"
#include "core/message_define.h"
#include "core/ui_constant_string.h"
#include "core/utils.h"
#include "flow/game_screens.h"
#include "flow/solvable_data.h"
#include "flow/table_keyboard.h"
#include "flow/ui_auto_complete.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/ui/ui_root.h"
#include "settings/data_invite.h"
#include "settings/game_setting.h"
#include "stats/data_daily.h"
#include "stats/stats.h"
#include "stats/total_stats.h"
#include "table/card_anchor.h"
#include "table/card_base.h"
#include "table/card_deck.h"
#include "table/card_draw.h"
#include "table/card_site.h"
#include "table/card_slot.h"
#include "table/hint_move_ctrl.h"
#include "table/move_card_ctrl.h"
#include "table/move_history.h"
#include "table/move_rule.h"
#include "table/pile_index.h"

#include <cstdio>

GameControl::GameControl() = default;

// Defined here because the header only forward-declares HintMoveCtrl, and destroying the
// unique_ptr that holds it needs the complete type.
GameControl::~GameControl() = default;

void GameControl::Awake() {
    platform::Engine& engine = platform::Engine::Current();
    engine.SetTargetFrameRate(60);
    SetLanguage();
    // Asked for now so that the deal tables start loading at once.
    SolvableData::Instance();
    gameInit = true;
    isWin = false;
    autoPlaying = false;
    showRateFinish = false;
    drawCount = SettingDrawCount();
    hintCtrl = std::make_unique<HintMoveCtrl>();
    MoveRule& rules = MoveRule::Instance();
    // The piles come from the rules, so Init has to run before the getters below are asked for
    // them.
    rules.Init(this);
    cardDraw = rules.GetCardDraw();
    cardDeck = rules.GetCardDeck();
    cardSiteList = rules.GetCardSites();
    cardAnchorList = rules.GetCardAnchor();
    CreateCards();
    platform::MessageHub& hub = engine.Messenger();
    // The handlers capture this, so their ids are kept and OnDestroy unsubscribes them before the
    // controller goes away.
    listeners_.push_back(
        hub.AddListener(MessageDefine::ShowFinishRateMessage, [this] { showRateFinish = true; }));
    listeners_.push_back(hub.AddListener(MessageDefine::ShowFinishInviteMessage, [this] {
        DataInvite::Instance().DidInvite();
        ShowMessageBox(Utils::GetLocalizationValue(UIConstantString::RATE_5_STAR_TIP));
    }));
    listeners_.push_back(
        hub.AddListener<bool>(MessageDefine::ShowTableMessage, [this](bool show) { ShowTable(show); }));
    AdSdk& ads = AdSdk::Instance();
    // The host is set before Init, so the ad bridge has someone to put its questions to from the
    // beginning.
    ads.SetHost(this);
    ads.Init();
    AdjustEventManager::Instance().OnOpen();
}

void GameControl::Start() {
    if (screens != nullptr) {
        screens->Init();
    }
    BannerController& banner = BannerController::Instance();
    ShowBanner(banner.ShowBanner());
    ChangeBackdrop();
    StartHintTimer();
    GameSetting& settings = GameSetting::Instance();
    if (settings.googleSigned == 1) {
        AdSdk::Instance().signIn();
    }
    // Must come before LoadGame, or the cards of a game being resumed could be hidden again.
    ShowCards(false);
    if (settings.notify == 1) {
        LocalNotificationManager::SetDailyGameNotice();
    }
    // The notice is considered only when no saved game is being resumed. The short circuit
    // matters, since DailyNoticeDue can write today's date to the settings.
    if (!LoadGame() && DailyNoticeDue()) {
        ShowDailyNotice();
    }
    ShowDailyBottomTip();
    OrvaneSdk::Instance().OnResume();
}

void GameControl::CreateCards() {
    deck.clear();
    if (uiCardsContainerGo == nullptr) {
        platform::Log::Error("[GameControl] the scene has no card container; no cards made");
        return;
    }
    const GameSetting& settings = GameSetting::Instance();
    for (int suit = 0; suit < 4; ++suit) {
        // The loops fix a card's index in deck as suit * 13 + rank - 1, so suit 2, rank 1 stands
        // at 26. A missing template ends the work early and leaves deck shorter.
        for (int rank = 1; rank <= 13; ++rank) {
            CardBase* card = CardBase::Create(uiCardsContainerGo);
            if (card == nullptr) {
                platform::Log::Error("[GameControl] the card template is missing");
                return;
            }
            card->SetCard(static_cast<CardBase::Suit>(suit), rank, false);
            card->SetCardBack(settings.cardback);
            card->SetStyle(settings.style);
            deck.push_back(card);
        }
    }
}

namespace {
// Half of the waste's fan: mirroring keeps the fan's extent, not its anchor card.
constexpr float kWasteMirrorShift = 70;

// Attaches each pile to the point its pile index maps to.
void PlacePiles(const std::vector<platform::SceneObject*>& points,
                const int (&pointOfPile)[PileIndex::kCount]) {
    const auto& piles = MoveRule::Instance().allCardSlot;
    // A missing pile, a point index out of range or an empty point leaves that pile where it was,
    // so a partly filled list of points is tolerated.
    for (size_t pile = 0; pile < piles.size() && pile < PileIndex::kCount; ++pile) {
        const int point = pointOfPile[pile];
        if (piles[pile] != nullptr && point >= 0 && static_cast<size_t>(point) < points.size() &&
            points[static_cast<size_t>(point)] != nullptr) {
            piles[pile]->SetParent(points[static_cast<size_t>(point)]);
        }
    }
}

bool LeftHanded() {
    const GameSetting& settings = GameSetting::Instance();
    return settings.leftHanded == 1;
}
} // namespace

void GameControl::ChangePortraitLayout() {
    // The empty pile 4 rests on the point no pile uses in each hand.
    static constexpr int kRightHanded[PileIndex::kCount] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    // The index is the pile and the value its point: pile 0 goes to point 3, and piles 5 and 6 go
    // to points 2 and 0. Columns 7 to 13 keep their points. Each point must appear once, or two
    // piles would share a place.
    static constexpr int kLeftHanded[PileIndex::kCount] = {3, 4, 5, 6, 1, 2, 0, 7, 8, 9, 10, 11, 12, 13};
    PlacePiles(allCardSlot, LeftHanded() ? kLeftHanded : kRightHanded);
    landscapeLayout_ = false;
    HideHintFrame();
}

void GameControl::ChangeLandscapeLayout() {
    landscapeLayout_ = true;
    if (allCardSlotLandscape.size() > static_cast<size_t>(PileIndex::kStock) &&
        allCardSlotLandscape[PileIndex::kStock]) {
        const float x = allCardSlotLandscape[PileIndex::kStock]->LocalPosition().x;
        const bool left = LeftHanded();
        // The points themselves are moved, so the sign of the stock's x tells which hand they suit
        // now. A stock at 300 goes to -300 for a left-handed player, and the next call finds it
        // there and leaves it; without the test, every call would swap the sides.
        if ((left && x > 0) || (!left && x <= 0)) {
            auto mirror = [this](int point, float shift) {
                if (platform::SceneObject* at = allCardSlotLandscape[static_cast<size_t>(point)]) {
                    platform::Vec3 p = at->LocalPosition();
                    // The same formula works in both directions: with a shift of 70, a waste point
                    // at 100 goes to -30, and mirroring -30 gives 100 again.
                    p.x = shift - p.x;
                    at->SetLocalPosition(p);
                }
            };
            mirror(PileIndex::kStock, 0);
            mirror(PileIndex::kWaste, kWasteMirrorShift);
            for (int foundation = PileIndex::kFirstFoundation; foundation < PileIndex::kFoundations;
                 ++foundation) {
                mirror(foundation, 0);
            }
            HideHintFrame();
        }
    }
    // Handedness is already in the points' positions here, so one table serves both hands, unlike
    // in portrait.
    static constexpr int kSamePoints[PileIndex::kCount] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    PlacePiles(allCardSlotLandscape, kSamePoints);
}

void GameControl::SetLayout() {
    HideHintFrame();
    // The new layout is drawn whole in the frame it is chosen: the backdrop, and every pile laid out.
    if (const platform::UiRoot* root = platform::UiRoot::Find(Scene())) {
        // Noting the revision now keeps the next Update from fitting the same layout a second
        // time.
        fittedRevision_ = root->Revision();
    }
    FitTableToWindow();
    for (CardSlot* pile : MoveRule::Instance().allCardSlot) {
        pile->RefreshNow();
    }
    if (GameInProgress() && screens != nullptr) {
        screens->FlashNewGame(false);
    }
    if (uiAutoComplete != nullptr && uiAutoComplete->IsShowing()) {
        uiAutoComplete->SetLayout();
    }
    BannerController& banner = BannerController::Instance();
    ShowBanner(banner.ShowBanner());
}

void GameControl::LayTable(const std::vector<std::vector<LaidCard>>& piles) {
    StopCelebration();
    const auto& slots = MoveRule::Instance().allCardSlot;
    // Piles and cards are both cleared before anything is laid, so no card stays attached to its
    // former pile; the loop further down shows just the cards that are named.
    for (CardSlot* pile : slots) {
        pile->Clear();
        pile->moveCtrl->Clear();
    }
    for (CardBase* card : deck) {
        card->StopShaking();
        card->SetSlot(nullptr);
        card->clickable = false;
        card->Show(false);
    }
    // Entries beyond the existing piles are ignored, and piles without an entry stay empty.
    for (size_t index = 0; index < piles.size() && index < slots.size(); ++index) {
        std::vector<CardBase*> cards;
        for (const LaidCard& laid : piles[index]) {
            laid.card->Show(true);
            laid.card->Flip(laid.faceUp, false);
            cards.push_back(laid.card);
        }
        slots[index]->AddCards(cards);
    }
    for (CardSlot* pile : slots) {
        pile->SetRefresh();
    }
    Stats::Instance().Reset();
    // Undo must not reach moves made on the table that stood here before.
    MoveHistory::Instance().Clear();
    SetGameStarted();
    drawCount = SettingDrawCount();
    // The controller hides the cards until a game is dealt or resumed; a laid table is a game, so the
    // new-game button stops calling for attention too.
    ShowCards(true);
    if (screens != nullptr) {
        screens->FlashNewGame(false);
    }
}

void GameControl::ShowCards(bool show) {
    if (uiCardsContainerGo != nullptr) {
        uiCardsContainerGo->SetActive(show);
    }
}

void GameControl::FitTableToWindow() {
    CoverWindowWithBackdrop();
    // A column's room follows the window's height, so every column lays its cards out again.
    for (CardSlot* pile : MoveRule::Instance().allCardSlot) {
        pile->SetRefresh();
    }
}

void GameControl::Update() {
    // A store that cannot be written (read-only, a full disk) is told to the player once a run; the store
    // keeps trying at every save.
    if (!toldProgressNotSaved_ && !platform::Engine::Current().Prefs().CanWrite()) {
        toldProgressNotSaved_ = true;
        ShowMessageBox(Utils::GetLocalizationValue(UIConstantString::PROGRESS_NOT_SAVED));
    }
    if (const platform::UiRoot* root = platform::UiRoot::Find(Scene());
        root != nullptr && root->Revision() != fittedRevision_) {
        // Stored before fitting, so one change of the window leads to one fit rather than one in
        // every frame.
        fittedRevision_ = root->Revision();
        FitTableToWindow();
    }
    platform::Input& input = platform::Engine::Current().GetInput();
    if (input.GetKeyDown(platform::Key::back)) {
        OnBackKey();
    }
    hintCtrl->OnUpdate();
    for (const platform::Gesture& gesture : input.Gestures()) {
        if (gesture.type == platform::Gesture::Type::press) {
            // Any press restarts the wait for an automatic hint, even while the table is busy. The
            // frame is hidden only when the table is free, because a running hint ghost also
            // counts as busy. One press settles the matter for this frame, hence the break.
            lastInputTimeStamp = Utils::GetUnixTime();
            if (!autoPlaying) {
                HideHintFrame();
            }
            break;
        }
    }
}

void GameControl::LateUpdate() {
    SaveAfterMove();
}

void GameControl::OnBackKey() {
    // The key goes to the first taker: an open screen, then a picked-up card. When neither wants
    // it, the game is saved before leaving is offered, so the save does not depend on how the
    // player answers.
    if (screens != nullptr && screens->TakeBackKey()) {
        return;
    }
    // Back first puts down what the keys picked up.
    if (keyboard != nullptr && keyboard->CancelPickUp()) {
        return;
    }
    SaveGameState();
    LocalNotificationManager::SetBackToGameNotice();
    if (GameInProgress()) {
        LocalNotificationManager::SetUnfinishGameNotice();
    }
    AdSdk& ads = AdSdk::Instance();
    if (!ads.switchQuitViewInUIThread()) {
        PromptQuitGame();
    }
}

void GameControl::SaveGameState() {
    Stats::Instance().Pause();
    if (pendingLoss_) {
        // Leaving during a new deal: the abandoned game is counted and its save cleared together, so it
        // cannot come back at the next start; the table holds no whole game to save yet.
        platform::Preferences::Transaction group(platform::Engine::Current().Prefs());
        RecordAbandonedGame();
        SetEmptyHistory();
        group.Commit();
        return;
    }
    if (GameInProgress()) {
        SaveHistory();
    }
}

void GameControl::LeaveGame() {
    SaveGameState();
    LocalNotificationManager::SetBackToGameNotice();
    // A won table, or one where no game was dealt or resumed yet, gets no reminder of an
    // unfinished game.
    if (GameInProgress()) {
        LocalNotificationManager::SetUnfinishGameNotice();
    }
}

void GameControl::OnApplicationPause(bool paused) {
    OrvaneSdk& sdk = OrvaneSdk::Instance();
    if (!paused) {
        sdk.OnResume();
        return;
    }
    sdk.OnPause();
    // A mobile system may end a paused app without any further call, so everything needed for
    // leaving is done now and not left to quitting.
    LeaveGame();
}

void GameControl::PromptQuitGame() {
    ShowNYMessageBox(
        Utils::GetLocalizationValue(UIConstantString::QUIT_GAME),
        [this](bool yes) {
            if (yes) {
                // The save has to be finished before the engine is told to quit. Without a
                // question box no answer arrives, and the application stays open.
                LeaveGame();
                platform::Engine::Current().Quit();
            }
        },
        true);
}

namespace {
std::string TodayText() {
    const platform::DateTime now = platform::Engine::Current().Clock().Now();
    char text[16];
    // Zero padding gives a day one spelling, which the plain string comparison in DailyNoticeDue
    // relies on: the 7th of March starts with 03/07. The text takes 10 characters and a terminator
    // for a four-digit year.
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", now.month, now.day, now.year);
    return text;
}
} // namespace

bool GameControl::DailyNoticeDue() {
    GameSetting& settings = GameSetting::Instance();
    // This check also writes: an empty value is replaced by today, so the comparison below finds
    // the same day and the notice first becomes due on a later one.
    if (settings.lastDailyNotice.empty()) {
        settings.lastDailyNotice = TodayText();
        settings.Save();
    }
    // The stored day is only ever written as "MM/dd/yyyy", so any other text counts as another day.
    return settings.lastDailyNotice != TodayText();
}

void GameControl::ShowDailyNotice() {
    // The day is used up only by a notice the player really saw.
    if (screens == nullptr || !screens->OpenDailyNotice()) {
        return;
    }
    GameSetting& settings = GameSetting::Instance();
    settings.lastDailyNotice = TodayText();
    settings.Save();
}

void GameControl::ShowDailyBottomTip() {
    if (screens == nullptr) {
        return;
    }
    const platform::DateTime now = platform::Engine::Current().Clock().Now();
    DataDaily& daily = DataDaily::Instance();
    screens->ShowDailyBadge(!daily.Solved(now.year, now.month, now.day));
}

void GameControl::ShowTable(bool show) {
    if (uiTopGo != nullptr) {
        uiTopGo->SetActive(show);
    }
    if (uiTableGo != nullptr) {
        uiTableGo->SetActive(show);
    }
}

void GameControl::ShowBanner(bool show) {
    AdSdk& ads = AdSdk::Instance();
    if (show) {
        ads.showBanner();
    } else {
        ads.hideBanner();
    }
}

void GameControl::ShowMessageBox(const std::string& text) {
    if (screens != nullptr) {
        screens->ShowMessage(text);
    }
}

void GameControl::ShowNYMessageBox(const std::string& text, Callback<bool> cb, bool isNY) {
    // When the question cannot be asked, only a warning is logged and cb is not called from here,
    // so callers must not count on getting an answer.
    if (screens == nullptr || !screens->Ask(text, std::move(cb), isNY)) {
        platform::Log::Warning("[GameControl] no question box in the scene; the question is not asked");
    }
}

void GameControl::ShowInviteAdBox(Callback<bool> cb) {
    if (screens != nullptr) {
        screens->AskInvite(std::move(cb));
    }
}

void GameControl::ShowInvite2Unlock(bool cardBack) {
    ShowNYMessageBox(
        Utils::GetLocalizationValue(UIConstantString::INVITE_FRIENDS_MESSAGE),
        [this, cardBack](bool yes) {
            if (!yes) {
                return;
            }
            TalkingGameStats& stats = TalkingGameStats::Instance();
            if (cardBack) {
                stats.InviteUnlockCardback();
            } else {
                stats.InviteUnlockBackdrop();
            }
            SendInvitation();
            // This reaches the listener added in Awake, which records the invitation and opens a
            // message box. It follows SendInvitation, so the clipboard message is requested first.
            platform::Engine::Current().Messenger().Broadcast(MessageDefine::ShowFinishInviteMessage);
        },
        true);
}

void GameControl::ShowRate2Unlock() {
    if (screens != nullptr) {
        screens->ShowRatePrompt(GameScreens::RatePrompt::unlock);
    }
}

bool GameControl::ShowRate() {
    const int ratePop = UmengParams::Instance().rate_pop;
    // Turning away zero here also keeps the remainder below from dividing by it.
    if (ratePop <= 0 || screens == nullptr) {
        return false;
    }
    TotalStats& totals = TotalStats::Instance();
    const int won = totals.GetTotalStats().gameWon;
    // The prompt itself stays shut for a player who has rated.
    return won % ratePop == 0 && screens->ShowRatePrompt(GameScreens::RatePrompt::gameWin);
}

void GameControl::SendInvitation() {
    const auto& texts = UIConstantString::INVITE_MESSAGE;
    int i = UmengParams::Instance().app_invite;
    // A valid index chooses a fixed text and anything else draws one at random: with 3 texts, 0 to
    // 2 are fixed, while -1 or 3 leaves it to chance.
    if (i < 0 || i >= static_cast<int>(texts.size())) {
        i = Utils::GetRandomInt(static_cast<int>(texts.size()));
    }
    const std::string text = Utils::GetLocalizationValue(texts[static_cast<size_t>(i)]);
    TalkingGameStats::Instance().SendInvitation();
    // The desktop has no share sheet: the text goes to the clipboard, for the player to paste to friends.
    if (platform::Engine::Current().Shell().SetClipboardText(text) && screens != nullptr) {
        screens->ShowMessage(Utils::GetLocalizationValue(kInviteOnClipboard));
    }
}

void GameControl::ShowLeaderBoard() {
    AdSdk& ads = AdSdk::Instance();
    if (ads.socialSignedIn()) {
        ads.showAllLeaderboards();
        return;
    }
    // Stored before signIn is called, so that the answer finds its handler however soon it
    // arrives. Only "1" is remembered as a success, and Start then signs the player in at later
    // launches.
    onSignInCallback = [](const std::string& result) {
        if (result != "1") {
            return;
        }
        GameSetting& settings = GameSetting::Instance();
        settings.googleSigned = 1;
        settings.Save();
    };
    ads.signIn();
}

void GameControl::OnGameServicesSignInCallback(const std::string& result) {
    if (onSignInCallback) {
        // Moved out and cleared before the call, so a result is handled once, and a handler that
        // begins another sign-in can store a new callback without losing it on return.
        Callback<std::string> callback = std::move(onSignInCallback);
        onSignInCallback = nullptr;
        callback(result);
    }
}

void GameControl::OnDestroy() {
    // At shutdown the engine may already be gone; the ids are then dropped without unsubscribing.
    if (platform::Engine::Exists()) {
        for (const std::uint64_t id : listeners_) {
            platform::Engine::Current().Messenger().RemoveListener(id);
        }
    }
    listeners_.clear();
    // Only this controller's own registration is withdrawn, so another host that has taken over in
    // the meantime keeps its place.
    if (AdSdk* ads = AdSdk::TryInstance(); ads != nullptr && ads->Host() == this) {
        ads->SetHost(nullptr);
    }
}

bool GameControl::FirstPlay() const {
    return GameSetting::Instance().firstPlay == 1;
}

int GameControl::RateNotice() const {
    return GameSetting::Instance().rateNotice;
}

bool GameControl::LandscapeLayout() const {
    // Either sign is enough: the player's setting, or piles last placed on the landscape points.
    // An orientation other than 1 therefore does not by itself mean portrait.
    return GameSetting::Instance().orientation == 1 || landscapeLayout_;
}

void GameControl::ApplyBanner() {
    ShowBanner(BannerController::Instance().ShowBanner());
}
