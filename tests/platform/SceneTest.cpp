/*
 * Runs the scene engine on a headless back end and checks the quads it would draw and the pointer
 * events its nodes hear. The fixture loads one small atlas; tests hang sprites, texts or scripted
 * nodes under the root, then step the engine with update, ask for a drawing, or dispatch presses
 * on the surface. Positions are given in scene units and checked on the screen as 232 + 2 * x and
 * 2 * y. Listeners write to one shared log, whose order is part of what is tested.
 */
#include <numbers>

#include "drive/Scene.h"
#include "platform/AnimatedSprite.h"
#include "platform/BitmapText.h"
#include "support/TestGame.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// At density 2 a picture covers half its pixels in scene units, so "a" is 40 by 30. A glyph is
// named by its character code, 65 for A and 66 for B. The negative frameX and frameY tell how far
// the picture sits inside its untrimmed frame.
constexpr EmbeddedAsset frameList{"test", R"(<atlas density="2">
    <picture name="a" x="0" y="0" width="80" height="60"/>
    <picture name="b" x="80" y="0" width="80" height="60" frameX="-20" frameY="-40" frameWidth="200" frameHeight="160"/>
    <picture name="c" x="0" y="60" width="20" height="20"/>
    <picture name="65" x="0" y="80" width="40" height="60"/>
    <picture name="66" x="40" y="80" width="10" height="10" frameX="-5" frameY="-5" frameWidth="20" frameHeight="60"/>
</atlas>)"};

// Runs a function on each update, so that a test can change the tree in the middle of the engine's
// walk.
class Scripted final : public NodeComponent {
public:
    Scripted(SceneNode& node, std::function<void()> script) : NodeComponent(node), script(std::move(script)) {}
    void update() override { script(); }

private:
    std::function<void()> script;
};

// A bare engine on a screen that is too wide: scale 2, with 232 device pixels spare on each side.
class SceneTest : public testing::Test {
protected:
    SceneTest() {
        atlas.request("atlas/atlas_font.png", frameList, Filtering::linear);
        // A request is only carried out by a tick; until then the atlas has no image.
        backend.tick();
    }

    AnimatedSprite& sprite(SceneNode& parent, const FrameList& frames, Point at) {
        auto& made = parent.makeChild<AnimatedSprite>(atlas, frames);
        made.transform.setPosition(at);
        return made;
    }
    // The fixture is the owner of every connection, so a second call for the same node adds no
    // further listeners and the first name stays.
    void listen(SceneNode& node, const std::string& name) {
        node.pointerEnabled = true;
        node.onPress.connect(this, [=, this] { log.push_back(name + " press"); });
        node.onRelease.connect(this, [=, this] { log.push_back(name + " release"); });
        node.onClick.connect(this, [=, this] { log.push_back(name + " click"); });
        node.onPointerOut.connect(this, [=, this] { log.push_back(name + " out"); });
    }
    // Presses and releases with no move in between. The log is emptied on return, so each call
    // reports its own events only.
    std::vector<std::string> drag(Point from, Point to) {
        backend.surface.onPointerDown.dispatch(engine.camera.pose().toScreen(from));
        backend.surface.onPointerUp.dispatch(engine.camera.pose().toScreen(to));
        return std::exchange(log, {});
    }
    // Returns the back end's own list, which the next drawing changes.
    const std::vector<Quad>& drawn() {
        backend.surface.onDraw.dispatch();
        return backend.lastQuads;
    }

    // The engine is built from the back end, so this has to be declared before it. The height
    // fixes the scale: 1024 / 2 = 512 units, and the 1536 pixels used of the width leave (2000 -
    // 1536) / 2 = 232 on each side.
    HeadlessBackend backend{programFolder(), {}, {2000, 1024}};
    SceneEngine engine{backend, field};
    TextureAtlas atlas;
    std::vector<std::string> log;
};

TEST_F(SceneTest, TheWalkSkipsWhatIsTakenAwayAndReachesWhatIsAdded) {
    const auto logging = [this](const char* name) { return [=, this] { log.emplace_back(name); }; };
    auto& earlier = engine.root.makeChild<Scripted>(logging("earlier"));
    std::vector<SceneNode*> doomed{&earlier.node};
    // Discards a node that has run, itself and one still to come, then adds another. The list is
    // captured by reference because two of its nodes do not exist yet.
    auto& culler = engine.root.makeChild<Scripted>([&] {
        for (SceneNode* node : doomed) engine.discard(*node);
        engine.root.makeChild<Scripted>(logging("added"));
    });
    engine.root.makeChild<Scripted>(logging("next"));
    doomed.push_back(&culler.node);
    doomed.push_back(&engine.root.makeChild<Scripted>(logging("later")).node);

    engine.update();
    engine.update();
    // In the first walk "later" is skipped and "added" still gets its turn; in the second the
    // culler is gone, so nothing more is added.
    EXPECT_THAT(log, ElementsAre("earlier", "next", "added", "next", "added"));
}

TEST_F(SceneTest, TransformsCombineDownTheTreeAndOntoTheMiddleOfTheScreen) {
    auto& parent = sprite(engine.root, {}, {100, 50});
    parent.transform = {.x = 100, .y = 50, .scaleX = 2, .scaleY = 2, .rotation = std::numbers::pi / 2, .alpha = 0.5};
    parent.transform.tint = 0xFFFF00;
    // The corner (-5, -5) is mirrored to (5, -5), moved to (15, -5), doubled to (30, -10), turned
    // to (10, 30) and moved to (110, 80). The tints multiply to pure green and the alphas to 0.25.
    sprite(parent.node, "c", {10, 0}).transform = {.x = 10, .scaleX = -1, .alpha = 0.5, .tint = 0x00FFFF};

    // The parent has no frames and adds no quad of its own.
    ASSERT_EQ(drawn().size(), 1U);
    const Quad& quad = backend.lastQuads[0];
    // Mirrored and then turned clockwise, the picture's top-left corner is the bottom-right one on the screen.
    EXPECT_NEAR(quad.corners[0].x, 232 + 2 * 110, 1e-9);
    EXPECT_NEAR(quad.corners[0].y, 2 * 80, 1e-9);
    EXPECT_THAT(quad.colour, testing::FieldsAre(0, 1, 0, 0.25));
    EXPECT_EQ(backend.lastView, (Rect{232, 0, 1536, 1024}));
}

TEST_F(SceneTest, ATrimmedPictureKeepsItsPlaceInItsFrame) {
    EXPECT_EQ(sprite(engine.root, "a", {}).bounds(), (Rect{-20, -15, 40, 30}));
    // The frame is 100 by 80 units around the origin, so it starts at (-50, -40); the picture lies
    // 10 and 20 further in.
    EXPECT_EQ(sprite(engine.root, "b", {}).bounds(), (Rect{-40, -20, 40, 30}));
}

TEST_F(SceneTest, AnAnimationRunsAtItsOwnRate) {
    auto& animation = sprite(engine.root, {"a", "b", "c"}, {});
    const auto frameAfter = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) engine.update();
        return animation.currentFrame();
    };
    // The engine makes 60 updates a second, so at 20 frames a second a picture stays for three of
    // them.
    animation.setFrameRate(20);
    EXPECT_EQ(frameAfter(2), 0);
    EXPECT_EQ(frameAfter(1), 1);
    animation.stop();
    EXPECT_EQ(frameAfter(50), 1);
    animation.play();
    // Six updates are two steps: from 1 to 2, then round to 0.
    EXPECT_EQ(frameAfter(6), 0);

    animation.repeat = false;
    animation.playFromFrame(1);
    EXPECT_EQ(frameAfter(100), 2);
    // New frames begin at the first one, even after a run that had ended. The empty name is a
    // blank frame that draws nothing.
    animation.setFrames({"c", ""});
    EXPECT_EQ(drawn().size(), 1U);
    frameAfter(3);
    EXPECT_THAT(drawn(), IsEmpty());
}

TEST_F(SceneTest, TextIsSpacedByItsFramesAndTracking) {
    // "ABA" is 20 - 4 + 10 - 4 + 20 = 42 units wide and 30 high; the alignment only moves that
    // box.
    const std::pair<TextAlign, Point> corners[] = {{TextAlign::TopLeft, {0, 0}},
                                                   {TextAlign::TopRight, {-42, 0}},
                                                   {TextAlign::MiddleLeft, {0, -15}},
                                                   {TextAlign::MiddleCenter, {-21, -15}}};
    for (const auto& [align, corner] : corners) {
        auto& text = engine.root.makeChild<BitmapText>(atlas, align, -4);
        text.setText("ABA");
        EXPECT_EQ(text.bounds(), (Rect{corner.x, corner.y, 42, 30}));
    }
    // The third quad is the last A of the first text, which starts at 20 - 4 + 10 - 4 = 22.
    EXPECT_EQ(drawn()[2].corners[0].x, 232 + 2 * 22);
}

TEST_F(SceneTest, AMissingPictureOrGlyphIsReportedAndAReleasedAtlasShowsNothing) {
    sprite(engine.root, {"a", "", "typo"}, {});
    engine.root.makeChild<BitmapText>(atlas, TextAlign::TopLeft, 0).setText("AZ");
    // The Z is reported by its code, 90. The blank frame name is no fault.
    EXPECT_THAT(backend.faults, ElementsAre(testing::HasSubstr("\"90\""), testing::HasSubstr("\"typo\"")));
    EXPECT_EQ(drawn().size(), 2U);

    atlas.dispose();
    EXPECT_THAT(drawn(), IsEmpty());
    EXPECT_THAT(backend.images, IsEmpty());
}

TEST_F(SceneTest, AnOvertakenRequestLeavesNothingBehindAndAMissingImageIsNamed) {
    atlas.request("atlas/atlas_map_1.png", frameList, Filtering::linear);
    atlas.request("atlas/atlas_map_2.png", frameList, Filtering::linear);
    atlas.request("atlas/atlas_map_2.png", frameList, Filtering::linear);
    backend.tick();
    // Only the last request leaves an image; the font loaded by the fixture has gone as well.
    ASSERT_EQ(backend.images.size(), 1U);
    EXPECT_EQ(backend.images.begin()->second.file.filename(), "atlas_map_2.png");

    atlas.request("atlas/lost.png", frameList, Filtering::linear);
    // The request itself does not throw; the error comes out of the tick that tries to load the
    // file.
    EXPECT_THAT([&] { backend.tick(); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("lost.png")));
}

TEST_F(SceneTest, OnlyTheTopmostEnabledPictureIsHitAndItsAncestorsHearOfIt) {
    auto& ground = sprite(engine.root, "a", {100, 100});
    auto& group = sprite(engine.root, {}, {100, 100});
    auto& button = sprite(group.node, "c", {});
    // Lies on top of the others but is not enabled for the pointer, so presses go through it at
    // first.
    auto& decoration = sprite(engine.root, "a", {100, 100});
    listen(ground.node, "ground");
    listen(button.node, "button");
    listen(button.node, "again");

    EXPECT_THAT(drag({100, 100}, {101, 101}), ElementsAre("button press", "button release", "button click"));
    // The button reaches from 95 to 105, so at 115 the release falls on the ground. Press and
    // release hit different nodes, hence no click.
    EXPECT_THAT(drag({100, 100}, {115, 100}), ElementsAre("button press", "button out", "ground release"));
    group.transform.visible = false;
    EXPECT_THAT(drag({100, 100}, {500, 100}), ElementsAre("ground press", "ground out"));

    group.transform.visible = true;
    listen(group.node, "group");
    button.node.onPress.disconnectAll();
    // The button is still the one hit, though nobody listens to its press, and the group hears of
    // it as its ancestor.
    EXPECT_THAT(drag({100, 100}, {500, 100}), ElementsAre("group press", "button out", "group out"));
    // Once enabled it takes the press even without listeners, and nothing below hears of it.
    decoration.node.pointerEnabled = true;
    EXPECT_THAT(drag({100, 100}, {100, 100}), IsEmpty());
}

TEST_F(SceneTest, ACancelledPressLeavesItsPictureAndClicksNothing) {
    auto& button = sprite(engine.root, "a", {100, 100});
    listen(button.node, "button");
    const Point onButton = engine.camera.pose().toScreen({100, 100});
    backend.surface.onPointerDown.dispatch(onButton);
    backend.surface.onPointerCancel.dispatch();
    // A stray release, which the back end does not send.
    backend.surface.onPointerUp.dispatch(onButton);
    EXPECT_THAT(log, ElementsAre("button press", "button out", "button release"));
}

TEST_F(SceneTest, APictureThatGoesWhilePressedIsForgotten) {
    auto& button = sprite(engine.root, "a", {100, 100});
    listen(button.node, "button");
    backend.surface.onPointerDown.dispatch(engine.camera.pose().toScreen({100, 100}));
    engine.discard(button.node);
    engine.update();
    backend.surface.onPointerUp.dispatch({0, 0});
    // The discarded button gets neither an out nor a release.
    EXPECT_THAT(log, ElementsAre("button press"));
}

}  // namespace
