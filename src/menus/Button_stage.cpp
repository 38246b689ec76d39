/*
 * Draws one stage button for the current page and turns taps into a choice or a start. The page
 * and the stage number give the level, so the same buttons serve every world. The chosen button
 * writes Gamevars.gamelevel, which the rest of the level select reads.
 */
#include "menus/Button_stage.h"

#include "core/LoadPage.h"
#include "menus/LevelChoice.h"

namespace {

constexpr Point firstFruit{-48, 15}, fruitStep{24, 0};

}  // namespace

Button_stage::Button_stage(SceneNode& node, int stage)
    : EntityComponent(node),
      stage_number(stage),
      img(addPicture(graphic, Assets.textures_levelselect, "", {.pointer = true})),
      level_num(addLabel(img, "", {.at = {0, 5}, .scale = 0.6})),
      board(addPicture(graphic, Assets.textures_levelselect, "level board", {.at = {0, -65}})),
      font(addLabel(board, "", {.at = {0, -20}, .scale = 0.7, .tint = 0x464646})) {
    setPosition(placeOf(stage));
    for (int fruit = 0; fruit < Progress::bestRating; ++fruit) {
        fruitstat[fruit] =
            &addPicture(board, Assets.textures_levelselect, "buah_kecil_off", {.at = firstFruit + fruitStep * fruit});
    }
    img.node.onPress.connect(this, [this] { press.take(); });
    // chooseStage() and turnTo() reach the buttons through this list to set and clear `chosen`.
    Gamevars.btn_stage_holder.push_back(this);
}

void Button_stage::update() {
    EntityComponent::update();
    font.setText("level " + level_num.text());
    graphic.transform.visible = levelChoice::onWorldPage();
    if (levelChoice::onWorldPage()) {
        const int level = levelChoice::levelOfStage(stage_number);
        // With five stages to a world, stage 3 on page 1 gives 5 * 1 + 3 = level 8. On the closing
        // page nothing is written, so the level stays unset.
        if (chosen) Gamevars.gamelevel = level;
        showLevel(level);
    }

    if (!press.released()) return;
    if (chosen) {
        start();
    } else {
        choose();
    }
}

void Button_stage::showLevel(int level) {
    const int rating = Gamevars.rating(level);
    board.transform.visible = chosen;
    for (int fruit = 0; fruit < Progress::bestRating; ++fruit) {
        fruitstat[fruit]->show(fruit < rating ? "buah_kecil_on" : "buah_kecil_off");
    }

    std::string number = std::to_string(level);
    // The order of the cases matters. A locked level looks locked whatever else holds, and a
    // chosen one keeps its number even with the best rating, whose own picture goes without.
    if (!levelChoice::isOpen(level)) {
        img.show("buah_nilai_locked");
    } else if (chosen) {
        img.show("buah_nilai_chosen");
    } else if (rating == Progress::bestRating) {
        img.show("buah_nilai_perfect");
        number.clear();
    } else {
        img.show("buah_nilai");
    }
    level_num.setText(number);
}

void Button_stage::choose() {
    // The button still updates while its pictures are hidden on the closing page, and a choice
    // there would name a level that does not exist.
    if (levelChoice::isFinal() || !levelChoice::onWorldPage()) return;
    if (!levelChoice::isOpen(levelChoice::levelOfStage(stage_number))) return;
    Gamevars.btn_sfx.play();
    levelChoice::chooseStage(stage_number);
}

// Needs no test for a locked level, since choose() has already turned those away.
void Button_stage::start() {
    Gamevars.btn_sfx.play();
    changeScreen(GameMode::game);
    img.node.pointerEnabled = false;
}
