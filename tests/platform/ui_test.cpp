#include "harness/headless_game.h"
#include "platform/ui/box_collider.h"
#include "platform/ui/event_listener.h"
#include "platform/ui/panel.h"
#include "platform/ui/sprite.h"
#include "platform/ui/ui_root.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using platform::SceneObject;

class UiTest : public testing::Test {
protected:
    void SetUp() override {
        game.Start();
        root = game.Engine().Scenes().CreateObject("UI Root");
        uiRoot = root->AddComponent<platform::UiRoot>();
        auto atlas = std::make_shared<platform::SpriteAtlas>(
            "Test", std::make_shared<platform::Texture>(64, 64, std::vector<std::uint8_t>(64 * 64 * 4, 255)),
            2.0f);
        atlas->Add({"Panel", {0, 0, 40, 40}, {8, 8, 8, 8}});
        game.Engine().GetResources().RegisterAtlas(atlas);
    }

    // A tappable sprite of size w x h at (x, y) in UI units, recording what it hears.
    SceneObject* Button(const std::string& name, float x, float y, float w, float h, int depth = 0,
                        SceneObject* parent = nullptr) {
        SceneObject* object = (parent ? parent : root)->CreateChild(name);
        object->SetLocalPosition({x, y});
        auto* sprite = object->AddComponent<platform::Sprite>();
        sprite->SetSize(w, h);
        sprite->SetDepth(depth);
        object->AddComponent<platform::BoxCollider>();
        auto* listener = platform::EventListener::Get(object);
        listener->onClick = [this, name] { heard.push_back(name + ".click"); };
        listener->onDragStart = [this, name] { heard.push_back(name + ".dragStart"); };
        listener->onDrag = [this](const platform::Vec3& d) { dragged += d; };
        listener->onDragEnd = [this, name] { heard.push_back(name + ".dragEnd"); };
        return object;
    }

    // Window pixel of a UI point.
    platform::Vec3 At(float x, float y) { return uiRoot->UiToScreen({x, y}); }

    harness::HeadlessGame game;
    SceneObject* root = nullptr;
    platform::UiRoot* uiRoot = nullptr;
    std::vector<std::string> heard;
    platform::Vec3 dragged;
};

TEST_F(UiTest, RootFitsTheDesignSizeToTheWindow) {
    EXPECT_FLOAT_EQ(uiRoot->PixelsPerUnit(), 1.0f);
    game.Backend().SetSize({1080, 1920});
    game.Step();
    EXPECT_FLOAT_EQ(root->LocalScale().x, 1.5f);
    const platform::Vec3 corner = uiRoot->UiToScreen({-360, 640});
    EXPECT_FLOAT_EQ(corner.x, 0);
    EXPECT_FLOAT_EQ(corner.y, 0);
    const platform::Vec3 back = uiRoot->ScreenToUi(540, 960);
    EXPECT_NEAR(back.x, 0, 1e-4);
    EXPECT_NEAR(back.y, 0, 1e-4);
}

// Art decoded at half size for the window the game started in is decoded whole once the window draws a
// unit on more pixels than that half holds.
TEST_F(UiTest, AGrownWindowHasTheArtDecodedForASmallerOneDecodedWhole) {
    const auto whole = std::make_shared<platform::Texture>(64, 64, std::vector<std::uint8_t>(64 * 64 * 4, 200));
    const std::shared_ptr<platform::Texture> half = whole->Halved();
    int decodes = 0;
    half->SetWhole([&] {
        ++decodes;
        std::promise<std::shared_ptr<const platform::Texture>> done;
        done.set_value(whole);
        return done.get_future().share();
    });
    auto atlas = std::make_shared<platform::SpriteAtlas>("Halved", half, 2.0f);
    atlas->Add({"Halved-Panel", {0, 0, 40, 40}});
    game.Engine().GetResources().RegisterAtlas(atlas);
    game.Step();
    game.Backend().SetSize({1280, 720});
    game.Step();
    EXPECT_EQ(decodes, 0) << "a window that draws a unit on fewer pixels";
    game.Backend().SetSize({1080, 1920});
    game.Step();
    EXPECT_EQ(decodes, 1);
    EXPECT_TRUE(half->GrownReady());
}

TEST_F(UiTest, TapGoesToTheTopmostCollider) {
    // Same place three times: the panel depth wins over widget depth, which wins over tree order.
    SceneObject* low = Button("low", 0, 0, 100, 100, 5);
    Button("later", 0, 0, 100, 100, 0);
    SceneObject* layer = root->CreateChild("layer");
    layer->AddComponent<platform::Panel>()->SetDepth(1);
    SceneObject* top = Button("top", 0, 0, 100, 100, 0, layer);
    const platform::Vec3 p = At(10, 10);

    game.Tap(p.x, p.y);
    top->SetActive(false);
    game.Tap(p.x, p.y);
    low->GetComponent<platform::Sprite>()->SetDepth(-1);
    game.Tap(p.x, p.y);
    const platform::Vec3 outside = At(200, 0);
    game.Tap(outside.x, outside.y);
    EXPECT_EQ(heard, (std::vector<std::string>{"top.click", "low.click", "later.click"}));
}

TEST_F(UiTest, DragStaysWithThePressedObject) {
    Button("card", 0, 0, 90, 120);
    Button("other", 200, 0, 90, 120);
    const platform::Vec3 from = At(0, 0);
    const platform::Vec3 to = At(200, 30);
    game.Drag(from.x, from.y, to.x, to.y);
    EXPECT_EQ(heard, (std::vector<std::string>{"card.dragStart", "card.dragEnd"}));
    EXPECT_NEAR(dragged.x, 200, 1e-3) << "deltas in window pixels";
    EXPECT_NEAR(dragged.y, 30, 1e-3) << "y up";
}

TEST_F(UiTest, DrawListFollowsDrawOrderAndAlpha) {
    SceneObject* a = Button("a", 0, 0, 100, 100, 2);
    SceneObject* b = Button("b", 50, 0, 100, 100, 1);
    b->GetComponent<platform::Sprite>()->SetAlpha(0.5f);
    a->GetComponent<platform::Sprite>()->SetSpriteName("Panel");
    a->GetComponent<platform::Sprite>()->SetType(platform::Sprite::Type::sliced);
    SceneObject* hidden = Button("hidden", 0, 0, 10, 10, 9);
    hidden->GetComponent<platform::Sprite>()->SetAlpha(0);

    const platform::DrawList& list = game.Engine().BuildDrawList();
    ASSERT_EQ(list.items.size(), 10u) << "b as one placeholder quad, then a in nine slices";
    EXPECT_EQ(list.items[0].texture, nullptr);
    EXPECT_FLOAT_EQ(list.items[0].color.a, 0.5f);
    EXPECT_FLOAT_EQ(list.items[0].target.x, 360 + 50 - 50);
    // The sliced sprite keeps 4-unit corners (8 px at 2 px a unit) and stretches the middle to 92 units.
    EXPECT_FLOAT_EQ(list.items[1].target.w, 4);
    EXPECT_FLOAT_EQ(list.items[2].target.w, 92);
    EXPECT_FLOAT_EQ(list.items[2].source.w, 24);
}

// The renderer keeps what it found in the tree and in the atlases between frames: each kind of change
// shows in the next list.
TEST_F(UiTest, DrawListFollowsChangesToTheTreeAndTheAtlases) {
    SceneObject* a = Button("a", 0, 0, 100, 100);
    SceneObject* b = Button("b", 300, 0, 100, 100);
    SceneObject* clipper = root->CreateChild("clipper");
    auto* panel = clipper->AddComponent<platform::Panel>();
    panel->SetClipping({-50, -50, 100, 100});
    auto* sprite = a->GetComponent<platform::Sprite>();
    sprite->SetSpriteName("Later");
    ASSERT_EQ(game.Engine().BuildDrawList().items.size(), 2u);
    EXPECT_EQ(game.Engine().BuildDrawList().items[0].texture, nullptr) << "no atlas holds Later yet";

    b->SetActive(false);
    EXPECT_EQ(game.Engine().BuildDrawList().items.size(), 1u);
    b->SetActive(true);
    b->GetComponent<platform::Sprite>()->SetEnabled(false);
    EXPECT_EQ(game.Engine().BuildDrawList().items.size(), 1u);
    b->GetComponent<platform::Sprite>()->SetEnabled(true);

    // Moved under the clipping panel, b is left out (it lies outside the clip); a stays unclipped.
    b->SetParent(clipper, true);
    ASSERT_EQ(game.Engine().BuildDrawList().items.size(), 1u);
    EXPECT_FALSE(game.Engine().BuildDrawList().items[0].clipped);
    a->SetParent(clipper, true);
    ASSERT_EQ(game.Engine().BuildDrawList().items.size(), 1u);
    EXPECT_TRUE(game.Engine().BuildDrawList().items[0].clipped);

    auto later = std::make_shared<platform::SpriteAtlas>(
        "Later", std::make_shared<platform::Texture>(8, 8, std::vector<std::uint8_t>(8 * 8 * 4, 255)), 1.0f);
    later->Add({"Later", {0, 0, 8, 8}, {0, 0, 0, 0}});
    game.Engine().GetResources().RegisterAtlas(later);
    const platform::DrawList& list = game.Engine().BuildDrawList();
    ASSERT_EQ(list.items.size(), 1u);
    EXPECT_NE(list.items[0].texture, nullptr) << "the sprite found its atlas once it was registered";
    sprite->SetSpriteName("Panel");
    EXPECT_FLOAT_EQ(game.Engine().BuildDrawList().items[0].source.w, 40) << "a new name, a new region";
}

// An atlas decoded on demand (a card back) is decoded when a sprite first draws it, held while sprites
// draw it, let go once they are put away, and decoded again when one comes back; a picture that cannot be
// decoded is not tried again every frame.
TEST_F(UiTest, AnAtlasDecodedOnDemandLivesWhileItsSpritesAreDrawn) {
    int decodes = 0;
    bool fails = false;
    auto atlas = platform::SpriteAtlas::OnDemandFromJson(
        R"({"name":"Back","pixelsPerUnit":2,"sprites":[{"name":"Back-01","x":0,"y":0,"w":8,"h":8}]})",
        [&](float pixelsPerUnit) {
            EXPECT_EQ(pixelsPerUnit, 2);
            ++decodes;
            std::promise<std::shared_ptr<const platform::Texture>> done;
            done.set_value(fails ? nullptr
                                 : std::make_shared<platform::Texture>(8, 8, std::vector<std::uint8_t>(256, 9)));
            return done.get_future().share();
        });
    ASSERT_NE(atlas, nullptr);
    EXPECT_TRUE(atlas->OnDemand());
    game.Engine().GetResources().RegisterAtlas(atlas);
    SceneObject* object = root->CreateChild("Back");
    auto* sprite = object->AddComponent<platform::Sprite>();
    sprite->SetSize(4, 4);
    sprite->SetSpriteName("Back-01");
    EXPECT_EQ(decodes, 0) << "nothing decodes before it is drawn";

    std::weak_ptr<const platform::Texture> drawn;
    for (int frame = 0; frame < 3; ++frame) {
        const platform::DrawList& list = game.Engine().BuildDrawList();
        ASSERT_EQ(list.items.size(), 1u);
        ASSERT_NE(list.items[0].texture, nullptr);
        drawn = list.items[0].texture;
    }
    EXPECT_EQ(decodes, 1) << "held between frames";

    object->SetActive(false);
    EXPECT_TRUE(game.Engine().BuildDrawList().items.empty());
    EXPECT_TRUE(drawn.expired()) << "let go once nothing draws it";
    object->SetActive(true);
    EXPECT_NE(game.Engine().BuildDrawList().items[0].texture, nullptr);
    EXPECT_EQ(decodes, 2);

    // A prefetch starts the decode, and the drawing takes what it decoded.
    object->SetActive(false);
    game.Engine().BuildDrawList();
    game.Engine().GetResources().PrefetchSprite("Back-01");
    EXPECT_EQ(decodes, 3);
    object->SetActive(true);
    game.Engine().BuildDrawList();
    EXPECT_EQ(decodes, 3);

    object->SetActive(false);
    game.Engine().BuildDrawList();
    fails = true;
    object->SetActive(true);
    for (int frame = 0; frame < 3; ++frame) {
        game.Engine().BuildDrawList();
    }
    EXPECT_EQ(decodes, 4) << "a failed decode is not repeated";
}

// A sprite that does not wait for its picture decoded on demand draws a faint stand-in of its size while the
// picture decodes, and the first frame after the decode draws it, on a still screen too; one put away before
// its picture came lets the picture go. Where the backend waits for pictures (headless frames), it waits.
TEST_F(UiTest, ASpriteThatDoesNotWaitForItsPictureDrawsItOnceDecoded) {
    std::vector<std::promise<std::shared_ptr<const platform::Texture>>> decodes;
    decodes.reserve(8);
    auto atlas = platform::SpriteAtlas::OnDemandFromJson(
        R"({"name":"Back","pixelsPerUnit":2,"sprites":[{"name":"Back-01","x":0,"y":0,"w":8,"h":8}]})",
        [&](float) { return decodes.emplace_back().get_future().share(); });
    ASSERT_NE(atlas, nullptr);
    game.Engine().GetResources().RegisterAtlas(atlas);
    SceneObject* object = root->CreateChild("Back");
    auto* sprite = object->AddComponent<platform::Sprite>();
    sprite->SetSize(4, 4);
    sprite->SetSpriteName("Back-01");
    sprite->SetWaitsForPicture(false);
    game.Backend().SetWaitsForPictures(false);
    game.Step(3);
    ASSERT_EQ(decodes.size(), 1u);
    const platform::DrawList& list = game.Engine().LastDrawList();
    ASSERT_EQ(list.items.size(), 1u);
    EXPECT_EQ(list.items[0].texture, nullptr);
    EXPECT_FLOAT_EQ(list.items[0].target.w, 4);
    EXPECT_GT(list.items[0].color.a, 0);
    EXPECT_LT(list.items[0].color.a, 0.2f) << "a faint stand-in";
    const std::int64_t drawn = game.Engine().DrawnFrames();
    game.Step();
    EXPECT_EQ(game.Engine().DrawnFrames(), drawn) << "a still screen is not drawn while the picture decodes";

    const platform::Texture* first = nullptr;
    {
        auto texture = std::make_shared<platform::Texture>(8, 8, std::vector<std::uint8_t>(256, 9));
        first = texture.get();
        // The promise goes once it has answered, as the decode thread's does.
        std::promise<std::shared_ptr<const platform::Texture>>(std::move(decodes[0])).set_value(std::move(texture));
    }
    game.Step();
    EXPECT_EQ(game.Engine().DrawnFrames(), drawn + 1) << "the decoded picture's frame is drawn";
    ASSERT_EQ(game.Engine().LastDrawList().items.size(), 1u);
    EXPECT_EQ(game.Engine().LastDrawList().items[0].texture.get(), first);

    // Put away before its picture came: the decode nobody takes is let go, and the next showing decodes again.
    object->SetActive(false);
    game.Step();
    object->SetActive(true);
    game.Step();
    ASSERT_EQ(decodes.size(), 2u);
    object->SetActive(false);
    game.Step();
    EXPECT_FALSE(atlas->Decoding());
    std::weak_ptr<const platform::Texture> late;
    {
        const auto second = std::make_shared<platform::Texture>(8, 8, std::vector<std::uint8_t>(256, 7));
        late = second;
        std::promise<std::shared_ptr<const platform::Texture>>(std::move(decodes[1])).set_value(second);
    }
    EXPECT_TRUE(late.expired()) << "a picture that came after its sprite was put away is not kept";

    // A backend that waits for pictures makes the sprite wait as well.
    game.Backend().SetWaitsForPictures(true);
    object->SetActive(true);
    std::thread decoder;
    const size_t asked = decodes.size();
    game.Engine().GetResources().PrefetchSprite("Back-01");
    ASSERT_EQ(decodes.size(), asked + 1);
    decoder = std::thread([&decodes, asked] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        decodes[asked].set_value(std::make_shared<platform::Texture>(8, 8, std::vector<std::uint8_t>(256, 5)));
    });
    game.Step();
    decoder.join();
    ASSERT_EQ(game.Engine().LastDrawList().items.size(), 1u);
    EXPECT_NE(game.Engine().LastDrawList().items[0].texture, nullptr);
}

} // namespace
