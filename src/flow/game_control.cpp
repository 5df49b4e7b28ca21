#include "flow/game_control.h"

#include "bridges/ad_sdk.h"
#include "bridges/adjust_event_manager.h"
#include "bridges/banner_controller.h"
#include "bridges/orvane_sdk.h"
#include "bridges/talking_game_stats.h"
#include "core/message_define.h"
#include "core/utils.h"
#include "flow/solvable_data.h"
#include "flow/ui_auto_complete.h"
#include "flow/ui_control.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/static_state.h"
#include "services/local_notification_manager.h"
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
#include "ui/data_invite.h"
#include "ui/ui_bottom.h"
#include "ui/ui_constant_string.h"
#include "ui/ui_message_box.h"
#include "ui/ui_message_box_ny.h"
#include "ui/ui_rate_box.h"
#include "ui/ui_tip_invite.h"

#include <cstdio>

GameControl* GameControl::gameControl = nullptr;

GameControl::GameControl() {
    static const bool registered = [] {
        platform::StaticState::Register([] { gameControl = nullptr; });
        return true;
    }();
    (void)registered;
}

GameControl::~GameControl() {
    if (gameControl == this) {
        gameControl = nullptr;
    }
}

void GameControl::Awake() {
    platform::Engine& engine = platform::Engine::Current();
    engine.SetTargetFrameRate(60);
    gameControl = this;
    SetLanguage();
    // Asked for now so that the deal tables start loading at once.
    SolvableData::Instance();
    gameInit = true;
    isWin = false;
    autoPlaying = false;
    showRateFinish = false;
    hintCtrl = std::make_unique<HintMoveCtrl>();
    MoveRule* rules = MoveRule::Instance();
    rules->Init();
    cardDraw = rules->GetCardDraw();
    cardDeck = rules->GetCardDeck();
    cardSiteList = rules->GetCardSites();
    cardAnchorList = rules->GetCardAnchor();
    CreateCards();
    platform::MessageHub& hub = engine.Messenger();
    listeners_.push_back(
        hub.AddListener(MessageDefine::ShowFinishRateMessage, [this] { showRateFinish = true; }));
    listeners_.push_back(hub.AddListener(MessageDefine::ShowFinishInviteMessage, [this] {
        if (DataInvite* invite = DataInvite::Instance()) {
            invite->DidInvite();
        }
        ShowMessageBox(Utils::GetLocalizationValue(UIConstantString::RATE_5_STAR_TIP));
    }));
    listeners_.push_back(
        hub.AddListener<bool>(MessageDefine::ShowTableMessage, [this](bool show) { ShowTable(show); }));
    if (AdSdk* ads = AdSdk::Instance()) {
        ads->Init();
    }
    if (AdjustEventManager* events = AdjustEventManager::Instance()) {
        events->OnOpen();
    }
}

void GameControl::Start() {
    if (uiControl != nullptr) {
        uiControl->Init();
    }
    if (BannerController* banner = BannerController::Instance()) {
        ShowBanner(banner->ShowBanner());
    }
    ChangeBackdrop();
    StartHintTimer();
    GameSetting* settings = GameSetting::Instance();
    if (settings != nullptr && settings->googleSigned == 1) {
        if (AdSdk* ads = AdSdk::Instance()) {
            ads->signIn();
        }
    }
    ShowCards(false);
    if (settings != nullptr && settings->notify == 1) {
        LocalNotificationManager::SetDailyGameNotice();
    }
    if (!LoadGame() && DailyNoticeDue()) {
        ShowDailyNotice();
    }
    ShowDailyBottomTip();
    if (OrvaneSdk* sdk = OrvaneSdk::Instance()) {
        sdk->OnResume();
    }
}

void GameControl::CreateCards() {
    deck.clear();
    if (uiCardsContainerGo == nullptr) {
        platform::Log::Error("[GameControl] the scene has no card container; no cards made");
        return;
    }
    const GameSetting* settings = GameSetting::Instance();
    for (int suit = 0; suit < 4; ++suit) {
        for (int rank = 1; rank <= 13; ++rank) {
            CardBase* card = CardBase::Create(uiCardsContainerGo);
            if (card == nullptr) {
                platform::Log::Error("[GameControl] the card template is missing");
                return;
            }
            card->SetCard(static_cast<CardBase::Suit>(suit), rank, false);
            card->SetCardBack(settings != nullptr ? settings->cardback : "Card-Back-BG-01");
            card->SetStyle(settings != nullptr ? settings->style : 0);
            deck.push_back(card);
        }
    }
}

namespace {
// Pile indices of the stock and the waste; foundations are 0 to 3.
constexpr int kStockPile = 6;
constexpr int kWastePile = 5;
// Half of the waste's fan: mirroring keeps the fan's extent, not its anchor card.
constexpr float kWasteMirrorShift = 70;

// Attaches each pile to the point its pile index maps to.
void PlacePiles(const std::vector<platform::SceneObject*>& points, const int (&pointOfPile)[14]) {
    const auto& piles = MoveRule::Instance()->allCardSlot;
    for (size_t pile = 0; pile < piles.size() && pile < 14; ++pile) {
        const int point = pointOfPile[pile];
        if (piles[pile] != nullptr && point >= 0 && static_cast<size_t>(point) < points.size() &&
            points[static_cast<size_t>(point)] != nullptr) {
            piles[pile]->SetParent(points[static_cast<size_t>(point)]);
        }
    }
}

bool LeftHanded() {
    const GameSetting* settings = GameSetting::Instance();
    return settings != nullptr && settings->leftHanded == 1;
}
} // namespace

void GameControl::ChangePortraitLayout() {
    // The empty pile 4 rests on the point no pile uses in each hand.
    static constexpr int kRightHanded[14] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    static constexpr int kLeftHanded[14] = {3, 4, 5, 6, 1, 2, 0, 7, 8, 9, 10, 11, 12, 13};
    PlacePiles(allCardSlot, LeftHanded() ? kLeftHanded : kRightHanded);
    HideHintFrame();
}

void GameControl::ChangeLandscapeLayout() {
    if (allCardSlotLandscape.size() > static_cast<size_t>(kStockPile) && allCardSlotLandscape[kStockPile]) {
        const float x = allCardSlotLandscape[kStockPile]->LocalPosition().x;
        const bool left = LeftHanded();
        if ((left && x > 0) || (!left && x <= 0)) {
            auto mirror = [this](int point, float shift) {
                if (platform::SceneObject* at = allCardSlotLandscape[static_cast<size_t>(point)]) {
                    platform::Vec3 p = at->LocalPosition();
                    p.x = shift - p.x;
                    at->SetLocalPosition(p);
                }
            };
            mirror(kStockPile, 0);
            mirror(kWastePile, kWasteMirrorShift);
            for (int foundation = 0; foundation < 4; ++foundation) {
                mirror(foundation, 0);
            }
            HideHintFrame();
        }
    }
    static constexpr int kSamePoints[14] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    PlacePiles(allCardSlotLandscape, kSamePoints);
}

void GameControl::SetLayout() {
    HideHintFrame();
    if (GameInProgress() && uiControl != nullptr && uiControl->bottom != nullptr) {
        uiControl->bottom->ShowFlashing(false);
    }
    if (uiAutoComplete != nullptr && uiAutoComplete->IsShowing()) {
        uiAutoComplete->SetLayout();
    }
    if (BannerController* banner = BannerController::Instance()) {
        ShowBanner(banner->ShowBanner());
    }
}

void GameControl::LayTable(const std::vector<std::vector<LaidCard>>& piles) {
    const auto& slots = MoveRule::Instance()->allCardSlot;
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
    Stats::Instance()->Reset();
    MoveHistory::Instance()->Clear();
    SetGameStarted();
    // The controller hides the cards until a game is dealt or resumed; a laid table is a game, so the
    // new-game button stops calling for attention too.
    ShowCards(true);
    if (uiControl != nullptr && uiControl->bottom != nullptr) {
        uiControl->bottom->ShowFlashing(false);
    }
}

void GameControl::ShowCards(bool show) {
    if (uiCardsContainerGo != nullptr) {
        uiCardsContainerGo->SetActive(show);
    }
}

void GameControl::Update() {
    platform::Input& input = platform::Engine::Current().GetInput();
    if (input.GetKeyDown(platform::Key::back)) {
        OnBackKey();
    }
    hintCtrl->OnUpdate();
    for (const platform::Gesture& gesture : input.Gestures()) {
        if (gesture.type == platform::Gesture::Type::press) {
            lastInputTimeStamp = Utils::GetUnixTime();
            if (!autoPlaying) {
                HideHintFrame();
            }
            break;
        }
    }
}

void GameControl::OnBackKey() {
    // A question over the table takes the Back key as its "no".
    for (UIMessageBox* box : {uiMessageBox, static_cast<UIMessageBox*>(uiMessageBoxNY),
                              static_cast<UIMessageBox*>(uiMessageBoxYN)}) {
        if (box != nullptr && box->Object()->ActiveInHierarchy()) {
            box->OnCancelBtn();
            return;
        }
    }
    if (uiControl != nullptr && uiControl->OnEscapeKeyDown()) {
        return;
    }
    SaveGameState();
    LocalNotificationManager::SetBackToGameNotice();
    if (GameInProgress()) {
        LocalNotificationManager::SetUnfinishGameNotice();
    }
    AdSdk* ads = AdSdk::Instance();
    if (ads == nullptr || !ads->switchQuitViewInUIThread()) {
        PromptQuitGame();
    }
}

void GameControl::SaveGameState() {
    if (Stats* stats = Stats::Instance()) {
        stats->Pause();
    }
    if (GameInProgress()) {
        SaveHistory();
    }
}

void GameControl::LeaveGame() {
    SaveGameState();
    LocalNotificationManager::SetBackToGameNotice();
    if (GameInProgress()) {
        LocalNotificationManager::SetUnfinishGameNotice();
    }
}

void GameControl::OnApplicationPause(bool paused) {
    OrvaneSdk* sdk = OrvaneSdk::Instance();
    if (!paused) {
        if (sdk != nullptr) {
            sdk->OnResume();
        }
        return;
    }
    if (sdk != nullptr) {
        sdk->OnPause();
    }
    LeaveGame();
}

void GameControl::PromptQuitGame() {
    ShowNYMessageBox(
        Utils::GetLocalizationValue(UIConstantString::QUIT_GAME),
        [this](bool yes) {
            if (yes) {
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
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", now.month, now.day, now.year);
    return text;
}
} // namespace

bool GameControl::DailyNoticeDue() {
    GameSetting* settings = GameSetting::Instance();
    if (settings == nullptr) {
        return false;
    }
    if (settings->lastDailyNotice.empty()) {
        settings->lastDailyNotice = TodayText();
        settings->Save();
    }
    // The stored day is only ever written as "MM/dd/yyyy", so any other text counts as another day.
    return settings->lastDailyNotice != TodayText();
}

void GameControl::ShowDailyNotice() {
    if (uiControl != nullptr && uiControl->bottom != nullptr) {
        uiControl->bottom->ShowDailyNoticeDailog();
    }
    if (GameSetting* settings = GameSetting::Instance()) {
        settings->lastDailyNotice = TodayText();
        settings->Save();
    }
}

void GameControl::ShowDailyBottomTip() {
    if (uiControl == nullptr || uiControl->bottom == nullptr) {
        return;
    }
    const platform::DateTime now = platform::Engine::Current().Clock().Now();
    DataDaily* daily = DataDaily::Instance();
    uiControl->bottom->ShowDailyTips(daily == nullptr || !daily->Solved(now.year, now.month, now.day));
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
    AdSdk* ads = AdSdk::Instance();
    if (ads == nullptr) {
        return;
    }
    if (show) {
        ads->showBanner();
    } else {
        ads->hideBanner();
    }
}

void GameControl::ShowMessageBox(const std::string& text) {
    if (uiMessageBox != nullptr) {
        uiMessageBox->Show(true, text, {});
    }
}

void GameControl::ShowNYMessageBox(const std::string& text, Callback<bool> cb, bool isNY) {
    UIMessageBoxNY* box = isNY ? uiMessageBoxNY : uiMessageBoxYN;
    if (box == nullptr) {
        platform::Log::Warning("[GameControl] no question box in the scene; the question is not asked");
        return;
    }
    box->Show(true, text, std::move(cb));
}

void GameControl::ShowInviteAdBox(Callback<bool> cb) {
    if (uiTipInvite != nullptr) {
        uiTipInvite->ShowQuestion(std::move(cb));
    }
}

void GameControl::ShowInvite2Unlock(bool cardBack) {
    ShowNYMessageBox(
        Utils::GetLocalizationValue(UIConstantString::INVITE_FRIENDS_MESSAGE),
        [this, cardBack](bool yes) {
            if (!yes) {
                return;
            }
            if (TalkingGameStats* stats = TalkingGameStats::Instance()) {
                if (cardBack) {
                    stats->InviteUnlockCardback();
                } else {
                    stats->InviteUnlockBackdrop();
                }
            }
            SendInvitation();
            platform::Engine::Current().Messenger().Broadcast(MessageDefine::ShowFinishInviteMessage);
        },
        true);
}

void GameControl::ShowRate2Unlock() {
    if (uiRateBox != nullptr) {
        uiRateBox->Show(UIRateBox::RateType::unlock);
    }
}

bool GameControl::ShowRate() {
    // The online parameter that spaces the prompts out is not wired up yet: one prompt every fifth win.
    const int ratePop = 5;
    const GameSetting* settings = GameSetting::Instance();
    if (ratePop <= 0 || settings == nullptr || settings->rateNotice == UIRateBox::RATE_NOTICE_OFF) {
        return false;
    }
    TotalStats* totals = TotalStats::Instance();
    const int won = totals != nullptr ? totals->GetTotalStats().gameWon : 0;
    if (won % ratePop != 0 || uiRateBox == nullptr) {
        return false;
    }
    uiRateBox->Show(UIRateBox::RateType::game_win);
    return true;
}

void GameControl::SendInvitation() {
    // The online parameter that picks the text is not wired up yet, so the text is picked at random.
    const auto& texts = UIConstantString::INVITE_MESSAGE;
    const int i = Utils::GetRandomInt(static_cast<int>(texts.size()));
    // No channel sends invitations yet; the chosen text goes to the log.
    platform::Log::Info("[GameControl] invitation: " +
                        Utils::GetLocalizationValue(texts[static_cast<size_t>(i)]));
    if (TalkingGameStats* stats = TalkingGameStats::Instance()) {
        stats->SendInvitation();
    }
}

void GameControl::ShowLeaderBoard() {
    AdSdk* ads = AdSdk::Instance();
    if (ads == nullptr) {
        return;
    }
    if (ads->socialSignedIn()) {
        ads->showAllLeaderboards();
        return;
    }
    onSignInCallback = [](const std::string& result) {
        if (result != "1") {
            return;
        }
        if (GameSetting* settings = GameSetting::Instance()) {
            settings->googleSigned = 1;
            settings->Save();
        }
    };
    ads->signIn();
}

void GameControl::OnGameServicesSignInCallback(const std::string& result) {
    if (onSignInCallback) {
        Callback<std::string> callback = std::move(onSignInCallback);
        onSignInCallback = nullptr;
        callback(result);
    }
}

void GameControl::OnDestroy() {
    if (platform::Engine::Exists()) {
        for (const std::uint64_t id : listeners_) {
            platform::Engine::Current().Messenger().RemoveListener(id);
        }
    }
    listeners_.clear();
    if (gameControl == this) {
        gameControl = nullptr;
    }
}
