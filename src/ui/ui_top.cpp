/*
 * Shows the score, moves, time, deal and win signal. The first three are read from Stats on every
 * fixed step, while the deal and the signal arrive as messages that Start subscribes to. The
 * message handlers only store the values, and the next FixedUpdate turns them into text.
 */
#include "ui/ui_top.h"

#include "core/message_define.h"
#include "core/utils.h"
#include "platform/engine.h"
#include "platform/messenger/message_hub.h"
#include "platform/ui/label.h"
#include "stats/stats.h"

#include <string>

std::string UITop::DealText(int number, int grade) {
    if (number <= 0) {
        return "";
    }
    std::string text = Utils::GetLocalizationValue("Deal") + " " + std::to_string(number);
    // A grade outside 1 to 5 leaves just the number. Number 12 with grade 3 gives the word for
    // "Deal", 12, a middle dot and the name at index 2.
    if (grade >= 1 && grade <= 5) {
        text += " \u00b7 " + Utils::GetLocalizationValue(kGradeNames[grade - 1]);
    }
    return text;
}

std::string UITop::SignalText(int state) {
    // States count from 1 and the arrays from 0: state 2 takes the code and the name at index 1,
    // and anything outside 1 to 3 shows nothing.
    if (state < 1 || state > 3) {
        return "";
    }
    static constexpr const char* kDots[3] = {"[b4bcc8]", "[5ad469]", "[ff6a5a]"};
    return std::string(kDots[state - 1]) + "\u25cf[-] " +
           Utils::GetLocalizationValue(kSignalNames[state - 1]);
}

void UITop::Start() {
    // Both handlers capture this, so their ids are kept for OnDestroy to remove them.
    signalListener_ = platform::Engine::Current().Messenger().AddListener<int>(
        MessageDefine::ShowWinSignalMessage, [this](int state) { signal_ = state; });
    listener_ = platform::Engine::Current().Messenger().AddListener<int, int>(MessageDefine::ShowDealMessage,
                                                                              [this](int number, int grade) {
                                                                                  dealNumber_ = number;
                                                                                  dealGrade_ = grade;
                                                                              });
}

void UITop::OnDestroy() {
    // The engine can be gone by now, and then there is no messenger to unsubscribe from.
    if (!platform::Engine::Exists()) {
        return;
    }
    for (const std::uint64_t id : {listener_, signalListener_}) {
        if (id != 0) {
            platform::Engine::Current().Messenger().RemoveListener(id);
        }
    }
}

void UITop::FixedUpdate() {
    Stats& stats = Stats::Instance();
    // SetText only redraws when the text changed, so copying every step is cheap.
    if (uiScore != nullptr) {
        uiScore->SetText(std::to_string(stats.Score()));
    }
    if (uiMoves != nullptr) {
        uiMoves->SetText(std::to_string(stats.Moves()));
    }
    if (uiTime != nullptr) {
        uiTime->SetText(stats.Time());
    }
    // Composed again each step, so a change of language shows at once.
    if (uiDeal != nullptr) {
        uiDeal->SetText(DealText(dealNumber_, dealGrade_));
    }
    if (uiSignal != nullptr) {
        uiSignal->SetText(SignalText(signal_));
    }
}
