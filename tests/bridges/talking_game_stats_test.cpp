/*
 * Plays one long scripted session on a single table and checks, after each action, exactly which
 * analytics calls went out through the recording Android bridge. Each step empties the record,
 * acts as the player or through the game's own control, then compares the calls as lines of text.
 * The steps share one table and one running session, so each starts from the game and screens the
 * one before it left. Moving, adding or removing a step can therefore change what later steps
 * should report.
 */
#include "bridges/talking_game_stats.h"

#include "bridges/orvane_sdk.h"
#include "flow/game_control.h"
#include "flow/options_host.h"
#include "publisher_table.h"
#include "settings/game_setting.h"
#include "ui/won_games.h"

#include <functional>

// Every reporting point of the analytics, met where the player meets it on the table, as the analytics
// vendor receives it through the recording Android bridge.
namespace {

class TalkingGameStatsTest : public PublisherTable {
protected:
    // The analytics calls since the last look, each as its method and text arguments: "startLevel normal",
    // "onEvent ChangeCardBack CardBack02".
    std::vector<std::string> Reports() {
        // The bridge records calls of many kinds, so static calls on the two analytics classes are
        // picked out and the rest passed over.
        std::vector<std::string> seen;
        for (const auto& call : android->Calls()) {
            if (call.kind != platform::RecordingAndroidBridge::RecordedCall::Kind::staticCall ||
                (call.className != OrvaneSdk::kUmengClass && call.className != OrvaneSdk::kUmengEventClass)) {
                continue;
            }
            std::string line = call.name;
            for (const platform::JavaValue& arg : call.args) {
                // An argument that is not a string is left out of the line, so the comparison
                // cannot notice a change in a number or an object passed along.
                if (const auto* text = std::get_if<std::string>(&arg)) {
                    line += " " + *text;
                }
            }
            seen.push_back(line);
        }
        // Clearing makes each look cover just the calls since the previous one. It also drops the
        // calls that were filtered out above.
        android->ClearCalls();
        return seen;
    }
    // Game time runs on for 0.6 seconds after the tap, so that what the tap opened can take the
    // next one.
    void Tap(const std::string& name) {
        table->TapObject(name);
        table->Game().StepSeconds(0.6);
    }
    void Back() {
        table->Game().PressBack();
        table->Game().StepSeconds(0.6);
    }
    GameControl& Control() { return table->Control(); }
    // A locked card back or backdrop's invitation prompt, answered yes.
    void AcceptInviteToUnlock(bool cardBack) {
        static_cast<OptionsHost&>(Control()).ShowInvite2Unlock(cardBack);
        table->Game().StepSeconds(0.6);
        Tap("uiConfirm");
        // The invitation went to the clipboard, which a message says.
        Back();
    }
};

TEST_F(TalkingGameStatsTest, EveryReportingPointReachesTheAnalyticsVendor) {
    // The clock is set while the table is being opened, so the game sees this date from its start
    // and the daily level's name below is predictable.
    Open({}, {}, [](platform::Engine& engine) { engine.Clock().SetLocal({2026, 12, 22, 9, 0, 0}); });
    const platform::DateTime today{2026, 12, 22, 0, 0, 0};
    const std::string daily = "daily12/22/2026";
    // The label names the step in a failure. The reports are compared as a whole vector, so their
    // order and number count as much as their text.
    struct Step {
        const char* what;
        std::function<void()> act;
        std::vector<std::string> reports;
    };
    // A game already begun shows up as a failLevel ahead of the next startLevel. After a win
    // nothing is left to give up, so the daily game that follows the win reports its start alone,
    // while the new game after it fails the daily level first.
    const std::vector<Step> steps = {
        {"the app starts with the daily reminder on", [this] { Reopen(); }, {"onEvent SetDailyGameNotice"}},
        {"a new game (nothing was won before it)",
         [this] {
             Control().StartNewGame();
             won_games::WaitForDeal(*table);
         },
         {"failLevel normal", "startLevel normal"}},
        {"a restart",
         [this] {
             Control().RestartGame();
             won_games::WaitForDeal(*table);
         },
         {"failLevel normal", "startLevel normal"}},
        {"a win", [this] { won_games::FinishWith(*table, 500, 80, 400); }, {"finishLevel normal"}},
        {"the win screen's invitation, the first one",
         [this] { Tap("uiInviteBtn"); },
         {"onEvent InviteGameWin"}},
        {"a daily game after a won game",
         [this, today] {
             // The invitation prompt, the win screen and the seven-day screen its close opens are put away
             // first.
             Back();
             // One back is needed for each layer, the invitation prompt first and then the win
             // screen. The daily game can start only from a table that is clear of them.
             Back();
             PutAwayTheWeek();
             Control().StartDailyGame(today);
             won_games::WaitForDeal(*table);
         },
         {"startLevel " + daily, "onEvent PlayDailyGame"}},
        {"a new game giving the daily game up",
         [this] {
             Control().StartNewGame();
             won_games::WaitForDeal(*table);
         },
         {"failLevel " + daily, "startLevel normal"}},
        {"an invitation accepted to unlock a card back",
         [this] { AcceptInviteToUnlock(true); },
         {"onEvent InviteUnlockCardback", "onEvent SendInvitation"}},
        {"an invitation accepted to unlock a backdrop",
         [this] { AcceptInviteToUnlock(false); },
         {"onEvent InviteUnlockBackdrop", "onEvent SendInvitation"}},
        {"the options' invitation once invitations were made",
         [this] {
             // Two taps open two layers, and the two backs close them again so that the next step
             // finds the bare table. Unlike the first invitation on the win screen, this one also
             // reports SendInvitation.
             Tap("uiOptionBtn");
             Tap("uiInviteBtn");
             Back();
             Back();
         },
         {"onEvent InviteOptionMenu", "onEvent SendInvitation"}},
        {"the app sent to the background during a game",
         [this] {
             // The stock press is a move made before the pause, so the app goes to the background
             // with a game under way.
             table->PressStock();
             table->Game().StepSeconds(0.6);
             table->Game().Engine().SetPaused(true);
             table->Game().Engine().SetPaused(false);
         },
         {"onEvent SetBackToGameNotice", "onEvent SetUnfinishGameNotice"}},
        {"the daily calendar's reminder switch off and on",
         [this] {
             // The reminder was on at the start, so the first tap turns it off and the second on
             // again. Both directions are reported and the setting ends as it began.
             Tap("uiRankBtn");
             Tap("uiCheckToggle");
             Tap("uiCheckToggle");
         },
         {"onEvent DisableDailyNotice", "onEvent EnableDailyNotice"}},
        {"the settings changed",
         [] {
             // The setters are called directly, without the options screen, which shows that the
             // reports come from the settings themselves. Orientation 0 is reported as the word
             // portrait, the card front as its number in text.
             GameSetting& settings = GameSetting::Instance();
             settings.SetCardback("CardBack03");
             settings.SetCardFront(1);
             settings.SetBackdrop("BG03");
             settings.SetLanguage("French");
             settings.SetOrientation(0);
         },
         {"onEvent ChangeCardBack CardBack03", "onEvent ChangeCardFront 1", "onEvent ChangeBackdrop BG03",
          "onEvent ChangeLanguage French", "onEvent ChangeOrientation portrait"}},
        {"the settings set to what they are",
         [] {
             // These are the values the previous step left behind, so the setters must stay
             // silent. Changing a value there means changing it here too.
             GameSetting& settings = GameSetting::Instance();
             settings.SetCardback("CardBack03");
             settings.SetOrientation(0);
         },
         {}},
        {"a daily game giving a game in progress up",
         [this, today] {
             Control().StartDailyGame(today);
             won_games::WaitForDeal(*table);
         },
         {"failLevel normal", "startLevel " + daily, "onEvent PlayDailyGame"}},
        {"a daily win", [this] { won_games::FinishWith(*table, 500, 80, 400); }, {"finishLevel " + daily}},
    };
    for (const Step& step : steps) {
        // On the first pass this throws away what opening the table reported. Later passes find
        // the record already emptied by the comparison of the step before.
        Reports();
        step.act();
        EXPECT_EQ(Reports(), step.reports) << step.what;
    }
}

} // namespace
