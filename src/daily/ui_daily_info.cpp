/*
 * Turns the help pages in a ring and shows one at a time. The buttons change pageIndex and then
 * call ShowPage, which switches each page on or off to match it. Opening the dialog leaves
 * pageIndex alone.
 */
#include "daily/ui_daily_info.h"

#include "platform/scene/scene_object.h"
#include "platform/tween/animation.h"
#include "platform/ui/button.h"

void UIDailyInfo::Awake() {
    // Wiring twice would make one tap turn two pages.
    if (wired_) {
        return;
    }
    wired_ = true;
    closeAniName = kCloseClip;
    pageIndex = 0;
    if (uiPagePrevBtn != nullptr) {
        uiPagePrevBtn->AddOnClick([this] { OnPagePrevBtn(); });
    }
    if (uiPageNextBtn != nullptr) {
        uiPageNextBtn->AddOnClick([this] { OnPageNextBtn(); });
    }
    if (uiConfirmBtn != nullptr) {
        uiConfirmBtn->AddOnClick([this] { OnConfirmBtn(); });
    }
}

void UIDailyInfo::OnShow() {
    if (ani != nullptr) {
        ani->Play(kOpenClip);
    }
}

void UIDailyInfo::TakeStateFrom(const UIDialog& other) {
    // A dialog of another type is ignored and the page stays.
    if (const auto* help = dynamic_cast<const UIDailyInfo*>(&other)) {
        pageIndex = help->pageIndex;
        ShowPage();
    }
}

void UIDailyInfo::OnPagePrevBtn() {
    // An empty list must leave early, since the remainder by zero is undefined.
    const int count = static_cast<int>(uiPageList.size());
    if (count == 0) {
        return;
    }
    // Adding count keeps the remainder from going negative: with 3 pages, page 0 gives (0 - 1 + 3)
    // % 3 = 2. Without it the result would be -1, which matches no page.
    pageIndex = (pageIndex - 1 + count) % count;
    ShowPage();
}

void UIDailyInfo::OnPageNextBtn() {
    const int count = static_cast<int>(uiPageList.size());
    if (count == 0) {
        return;
    }
    pageIndex = (pageIndex + 1) % count;
    ShowPage();
}

void UIDailyInfo::ShowPage() {
    for (size_t i = 0; i < uiPageList.size(); ++i) {
        if (uiPageList[i] != nullptr) {
            uiPageList[i]->SetActive(static_cast<int>(i) == pageIndex);
        }
    }
}
