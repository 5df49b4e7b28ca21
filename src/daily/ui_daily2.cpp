/*
 * Shows the player's best results of today and of a seven-day span, with a bar of the days won.
 * Awake creates the rows and handlers once, and RefreshAll, called from Start and OnShow, fills
 * them from ScoreStats, which is only read here. The tabs decide which panel is visible and do not
 * reload data. Starting a new game from here closes the dialog and leaves the request to its close
 * callback.
 */
#include "daily/ui_daily2.h"

#include "core/message_define.h"
#include "core/utils.h"
#include "daily/scene_parts.h"
#include "daily/ui_daily2_item.h"
#include "flow/game_requests.h"
#include "platform/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/tween/animation.h"
#include "platform/ui/button.h"
#include "platform/ui/event_listener.h"
#include "platform/ui/label.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/toggle.h"
#include "stats/score_stats.h"

#include <algorithm>
#include <utility>

namespace {
using scene_parts::SetActive;

void SetOn(platform::Toggle* toggle, bool on) {
    if (toggle != nullptr) {
        toggle->Set(on, false);
    }
}
} // namespace

void UIDaily2::Awake() {
    if (wired_) {
        return;
    }
    wired_ = true;
    for (platform::Toggle* tab : uiTabToggle) {
        if (tab != nullptr) {
            tab->AddOnChange([this](bool) { OnToggleChange(); });
        }
    }
    for (platform::SceneObject* anchor : todayList) {
        if (UIDaily2Item* row = UIDaily2Item::Create(anchor)) {
            row->SetEmpty();
            // The number is taken before the row is added, so rows count from 1, and an anchor
            // that yields no row leaves no gap in the numbering.
            row->SetNum(static_cast<int>(todayItemList.size()) + 1);
            todayItemList.push_back(row);
        }
    }
    for (platform::SceneObject* anchor : day7List) {
        if (UIDaily2Item* row = UIDaily2Item::Create(anchor)) {
            row->SetEmpty();
            row->SetNum(static_cast<int>(day7ItemList.size()) + 1);
            day7ItemList.push_back(row);
        }
    }
    SetOn(uiCrown01, false);
    SetOn(uiCrown03, false);
    SetOn(uiCrown07, false);
    if (uiConfirmBtn != nullptr) {
        uiConfirmBtn->AddOnClick([this] { OnConfirmBtn(); });
    }
    if (uiNewGameBtn != nullptr) {
        uiNewGameBtn->AddOnClick([this] { OnNewGameBtn(); });
    }
    if (uiTipBGGo != nullptr) {
        platform::EventListener::Get(uiTipBGGo)->onPress = [this](bool pressed) {
            OnTipBGPress(uiTipBGGo, pressed);
        };
    }
}

void UIDaily2::Start() {
    RefreshAll();
    if (!uiTabToggle.empty() && uiTabToggle[0] != nullptr) {
        uiTabToggle[0]->Set(true);
    }
    // The panels are set directly as well, so they are right even when choosing the first tab
    // raises no change event.
    OnToggleChange();
}

void UIDaily2::OnShow() {
    if (ani != nullptr) {
        ani->Play(kOpenClip);
    }
    RefreshAll();
    SetActive(uiTodayTipGo, false);
}

void UIDaily2::RefreshAll() {
    RefreshTopList();
    Refresh7DaysBar();
    RefreshTodayTip();
    RefreshDay7TopList();
}

void UIDaily2::RefreshTopList() {
    const ScoreStats& stats = ScoreStats::Instance();
    const std::vector<ScoreData> top = stats.GetTodayTopScore();
    for (size_t i = 0; i < top.size() && i < todayItemList.size(); ++i) {
        todayItemList[i]->SetData(top[i].date, top[i].score, i == 0);
    }
}

void UIDaily2::RefreshDay7TopList() {
    const ScoreStats& stats = ScoreStats::Instance();
    const std::vector<ScoreData> list = stats.Get7DaysTopScore();
    // The loop ends at the first entry with score 0, so anything behind such an entry is not
    // shown.
    for (size_t i = 0; i < day7ItemList.size() && i < list.size() && list[i].score != 0; ++i) {
        day7ItemList[i]->SetData(list[i].date, list[i].score, i == 0);
    }
}

// Each status entry stands for one day, won when its score is above 0. Marks and record signs are
// reset first; later the best day's mark gives way to its record sign.
void UIDaily2::Refresh7DaysBar() {
    for (platform::Toggle* mark : uiDay7Toggle) {
        SetOn(mark, false);
    }
    for (platform::SceneObject* record : uiDay7Record) {
        SetActive(record, false);
    }
    const ScoreStats& stats = ScoreStats::Instance();
    const std::vector<ScoreData>& status = stats.Get7DaysStatus();
    int best = -1;
    int bestScore = 0;
    int count = 0;
    for (size_t i = 0; i < status.size() && i < day7ItemList.size(); ++i) {
        const bool won = status[i].score > 0;
        if (won) {
            if (i == 0) {
                SetOn(uiCrown01, true);
            } else if (i == 2) {
                SetOn(uiCrown03, true);
            } else if (i == 6) {
                SetOn(uiCrown07, true);
            }
        }
        if (i < uiDay7Toggle.size()) {
            SetOn(uiDay7Toggle[i], won);
        }
        // Strictly greater, so of days with equal scores the earlier entry remains the record.
        if (won && status[i].score > bestScore) {
            bestScore = status[i].score;
            best = static_cast<int>(i);
        }
        count += won ? 1 : 0;
    }
    const auto at = static_cast<size_t>(best);
    // With no day won, best is -1 and the cast makes at a huge number; the tests here keep it from
    // being used as an index.
    if (best >= 0 && at < uiDay7Toggle.size() && at < uiDay7Record.size()) {
        if (uiDay7Toggle[at] != nullptr) {
            uiDay7Toggle[at]->Object()->SetActive(false);
        }
        SetActive(uiDay7Record[at], true);
    }
    // A mark hidden as the record of an earlier showing comes back when it no longer is.
    for (size_t i = 0; i < uiDay7Toggle.size(); ++i) {
        if (uiDay7Toggle[i] != nullptr && static_cast<int>(i) != best) {
            uiDay7Toggle[i]->Object()->SetActive(true);
        }
    }
    if (uiDay7Bar != nullptr) {
        // The bar counts won days wherever they fall in the week: 3 wins give 3 / 7, about 0.43.
        uiDay7Bar->SetValue(static_cast<float>(count) / 7.0f);
        SetActive(uiDay7Bar->Object()->Find("Foreground"), count > 0);
    }
}

void UIDaily2::RefreshTodayTip() {
    if (uiTodayTipDate != nullptr) {
        uiTodayTipDate->SetText(ScoreStats::Today());
    }
    // Dashes go in first, so a day without wins shows no figures left from an earlier refresh.
    for (platform::Label* label : {uiTodayTipScore, uiTodayTipTime, uiTodayTipMoves}) {
        if (label != nullptr) {
            label->SetText("--");
        }
    }
    const ScoreStats& stats = ScoreStats::Instance();
    const std::vector<ScoreData> wins = stats.GetTodayTopScore();
    if (wins.empty()) {
        return;
    }
    // The time is searched for separately, while score and moves come from the list's first entry,
    // so the figures may belong to different games. Wins of 120 and 95 seconds show 01:35. The
    // return above ensures that there is an element to read.
    const int fastest =
        std::min_element(wins.begin(), wins.end(), [](const ScoreData& a, const ScoreData& b) {
            return a.time < b.time;
        })->time;
    if (uiTodayTipScore != nullptr) {
        uiTodayTipScore->SetText(std::to_string(wins.front().score));
    }
    if (uiTodayTipTime != nullptr) {
        uiTodayTipTime->SetText(Utils::FormatTime(fastest));
    }
    if (uiTodayTipMoves != nullptr) {
        uiTodayTipMoves->SetText(std::to_string(wins.front().moves));
    }
}

void UIDaily2::TakeStateFrom(const UIDialog& other) {
    const auto* rankings = dynamic_cast<const UIDaily2*>(&other);
    if (rankings == nullptr) {
        return;
    }
    for (size_t i = 0; i < uiTabToggle.size() && i < rankings->uiTabToggle.size(); ++i) {
        if (uiTabToggle[i] != nullptr && rankings->uiTabToggle[i] != nullptr &&
            rankings->uiTabToggle[i]->Value()) {
            uiTabToggle[i]->Set(true);
        }
    }
    OnToggleChange();
}

// Reads the tabs themselves instead of the event's value, so it can be called directly and
// repeated without harm. A missing tab counts as off, and day30Go is kept hidden whatever the tabs
// say.
void UIDaily2::OnToggleChange() {
    const bool today = !uiTabToggle.empty() && uiTabToggle[0] != nullptr && uiTabToggle[0]->Value();
    const bool week = uiTabToggle.size() > 1 && uiTabToggle[1] != nullptr && uiTabToggle[1]->Value();
    SetActive(todayGo, today);
    SetActive(day7Go, week);
    SetActive(day30Go, false);
}

void UIDaily2::OnTipBGPress(platform::SceneObject* /*go*/, bool pressed) {
    SetActive(uiTodayTipGo, pressed);
}

void UIDaily2::OnNewGameBtn() {
    if (!IsShowing()) {
        return;
    }
    // The callback has to be in place before OnClose, because the table and the new game wait for
    // the closing. The table is asked for first, and the new game follows.
    closeCallback = [this] {
        platform::Engine::Current().Messenger().Broadcast(MessageDefine::ShowTableMessage, true);
        if (game != nullptr) {
            game->RequestNewGame();
        }
    };
    OnClose();
}
