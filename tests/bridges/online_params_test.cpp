/*
 * Checks how the publisher's online parameters, texts of {key=value} groups, become values. One
 * table feeds the same text to two parsers that disagree on malformed groups; the fixture tests
 * then follow the values into the UmengParams switches. Those are filled when the instance is
 * first made, so the parameters or the bridge must be in place before Instance() is called.
 */
#include "bridges/orvane_sdk_util.h"
#include "bridges/umeng_params.h"

#include "android_fixture.h"
#include "core/utils.h"
#include "platform/android/null_android_bridge.h"

#include <map>

namespace {

using Dictionary = std::map<std::string, std::string>;

TEST(OnlineParamParsersTest, TheDictionaryAndTheKeyLookupReadGroupsTheirOwnWay) {
    struct Case {
        const char* text;
        Dictionary dictionary;
        const char* key;
        const char* lookup;
    };
    // The dictionary drops a group with two equals signs, keeps spaces in keys and lets the last
    // duplicate win. The lookup takes everything after the first equals sign, ignores whitespace
    // and stops at the first match: {a=1}{a=2} gives 2 from one and 1 from the other. An unclosed
    // group yields nothing in both.
    const std::vector<Case> cases = {
        {"", {}, "a", ""},
        {"{show_type=1}{pop_type=2}", {{"show_type", "1"}, {"pop_type", "2"}}, "pop_type", "2"},
        {"{pop_type=2=3}", {}, "pop_type", "2=3"},
        {"{ show_type =0}", {{" show_type ", "0"}}, "show_type", "0"},
        {"{a = 1}{b=2}", {{"a ", " 1"}, {"b", "2"}}, "b", "2"},
        {"junk{a=1}more junk{b=2}", {{"a", "1"}, {"b", "2"}}, "a", "1"},
        {"{novalue}{a=1}", {{"a", "1"}}, "a", "1"},
        {"}{a=1}", {{"a", "1"}}, "a", "1"},
        {"{a=1}{a=2}", {{"a", "2"}}, "a", "1"},
        {"{a=1", {}, "a", ""},
        {"{a=\n\t1}", {{"a", "\n\t1"}}, "a", "1"},
        {"{x=1}", {{"x", "1"}}, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utils::ParseUmengParam(c.text), c.dictionary) << c.text;
        EXPECT_EQ(OrvaneSDKUtil::ParseUMengOnlineConfig(c.text, c.key), c.lookup) << c.text << " / " << c.key;
    }
}

class UmengParamsTest : public AndroidFixture {};

TEST_F(UmengParamsTest, SwitchesAreReadOnceAtCreationAndKeepTheirDefaultsOtherwise) {
    params["notification_ctrl"] = "{wake_type=4}{app_invite=oops}";
    params["in_app_banner_ctrl"] = "{pop_type=2}{show_type=}{ rate_pop =5}{back_game=0}";
    UmengParams& umeng = UmengParams::Instance();
    EXPECT_EQ(umeng.wake_type, 4);
    EXPECT_EQ(umeng.app_invite, 1) << "not a number: the default stays";
    EXPECT_EQ(umeng.pop_type, 2);
    EXPECT_EQ(umeng.show_type, 1);
    EXPECT_EQ(umeng.rate_pop, 0) << "a key with spaces is another key";
    EXPECT_EQ(umeng.back_game, 0);
    // The two are app_invite=oops and the empty show_type; the key with spaces causes no warning.
    EXPECT_EQ(warnings.size(), 2u) << "one line per unreadable value";

    // Read once: a later change of the parameters is not seen until asked.
    params["in_app_banner_ctrl"] = "{pop_type=0}";
    EXPECT_EQ(UmengParams::Instance().pop_type, 2);
    // Two parameters were read, once each; the second Instance() added no read.
    EXPECT_EQ(android->CountCalls("getOnlineParam"), 2u);
}

TEST_F(UmengParamsTest, OffAndroidNothingIsRead) {
    // The bridge is replaced before the first Instance(), which would otherwise read through the
    // recording one.
    game.Engine().SetAndroidBridge(std::make_unique<platform::NullAndroidBridge>());
    UmengParams& umeng = UmengParams::Instance();
    EXPECT_EQ(umeng.pop_type, 3);
    EXPECT_EQ(umeng.rate_pop, 0);
    EXPECT_EQ(umeng.wake_type, 99);
    EXPECT_EQ(umeng.app_invite, 1);
    EXPECT_EQ(umeng.show_type, 1);
    EXPECT_EQ(umeng.back_game, 1);
}

} // namespace
