/*
 * Checks the timing and order of closing for a dialog and a yes/no box, and the lookup of language
 * names, on a headless game with no card table. The dialogs are assembled by hand from bare scene
 * objects, so each test wires up the parts it needs. Closing takes game time, so the checks step
 * the clock to just before and just after the expected moment.
 */
#include "core/ui_constant_string.h"
#include "harness/headless_game.h"
#include "platform/tween/animation_library.h"
#include "ui/ui_dialog.h"
#include "ui/ui_message_box_ny.h"

#include <gtest/gtest.h>

namespace {

// The animation library is shared by the whole process, so the clips registered for one test are
// cleared after it and cannot leak into the next.
class UIDialogTest : public testing::Test {
protected:
    void SetUp() override {
        game.Start();
        platform::AnimationLibrary::Shared().Register(platform::AnimationClip("AM_BoxClose"));
        platform::AnimationLibrary::Shared().Register(platform::AnimationClip("AM_Box_Open"));
    }
    void TearDown() override { platform::AnimationLibrary::Shared().Clear(); }
    const std::vector<std::string>& Sounds() { return game.Backend().RecordedAudio().Played(); }
    harness::HeadlessGame game;
};

TEST_F(UIDialogTest, ClosingWaitsForTheClipThenHidesAndCallsBack) {
    auto* object = game.Engine().Scenes().CreateObject("options");
    // Hidden first, so that the close request below meets a dialog that was never shown.
    object->SetActive(false);
    auto* dialog = object->AddComponent<UIDialog>();
    dialog->ani = object->AddComponent<platform::Animation>();
    int closed = 0;

    dialog->OnClose();
    EXPECT_EQ(closed, 0);
    dialog->Show(true, [&] { ++closed; });
    EXPECT_TRUE(dialog->IsShowing());
    // The escape key takes the same closing path as a button. The two steps below bracket its end:
    // still visible after 0.45 seconds, gone after 0.55.
    dialog->OnEscapeKeyDown();
    game.StepSeconds(0.45);
    EXPECT_TRUE(dialog->IsShowing()) << "visible while the closing clip plays";
    EXPECT_EQ(closed, 0);
    game.StepSeconds(0.1);
    EXPECT_FALSE(dialog->IsShowing());
    EXPECT_EQ(closed, 1);
    dialog->OnClose();
    // A full second is longer than the closing takes, so a second callback would have arrived by
    // now.
    game.StepSeconds(1);
    EXPECT_EQ(closed, 1) << "closing a hidden dialog does nothing";
}

TEST_F(UIDialogTest, MessageBoxAnswersBeforeItCloses) {
    auto* object = game.Engine().Scenes().CreateObject("box");
    auto* box = object->AddComponent<UIMessageBoxNY>();
    auto makeButton = [&](const char* name) {
        auto* child = object->CreateChild(name);
        // The widget's size gives the button an area that a tap can hit.
        child->AddComponent<platform::Widget>()->SetSize(100, 50);
        return child->AddComponent<platform::Button>();
    };
    box->uiConfirm = makeButton("yes");
    box->uiCancel = makeButton("no");
    box->uiText = object->CreateChild("text")->AddComponent<platform::Label>();
    // The buttons are 100 wide and centred 200 apart, so their areas cannot overlap. Around the
    // window centre at x = 360, yes spans 210 to 310 and no spans 410 to 510.
    box->uiConfirm->Object()->SetLocalPosition({-100, 0});
    box->uiCancel->Object()->SetLocalPosition({100, 0});
    game.Step();

    std::vector<bool> answers;
    box->Show(true, UIConstantString::QUIT_GAME, [&](bool yes) {
        answers.push_back(yes);
        // Checked inside the callback, which proves that the answer is delivered while the box is
        // still up.
        EXPECT_TRUE(box->Object()->ActiveSelf());
    });
    EXPECT_EQ(box->uiText->Text(), "quit game");
    game.Tap(360 - 100, 640);
    EXPECT_EQ(answers, std::vector<bool>{true});
    game.StepSeconds(0.2);
    EXPECT_TRUE(box->Object()->ActiveSelf()) << "still visible for a quarter second";
    game.StepSeconds(0.1);
    EXPECT_FALSE(box->Object()->ActiveSelf());

    // The same box is shown again with a new callback; one more entry in the list means that each
    // tap answered once.
    box->Show(true, "again", [&](bool yes) { answers.push_back(yes); });
    game.Tap(360 + 100, 640);
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    EXPECT_TRUE(Sounds().empty()) << "message boxes play no sound";
}

TEST_F(UIDialogTest, LanguageDisplayNamesComeFromTheTable) {
    // The literal is split after the escape because a hex escape takes in every hex digit that
    // follows, and the "a" of "ais" would become part of it.
    game.Engine().GetLocalization().LoadCsv("KEY,English,French\nlanguage,English,Fran\xc3\xa7"
                                            "ais\n");
    EXPECT_EQ(UIConstantString::GetCountyLanguage("French"), "Fran\xc3\xa7"
                                                             "ais");
    EXPECT_EQ(UIConstantString::GetCountyLanguage("English"), "English");
    EXPECT_EQ(UIConstantString::GetCountyLanguage("Klingon"), "");
}

} // namespace
