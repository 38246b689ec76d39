/*
 * Three controls of the level select that share no state of their own but meet in levelChoice. The
 * arrows turn the page, which drops the chosen level, and the play button then hides because no
 * level is chosen.
 */
#include "menus/LevelSelectButtons.h"

#include "menus/LevelChoice.h"

Button_main_menu::Button_main_menu(SceneNode& node)
    : EntityComponent(node),
      bg(addPicture(graphic, Assets.textures_levelselect, "choose level3 bg")),
      button(graphic, Assets.textures_levelselect, {"button_back_out", "button_back_over"}, {.at = {-164, -230}}) {
    setPosition(field.centre());
}

void Button_main_menu::update() {
    EntityComponent::update();
    button.leadTo(GameMode::menu);
}

Button_map::Button_map(SceneNode& node, Direction direction)
    : EntityComponent(node),
      step(static_cast<int>(direction)),
      img(addPicture(graphic, Assets.textures_levelselect, "", {.pointer = true})) {
    setPosition(placeOf(direction));
    // Both arrows use the same pictures, mirrored for the next page.
    if (direction == Direction::next) img.transform.scaleX = -1;
    img.node.onPress.connect(this, [this] { press.take(); });
}

void Button_map::update() {
    EntityComponent::update();
    const int page = Gamevars.changemap + step;
    // From page 0 the left arrow would reach -1, and from closing page 5 the right one would reach
    // 6; both then show as off.
    const bool canTurn = 0 <= page && page <= levelChoice::closingPage;
    img.show(canTurn ? "arah_button_on" : "arah_button_off");
    // The release is asked for first, so it is checked in every update, even while the arrow
    // cannot turn.
    if (press.released() && canTurn && !levelChoice::isFinal()) {
        Gamevars.btn_sfx.play();
        levelChoice::turnTo(page);
    }
}

Button_play::Button_play(SceneNode& node)
    : EntityComponent(node),
      button(graphic, Assets.textures_levelselect, {"button_play_out", "button_play_over"}, {.visible = false}) {
    setPosition({384, 430});
}

void Button_play::update() {
    EntityComponent::update();
    // Set on the button's own picture, since the base update makes the entity itself visible each
    // frame.
    button.img.transform.visible = levelChoice::isMade();
    if (levelChoice::isMade()) {
        button.leadTo(GameMode::game);
    } else {
        // One release can end a press on an arrow as well as one on this button, and then there is no level to start.
        button.reset();
    }
}
