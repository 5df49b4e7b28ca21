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
    if (grade >= 1 && grade <= 5) {
        text += " \u00b7 " + Utils::GetLocalizationValue(kGradeNames[grade - 1]);
    }
    return text;
}

void UITop::Start() {
    listener_ = platform::Engine::Current().Messenger().AddListener<int, int>(MessageDefine::ShowDealMessage,
                                                                              [this](int number, int grade) {
                                                                                  dealNumber_ = number;
                                                                                  dealGrade_ = grade;
                                                                              });
}

void UITop::OnDestroy() {
    if (listener_ != 0 && platform::Engine::Exists()) {
        platform::Engine::Current().Messenger().RemoveListener(listener_);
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
}
