/*
 * Drives a headless game one frame at a time and checks which component hooks run, in what order
 * and in which frame. The recording components append "tag.Hook" to one file-wide list, which the
 * tests compare with an expected sequence after a scene call or a Step. Since that list is shared,
 * the fixture empties it before starting the engine, and tests empty it again just before the
 * frame they care about. Other tests look at scene loading, transforms, redraws and the pause
 * notice on quitting through the engine's own state instead.
 */
#include "harness/headless_game.h"
#include "platform/scene/component.h"
#include "platform/scene/scene_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::Component;
using platform::SceneObject;

// Global, so components can write to it without knowing the test. It outlives each fixture, which
// is why SetUp has to clear it.
std::vector<std::string> events;

// Records each hook it receives, tagged with its name.
class Recorder : public Component {
public:
    // The tag tells several recorders apart in the one list, as with "p" and "c" for a parent and
    // its child.
    explicit Recorder(std::string tag = "r") : tag_(std::move(tag)) {}

protected:
    void Awake() override { events.push_back(tag_ + ".Awake"); }
    void OnEnable() override { events.push_back(tag_ + ".OnEnable"); }
    void OnDisable() override { events.push_back(tag_ + ".OnDisable"); }
    void Start() override { events.push_back(tag_ + ".Start"); }
    void Update() override { events.push_back(tag_ + ".Update"); }
    void LateUpdate() override { events.push_back(tag_ + ".LateUpdate"); }
    void OnDestroy() override { events.push_back(tag_ + ".OnDestroy"); }

private:
    std::string tag_;
};

// Adds a Recorder to a new object during its first Update.
class Spawner : public Component {
protected:
    // "spawned" is logged after AddComponent returns, so a log of s.Awake, s.OnEnable, spawned
    // proves that both hooks ran inside that call and not later in the frame.
    void Update() override {
        if (!spawned_) {
            spawned_ = true;
            Scene().CreateObject("spawned")->AddComponent<Recorder>("s");
            events.push_back("spawned");
        }
    }

private:
    // Keeps later Updates from adding another object, so the second frame shows the first one's
    // hooks alone.
    bool spawned_ = false;
};

class SceneTest : public testing::Test {
protected:
    void SetUp() override {
        events.clear();
        game.Start();
    }
    platform::SceneManager& Scenes() { return game.Engine().Scenes(); }
    harness::HeadlessGame game;
};

// Awake and OnEnable run inside AddComponent, before any frame. Start waits for the first Step,
// where it precedes Update, and does not come again in the second.
TEST_F(SceneTest, HooksRunInLifecycleOrder) {
    SceneObject* object = Scenes().CreateObject("a");
    object->AddComponent<Recorder>();
    EXPECT_EQ(events, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));

    game.Step();
    EXPECT_EQ(events,
              (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));

    events.clear();
    game.Step();
    EXPECT_EQ(events, (std::vector<std::string>{"r.Update", "r.LateUpdate"}));
}

TEST_F(SceneTest, DestroyTakesEffectAtTheEndOfTheFrame) {
    SceneObject* parent = Scenes().CreateObject("parent");
    parent->AddComponent<Recorder>("p");
    SceneObject* child = parent->CreateChild("child");
    child->AddComponent<Recorder>("c");
    game.Step();
    // Handles are taken while both objects live, because the raw pointers cannot be tested once
    // the objects are gone. A handle turns false instead.
    platform::Handle<SceneObject> handle(parent);
    platform::Handle<SceneObject> childHandle(child);

    // Destroy only marks the object here. The removal comes during the next Step and takes the
    // child along, though only the parent was named.
    Scenes().Destroy(parent);
    EXPECT_TRUE(handle) << "still there until the frame ends";
    events.clear();
    game.Step();
    EXPECT_FALSE(handle);
    EXPECT_FALSE(childHandle);
    // Marked objects skip the frame's updates; the subtree goes children first.
    EXPECT_EQ(events, (std::vector<std::string>{"c.OnDisable", "c.OnDestroy", "p.OnDisable", "p.OnDestroy"}));
}

// Under an inactive parent a new component gets no hook at all, not even Awake, and a frame
// passing changes nothing. SetActive(true) then runs Awake and OnEnable at once, without a Step.
TEST_F(SceneTest, InactiveObjectsWakeWhenActivated) {
    SceneObject* parent = Scenes().CreateObject("parent");
    parent->SetActive(false);
    SceneObject* child = parent->CreateChild("child");
    child->AddComponent<Recorder>();
    game.Step();
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(child->ActiveInHierarchy());

    parent->SetActive(true);
    EXPECT_EQ(events, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    // No Step lies between switching on and off, so Start has had no frame to run in.
    parent->SetActive(false);
    EXPECT_EQ(events.back(), "r.OnDisable");
    EXPECT_EQ(std::count(events.begin(), events.end(), "r.Start"), 0) << "Start waits for an active frame";
}

// The new component misses the rest of the frame it was made in, LateUpdate included, although
// that phase comes after the Update that made it. Its Start opens the next frame.
TEST_F(SceneTest, ComponentCreatedDuringUpdateStartsNextFrame) {
    Scenes().CreateObject("spawner")->AddComponent<Spawner>();
    game.Step();
    EXPECT_EQ(events, (std::vector<std::string>{"s.Awake", "s.OnEnable", "spawned"}));
    events.clear();
    game.Step();
    EXPECT_EQ(events, (std::vector<std::string>{"s.Start", "s.Update", "s.LateUpdate"}));
}

// During its Update, switches another object off, another on, and moves a third before itself.
class Switcher : public Component {
public:
    // All three must be set before the first Update, which uses them without a null check.
    SceneObject* off = nullptr;
    SceneObject* on = nullptr;
    SceneObject* forward = nullptr;

protected:
    // The hooks of the two switched objects run inside SetActive, so they stand in the log before
    // "switched". The move to index 0 logs nothing itself and shows only in the order of later
    // phases.
    void Update() override {
        off->SetActive(false);
        on->SetActive(true);
        forward->SetSiblingIndex(0);
        events.push_back("switched");
    }
};

TEST_F(SceneTest, PhasesSeeActivityChangesFromTheNextPhaseOn) {
    SceneObject* switcher = Scenes().CreateObject("switcher");
    SceneObject* off = Scenes().CreateObject("off");
    off->AddComponent<Recorder>("off");
    SceneObject* on = Scenes().CreateObject("on");
    on->AddComponent<Recorder>("on");
    SceneObject* forward = Scenes().CreateObject("forward");
    forward->AddComponent<Recorder>("fwd");
    // Without this frame, the recorders' Start calls would mix into the sequence compared below.
    game.Step(); // all started
    on->SetActive(false);
    // Added only after the first frame, so the setup frame switches nothing. AddComponent does not
    // run Update, which leaves time to fill in the pointers.
    auto* s = switcher->AddComponent<Switcher>();
    s->off = off;
    s->on = on;
    s->forward = forward;
    events.clear();
    game.Step(); // the switcher starts and switches
    // Off is skipped at once in the phase that switched it off; on rejoins in the next phase, LateUpdate,
    // where the moved object already comes first.
    EXPECT_EQ(events, (std::vector<std::string>{"off.OnDisable", "on.OnEnable", "switched", "fwd.Update",
                                                "fwd.LateUpdate", "on.LateUpdate"}));
    events.clear();
    // Stops the switching from being repeated. The frame then shows the settled state: the moved
    // object leads in both phases and the one switched off stays out.
    s->SetEnabled(false);
    game.Step();
    EXPECT_EQ(events,
              (std::vector<std::string>{"fwd.Update", "on.Update", "fwd.LateUpdate", "on.LateUpdate"}));
}

TEST_F(SceneTest, SceneLoadKeepsOnlySurvivors) {
    Scenes().RegisterScene("next", [](platform::SceneManager& scene) { scene.CreateObject("built"); });
    SceneObject* keeper = Scenes().CreateObject("keeper");
    keeper->AddComponent<Recorder>("k");
    Scenes().DontDestroyOnLoad(keeper);
    Scenes().CreateObject("doomed")->AddComponent<Recorder>("d");
    game.Step();
    events.clear();

    ASSERT_TRUE(Scenes().LoadScene("next"));
    // An unknown name is refused at once and does not cancel the load already asked for: "next" is
    // still the active scene after the Step.
    EXPECT_FALSE(Scenes().LoadScene("missing"));
    game.Step();
    EXPECT_EQ(Scenes().ActiveSceneName(), "next");
    EXPECT_NE(Scenes().Find("keeper"), nullptr);
    EXPECT_NE(Scenes().Find("built"), nullptr);
    EXPECT_EQ(Scenes().Find("doomed"), nullptr);
    EXPECT_NE(std::find(events.begin(), events.end(), "d.OnDestroy"), events.end());
    EXPECT_EQ(std::find(events.begin(), events.end(), "k.OnDestroy"), events.end());
}

// The frame that loads the scene runs its builder and then Start, but no Update or LateUpdate.
// Those begin one frame later.
TEST_F(SceneTest, ALoadedSceneStartsBeforeItIsDrawnOrTakesInput) {
    Scenes().RegisterScene("next", [](platform::SceneManager& scene) {
        scene.CreateObject("built")->AddComponent<Recorder>("n");
    });
    ASSERT_TRUE(Scenes().LoadScene("next"));
    game.Step();
    EXPECT_EQ(events, (std::vector<std::string>{"n.Awake", "n.OnEnable", "n.Start"}));
    events.clear();
    game.Step();
    EXPECT_EQ(events, (std::vector<std::string>{"n.Update", "n.LateUpdate"}));
}

TEST_F(SceneTest, ReparentingKeepsTheWorldTransform) {
    SceneObject* a = Scenes().CreateObject("a");
    a->SetLocalPosition({100, 50});
    a->SetLocalScale({2, 2, 1});
    SceneObject* b = Scenes().CreateObject("b");
    b->SetLocalPosition({30, 20});
    // SetParent keeps the world place by default and recomputes the local values: x becomes (30 -
    // 100) / 2 = -35, and scale 1 under a parent of scale 2 becomes 0.5.
    b->SetParent(a);
    EXPECT_EQ(b->Parent(), a);
    EXPECT_FLOAT_EQ(b->WorldPosition().x, 30);
    EXPECT_FLOAT_EQ(b->WorldPosition().y, 20);
    EXPECT_FLOAT_EQ(b->LocalPosition().x, -35);
    EXPECT_FLOAT_EQ(b->LocalScale().x, 0.5f);

    // With false the local values are kept instead, so the old local x of -35 is now the world x
    // and the object jumps.
    b->SetParent(nullptr, false);
    EXPECT_EQ(b->Parent(), nullptr);
    EXPECT_FLOAT_EQ(b->WorldPosition().x, -35);
    EXPECT_EQ(Scenes().Find("a/b"), nullptr);
}

TEST_F(SceneTest, IdleSceneDrawsNothing) {
    SceneObject* a = Scenes().CreateObject("a");
    // The first frames may draw the new scene, so the count is taken after them. From there 30
    // idle frames must add nothing, and one move adds exactly one drawn frame.
    game.Step(3);
    const auto drawn = game.Engine().DrawnFrames();
    game.Step(30);
    EXPECT_EQ(game.Engine().DrawnFrames(), drawn);
    a->SetLocalPosition({1, 2});
    game.Step();
    EXPECT_EQ(game.Engine().DrawnFrames(), drawn + 1);
}

} // namespace

namespace {

// Remembers the pause notices it hears.
class PauseListener : public platform::Component {
public:
    std::vector<bool> heard;

protected:
    void OnApplicationPause(bool paused) override { heard.push_back(paused); }
};

// A single Step after the backend's quit request both delivers the pause notice and marks the
// engine as quitting. Comparing the whole list also proves that the notice came once, with no
// resume after it.
TEST(EngineQuitTest, ClosingTheWindowPausesTheAppFirst) {
    harness::HeadlessGame game;
    game.Start();
    auto* listener = game.Engine().Scenes().CreateObject("saver")->AddComponent<PauseListener>();
    game.Step();
    game.Backend().RequestQuit();
    game.Step();
    EXPECT_TRUE(game.Engine().QuitRequested());
    EXPECT_EQ(listener->heard, std::vector<bool>{true});
}

} // namespace
