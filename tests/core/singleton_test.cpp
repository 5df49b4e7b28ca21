/*
 * Covers the life of a singleton component: made on first use or found in the scene, kept across
 * scene loads, refused once destroyed and made anew under a new engine. The fixture starts a
 * headless engine for each test, because the instances live as scene objects in it. One test runs
 * without an engine on purpose, and the last one checks a helper that clears message listeners.
 */
#include "core/messenger_helper.h"
#include "core/singleton.h"
#include "harness/headless_game.h"

#include <gtest/gtest.h>

namespace {

class Manager : public Singleton<Manager> {
public:
    // Serves as a mark: a fresh instance has 0 here, so a value carried over would give away an
    // old one.
    int value = 0;
};

class OtherManager : public Singleton<OtherManager> {};

class SingletonTest : public testing::Test {
protected:
    void SetUp() override { game.Start(); }
    platform::SceneManager& Scenes() { return game.Engine().Scenes(); }
    harness::HeadlessGame game;
};

TEST_F(SingletonTest, CreatedOnFirstUseAndSurvivesSceneLoads) {
    Manager* manager = &Manager::Instance();
    EXPECT_EQ(manager->Object()->Name(), "(singleton) (anonymous namespace)::Manager");
    EXPECT_TRUE(manager->Object()->SurvivesSceneLoad());
    EXPECT_EQ(&Manager::Instance(), manager);
    EXPECT_EQ(Manager::TryInstance(), manager);
    EXPECT_NE(static_cast<void*>(&OtherManager::Instance()), static_cast<void*>(manager));

    // The new scene builds nothing, so the manager found after the load is the one that was
    // carried over.
    Scenes().RegisterScene("table", [](platform::SceneManager&) {});
    Scenes().LoadScene("table");
    game.Step();
    EXPECT_EQ(&Manager::Instance(), manager);
}

TEST_F(SingletonTest, FindsOneAlreadyInTheScene) {
    Manager* placed = Scenes().CreateObject("placed")->AddComponent<Manager>();
    EXPECT_EQ(&Manager::Instance(), placed);
}

TEST_F(SingletonTest, TwoInTheSceneGiveTheFirstAndCreateNoThird) {
    Manager* first = Scenes().CreateObject("a")->AddComponent<Manager>();
    Scenes().CreateObject("b")->AddComponent<Manager>();
    EXPECT_EQ(&Manager::Instance(), first);
    EXPECT_EQ(Scenes().FindObjectsOfType<Manager>().size(), 2u);
}

TEST_F(SingletonTest, OnceDestroyedTryInstanceAnswersNothingAndInstanceFailsLoudly) {
    Manager& manager = Manager::Instance();
    Scenes().Destroy(manager.Object());
    game.Step();
    EXPECT_TRUE(Manager::ApplicationIsQuitting());
    EXPECT_EQ(Manager::TryInstance(), nullptr);
    EXPECT_TRUE(Scenes().FindObjectsOfType<Manager>().empty());
    // The death check runs the statement in a child process, so this process survives the abort
    // and goes on.
    EXPECT_DEATH(Manager::Instance(), "Manager was asked for after it was destroyed");
}

TEST(SingletonWithoutEngineTest, TryInstanceAnswersNothingAndInstanceFailsLoudly) {
    ASSERT_FALSE(platform::Engine::Exists());
    EXPECT_EQ(OtherManager::TryInstance(), nullptr);
    EXPECT_DEATH(OtherManager::Instance(), "OtherManager was asked for with no engine running");
}

TEST_F(SingletonTest, ANewEngineStartsClean) {
    Manager::Instance().value = 5;
    // Restarting tears down the old manager along with its engine. That must not leave the
    // quitting mark set for the next one.
    game.Restart();
    EXPECT_FALSE(Manager::ApplicationIsQuitting());
    EXPECT_EQ(Manager::Instance().value, 0);
}

TEST_F(SingletonTest, MessengerHelperClearsTransientListenersAtExit) {
    auto& hub = game.Engine().Messenger();
    // The last argument marks the listener as permanent. Its neighbour below leaves it out and is
    // the one to be dropped.
    hub.AddListener<>("Keep", std::function<void()>([] {}), true);
    hub.AddListener<>("Drop", std::function<void()>([] {}));
    platform::SceneObject* object = Scenes().CreateObject("hub");
    object->AddComponent<MessengerHelper>();
    EXPECT_TRUE(object->SurvivesSceneLoad());
    // Deactivating the object is enough to set off the helper's clean-up.
    object->SetActive(false);
    EXPECT_EQ(hub.ListenerCount("Keep"), 1u);
    EXPECT_EQ(hub.ListenerCount("Drop"), 0u);
}

} // namespace
