/*
 * Shows the seven days twice, as badges and as history rows, both filled from ScoreStats. Awake
 * builds a badge and a row under each holder object, and Fill then updates them by position:
 * status entry i belongs to badge i and row i. Fill runs on a normal show, and at the end of the
 * task that plays a newly won day's clip.
 */
#include "daily/ui_daily3.h"

#include "daily/scene_parts.h"
#include "daily/ui_daily3_history_item.h"
#include "daily/ui_daily3_item.h"
#include "platform/scene/scene_object.h"
#include "platform/tween/animation.h"
#include "platform/ui/button.h"
#include "stats/score_stats.h"

#include <string>

namespace {
constexpr float kCloseWait = 0.3f;

using scene_parts::SetActive;
} // namespace

void UIDaily3::Awake() {
    // A second pass would add every click handler again and build a second set of badges and rows.
    if (wired_) {
        return;
    }
    wired_ = true;
    closeAniName = kCloseClip;
    closeWait = kCloseWait;
    for (platform::Button* selected : {uiTab1SelectedBtn, uiTab2SelectedBtn}) {
        if (selected != nullptr) {
            selected->AddOnClick([] {});
        }
    }
    if (uiTab1SelectBtn != nullptr) {
        uiTab1SelectBtn->AddOnClick([this] { OnTab1SelectBtn(); });
    }
    if (uiTab2SelectBtn != nullptr) {
        uiTab2SelectBtn->AddOnClick([this] { OnTab2SelectBtn(); });
    }
    if (uiConfirmBtn != nullptr) {
        uiConfirmBtn->AddOnClick([this] { OnConfirmBtn(); });
    }
    for (size_t i = 0; i < uiDailyItemGoList.size(); ++i) {
        if (UIDaily3Item* badge = UIDaily3Item::Create(uiDailyItemGoList[i], static_cast<int>(i) + 1)) {
            badge->SetState(false);
            dailyItemList.push_back(badge);
        }
    }
    for (size_t i = 0; i < uiDailyHistoryItemGoList.size(); ++i) {
        // Rows start with dashes and no mark. The even index test gives the first, third and fifth
        // rows a background, and so on.
        if (UIDaily3HistoryItem* row = UIDaily3HistoryItem::Create(
                uiDailyHistoryItemGoList[i], static_cast<int>(i) + 1, "--", "--", false, i % 2 == 0)) {
            dailyHistoryItemList.push_back(row);
        }
    }
}

// With tabs, the first content opens alone; without them both stay visible.
void UIDaily3::Start() {
    if (showTabBtn) {
        OnTab1SelectBtn();
    } else {
        SetActive(uiTab1ContentGo, true);
        SetActive(uiTab2ContentGo, true);
    }
}

void UIDaily3::OnShow() {
    if (ani != nullptr) {
        ani->Play(kOpenClip);
    }
    Fill();
}

void UIDaily3::Fill() {
    const ScoreStats& stats = ScoreStats::Instance();
    const std::vector<ScoreData>& status = stats.Get7DaysStatus();
    UIDaily3HistoryItem* best = nullptr;
    int bestScore = 0;
    // The shortest of the three lists ends the loop, so a layout with fewer holders is never
    // indexed past its end.
    for (size_t i = 0; i < status.size() && i < dailyItemList.size() && i < dailyHistoryItemList.size();
         ++i) {
        UIDaily3HistoryItem* row = dailyHistoryItemList[i];
        // The mark goes off on each row first, or an earlier best day would keep it after a better
        // score.
        row->ShowIcon(false);
        // A score of zero or less counts as no win, so that day cannot become the best.
        if (status[i].score <= 0) {
            continue;
        }
        dailyItemList[i]->SetState(true);
        row->SetData(status[i].date, std::to_string(status[i].score));
        // Only a strictly higher score replaces the best, so on a tie the earlier entry keeps the
        // mark: with 500, 700, 700 it is the second row.
        if (best == nullptr || status[i].score > bestScore) {
            best = row;
            bestScore = status[i].score;
        }
    }
    if (best != nullptr) {
        best->ShowIcon(true);
    }
}

void UIDaily3::OnTab1SelectBtn() {
    SetActive(uiTab1SelectedBtn != nullptr ? uiTab1SelectedBtn->Object() : nullptr, true);
    SetActive(uiTab2SelectedBtn != nullptr ? uiTab2SelectedBtn->Object() : nullptr, false);
    SetActive(uiTab1ContentGo, true);
    SetActive(uiTab2ContentGo, false);
}

void UIDaily3::OnTab2SelectBtn() {
    SetActive(uiTab1SelectedBtn != nullptr ? uiTab1SelectedBtn->Object() : nullptr, false);
    SetActive(uiTab2SelectedBtn != nullptr ? uiTab2SelectedBtn->Object() : nullptr, true);
    SetActive(uiTab1ContentGo, false);
    SetActive(uiTab2ContentGo, true);
}

void UIDaily3::ShowUIDailyWinCrownAni(int dailyStatus) {
    Object()->SetActive(true);
    if (showTabBtn) {
        OnTab1SelectBtn();
    }
    if (ani != nullptr) {
        ani->Play(kOpenClip);
    }
    // This path does not call Fill itself; the task does so last, after the new badge's clip has
    // had its time.
    SetActive(uiGetCrownGo, true);
    StartTask(DoShowUIDailyWinCrownAni(dailyStatus));
}

platform::FrameTask UIDaily3::DoShowUIDailyWinCrownAni(int dailyStatus) {
    co_await platform::WaitSeconds(0.5f);
    // dailyStatus is a zero-based position: 2 plays the badge labelled 3. The sign is tested
    // before the cast, because a negative value would turn into a huge index. Outside the list no
    // clip plays, but the rest of the task still runs.
    if (dailyStatus >= 0 && static_cast<size_t>(dailyStatus) < dailyItemList.size()) {
        dailyItemList[static_cast<size_t>(dailyStatus)]->PlayDoneAni();
    }
    co_await platform::WaitSeconds(1);
    // The new day's row gets its date and score here, and the best mark moves if needed.
    Fill();
    SetActive(uiGetCrownGo, false);
}
