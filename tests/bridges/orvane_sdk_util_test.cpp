/*
 * Builds the support mail and store page links and reads what was handed to a recording system
 * shell in place of the real link handler. The addresses come from stored preferences, so the
 * tests write a preference, call the helper and compare the opened link or its absence. Text
 * placed inside a link is escaped first, which the first test checks on its own.
 */
#include "bridges/orvane_sdk_util.h"

#include "harness/headless_game.h"
#include "platform/system/recording_system_shell.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// The store and mail links: what reaches the system's link handler, with the settings and the device's names
// (outside input) escaped or refused.
namespace {

class StoreAndMailLinksTest : public testing::Test {
protected:
    void SetUp() override {
        game.Start();
        auto recording = std::make_unique<platform::RecordingSystemShell>();
        // The raw pointer is taken before ownership moves to the engine, and it stays valid only
        // while the engine keeps this shell.
        shell = recording.get();
        game.Engine().SetShell(std::move(recording));
    }
    platform::Preferences& Prefs() { return game.Engine().Prefs(); }

    harness::HeadlessGame game;
    platform::RecordingSystemShell* shell = nullptr;
};

TEST(MyEscapeURLTest, EverythingButLettersDigitsAndFourMarksIsEscapedAndSpacesAreNeverPlus) {
    // Escaping works byte by byte on UTF-8, so é becomes two escapes and 日 three. A plus sign is
    // itself escaped as %2B, so it cannot be read back as a space.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"Solitaire-1.10_x*", "Solitaire-1.10_x*"},
        {"a+b c", "a%2Bb%20c"},
        {"&?=#%/:", "%26%3F%3D%23%25%2F%3A"},
        {"idea\nThanks! ", "idea%0AThanks%21%20"},
        {"é日", "%C3%A9%E6%97%A5"},
    };
    for (const auto& [text, escaped] : cases) {
        EXPECT_EQ(OrvaneSDKUtil::MyEscapeURL(text), escaped) << text;
    }
}

TEST_F(StoreAndMailLinksTest, TheSupportMailNamesThePhoneAndEscapesIt) {
    EXPECT_EQ(OrvaneSDKUtil::MyPhoneInfo(), "1.10.014 ,Test Device ,Test OS 1.0");
    OrvaneSDKUtil::SendEmailToUS();
    ASSERT_EQ(shell->openedUrls.size(), 1u);
    // Only the inserted texts are escaped. The ?, & and = that separate subject and body stay
    // plain, or the mail program would see one long address.
    EXPECT_EQ(shell->openedUrls[0],
              "mailto:feedback@solitaire.invalid?subject=Solitaire%281.10.014%20%2CTest%20"
              "Device%20%2CTest%20OS%201.0%29&body=Please%20write%20down%20your%20idea%0A"
              "Thanks%21%20");
    Prefs().SetString(OrvaneSDKUtil::kSupportMailKey, "help@example.org");
    OrvaneSDKUtil::SendEmailToUS();
    // rfind with position 0 is a test for the beginning of the string.
    EXPECT_EQ(shell->openedUrls.back().rfind("mailto:help@example.org?subject=Solitaire%28", 0), 0u);
    // A stored address that would end or extend the link falls back to the default.
    for (const std::string bad :
         {"x@y.z?cc=all@example.org", "a b@c.d", "@example.org", "x@y&body=z", "x%3Fcc%3Dall@y.z"}) {
        // The cases are a query mark, a space, nothing before the @, an ampersand, and a percent
        // escape that would decode to a query mark later.
        Prefs().SetString(OrvaneSDKUtil::kSupportMailKey, bad);
        EXPECT_EQ(OrvaneSDKUtil::SupportAddress(), OrvaneSDKUtil::kDefaultSupportMail) << bad;
    }
}

TEST_F(StoreAndMailLinksTest, TheStorePageGetsTheApplicationIdAndOnlyWebAddressesOpen) {
    struct Case {
        const char* page;
        const char* opened; // nullptr: nothing opens
    };
    // The id is joined with ? when the page has no query and with & when it has one. A page with #
    // is refused, since anything appended would land in the fragment and not in the query. Other
    // schemes, whitespace and quotes are refused as well.
    const Case cases[] = {
        {"https://store.example/apps/details",
         "https://store.example/apps/details?id=org.solitaire.klondike"},
        {"http://store.example/d?hl=fr", "http://store.example/d?hl=fr&id=org.solitaire.klondike"},
        {"", nullptr},
        {"javascript:alert(1)", nullptr},
        {"file:///etc/passwd", nullptr},
        {"https://store.example/a b", nullptr},
        {"https://store.example/a\n--flag", nullptr},
        {"https://store.example/#frag", nullptr},
        {"https://store.example/\"quoted\"", nullptr},
    };
    for (const Case& c : cases) {
        // Emptied for each case, so a refused page cannot pass or fail on a link opened by the
        // case before.
        shell->openedUrls.clear();
        Prefs().SetString(OrvaneSDKUtil::kStorePageKey, c.page);
        // The return value has to agree with what the shell received: true goes with exactly one
        // link, false with none.
        EXPECT_EQ(OrvaneSDKUtil::OpenAppStoreURL(), c.opened != nullptr) << c.page;
        if (c.opened != nullptr) {
            ASSERT_EQ(shell->openedUrls.size(), 1u) << c.page;
            EXPECT_EQ(shell->openedUrls[0], c.opened);
        } else {
            EXPECT_TRUE(shell->openedUrls.empty()) << c.page;
        }
    }
}

} // namespace
