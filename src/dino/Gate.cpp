#include "dino/Gate.h"

#include "core/Pictures.h"

namespace {

struct Exit {
    // From the tile's corner to the middle of the box.
    Point offset;
    int width, height;
    const char* sign;
    Point signOffset;
};

constexpr Exit rightEdge{{96, 32}, 64, 128, "end finish sign", {-160, 0}};
constexpr Exit topEdge{{32, -32}, 128, 64, "end finish sign 2", {0, 196}};

void loseLevel() {
    Gamevars.gamepause = true;
    Gamevars.bgm_play.stop();
    Gamevars.boss_bgm.stop();
    Gamevars.youlose.play();
    Gamevars.gamestatus = GameStatus::lose;
    Gamevars.overlays->showLoseWindow();
}

}  // namespace

Gate::Gate(SceneNode& node) : EntityComponent(node), logo(addPicture(graphic, Assets.textures_other, {})) {
    onPool = true;
    setType(EntityType::gate);
}

void Gate::init(Point tile) {
    const Exit& exit = tile.x >= field.right() ? rightEdge : topEdge;
    setPosition(tile + exit.offset);
    setHitbox(exit.width, exit.height, exit.width / 2, exit.height / 2);
    logo.show(exit.sign);
    logo.transform.setPosition(exit.signOffset);
}

// The loss pauses the game, which keeps a second gate from losing it again.
void Gate::update() {
    EntityComponent::update();
    if (Gamevars.playerlife <= 0 && !Gamevars.gamepause) loseLevel();
}
