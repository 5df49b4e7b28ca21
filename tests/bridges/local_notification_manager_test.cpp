/*
 * Schedules the game's three reminders under a set clock, a French text table and a chosen
 * wake_type, then reads them back from the recording notification plugin by id. Delay, title,
 * message and message id are compared, along with the debug line that scheduling reports. The
 * fixture loads the language first, because the expected texts are the translated ones.
 */
#include "bridges/local_notification_manager.h"

#include "android_fixture.h"
#include "bridges/umeng_params.h"
#include "core/utils.h"
#include "platform/notify/scheduled_notification.h"

#include <set>

namespace {

// The keys are the source texts, and the French column differs from both key and English, so a
// reminder left untranslated fails the comparison.
constexpr const char* kFrenchTable = "KEY,English,French\n"
                                     "solitaire,Solitaire,Patience\n"
                                     "You are running an unfinished game.,Finish it!,Finissez-la !\n"
                                     "New Daily Challenge is ready.,Daily ready.,Défi prêt.\n"
                                     "New Windows 10 theme.Check it out!!,Themes!,Thèmes !\n"
                                     "Free and no ads. Enjoy it please!!,Free!,Gratuit !\n"
                                     "Landscape setting has come.have a try!!,Landscape!,Paysage !\n"
                                     "Warning! someone challenge you!!,Challenge!,Défi !\n";

class LocalNotificationManagerTest : public AndroidFixture {
protected:
    // The base goes first, since the lines after it use the game it prepares.
    void SetUp() override {
        AndroidFixture::SetUp();
        ASSERT_TRUE(game.Engine().GetLocalization().LoadCsv(kFrenchTable));
        ASSERT_TRUE(game.Engine().GetLocalization().SetLanguage("French"));
    }
    // Changing the map alone has no effect on UmengParams, which reads its values once; UpdateData
    // makes it read them again. SetWakeType("3") stores {wake_type=3}.
    void SetWakeType(const std::string& value) {
        params["notification_ctrl"] = "{wake_type=" + value + "}";
        UmengParams::Instance().UpdateData();
    }
};

// The daily reminder falls due at noon of the next calendar day, to the second, in French when the game is.
TEST_F(LocalNotificationManagerTest, TheDailyReminderIsDueAtNoonOfTheNextDay) {
    struct Case {
        int hour, minute, second;
        int delay;
    };
    // At 23:59:00 a minute is left of the day, plus twelve hours: 43260 s. At 0:01:00 it is 23 h
    // 59 min plus twelve hours: 129540 s. Just before noon the reminder still skips today's noon,
    // giving 86401 s.
    for (const Case& c : {Case{23, 59, 0, 12 * 3600 + 60}, Case{0, 1, 0, 35 * 3600 + 59 * 60},
                          Case{12, 0, 0, 24 * 3600}, Case{11, 59, 59, 24 * 3600 + 1}}) {
        // The last day of May makes the next day fall in another month.
        game.Engine().Clock().SetLocal({2026, 5, 31, c.hour, c.minute, c.second});
        LocalNotificationManager::SetDailyGameNotice();
        const auto notice = notices->Find(LocalNotificationManager::DailyNotice);
        ASSERT_TRUE(notice.has_value());
        // One second of tolerance allows for a tick between setting the clock and scheduling.
        EXPECT_NEAR(notice->delaySeconds, c.delay, 1) << c.hour << ":" << c.minute;
        EXPECT_EQ(notice->title, "Patience");
        EXPECT_EQ(notice->message, "Défi prêt.");
        EXPECT_EQ(notice->messageId, 0);
    }
    EXPECT_EQ(DebugCount("[TalkingGameStats] SetDailyGameNotice"), 4);
}

TEST_F(LocalNotificationManagerTest, TheUnfinishedGameReminderIsDueInAnHourAndCanBeCleared) {
    LocalNotificationManager::SetUnfinishGameNotice();
    // The values are id, delay in seconds, title, message and message id. Id 2 is the one cleared
    // as UnfinishNotice below.
    EXPECT_EQ(notices->Find(2), (platform::ScheduledNotification{2, 3600, "Patience", "Finissez-la !", 0}));
    EXPECT_EQ(DebugCount("[TalkingGameStats] SetUnfinishGameNotice"), 1);
    LocalNotificationManager::ClearNotification(LocalNotificationManager::UnfinishNotice);
    EXPECT_FALSE(notices->Find(2).has_value());
}

// The publisher's wake_type picks the come-back text and its message id; 0 schedules nothing; 99, values
// past the four texts, negative and unreadable values pick one at random, never out of range.
TEST_F(LocalNotificationManagerTest, TheComeBackReminderFollowsWakeType) {
    const std::vector<std::string> texts = {"Thèmes !", "Gratuit !", "Paysage !", "Défi !"};
    for (int wake = 1; wake <= 4; ++wake) {
        SetWakeType(std::to_string(wake));
        LocalNotificationManager::SetBackToGameNotice();
        const auto notice = notices->Find(LocalNotificationManager::BackToGameNotice);
        ASSERT_TRUE(notice.has_value());
        // wake_type counts from 1 and the message id from 0: wake_type 3 gives id 2 and "Paysage
        // !", due after 259200 s. Scheduling again under the same id must replace the earlier
        // text.
        EXPECT_EQ(*notice, (platform::ScheduledNotification{3, 3 * 86400, "Patience",
                                                            texts[static_cast<size_t>(wake - 1)], wake - 1}));
    }
    EXPECT_EQ(DebugCount("[TalkingGameStats] SetBackToGameNotice"), 4);

    for (const std::string wake : {"99", "5", "-2", "many"}) {
        SetWakeType(wake);
        std::set<int> ids;
        // With four equally likely texts, 64 draws that all agree are practically impossible, so
        // the check for more than one id does not fail by chance.
        for (int i = 0; i < 64; ++i) {
            LocalNotificationManager::SetBackToGameNotice();
            const auto notice = notices->Find(3);
            ASSERT_TRUE(notice.has_value());
            ASSERT_GE(notice->messageId, 0);
            ASSERT_LT(notice->messageId, 4);
            EXPECT_EQ(notice->message, texts[static_cast<size_t>(notice->messageId)]);
            ids.insert(notice->messageId);
        }
        EXPECT_GT(ids.size(), 1u) << "wake_type " << wake << " picks at random";
    }

    SetWakeType("0");
    // The loop above left reminder 3 scheduled; without clearing it the check below would find the
    // old one.
    LocalNotificationManager::ClearNotification(3);
    // The debug count runs over the whole test, so it is compared with its value just before the
    // call.
    const int reports = DebugCount("[TalkingGameStats] SetBackToGameNotice");
    LocalNotificationManager::SetBackToGameNotice();
    EXPECT_FALSE(notices->Find(3).has_value());
    EXPECT_EQ(DebugCount("[TalkingGameStats] SetBackToGameNotice"), reports)
        << "nothing scheduled, nothing reported";
}

} // namespace
