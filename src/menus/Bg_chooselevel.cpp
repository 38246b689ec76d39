/*
 * Shows the page that Gamevars.changemap names and starts the level that Gamevars.gamelevel holds.
 * The pictures are chosen anew each update, so whoever turns the page only has to change the
 * number.
 */
#include "menus/Bg_chooselevel.h"

#include "core/LoadPage.h"
#include "core/Pictures.h"
#include "menus/LevelChoice.h"

namespace {

struct Page {
    std::string_view name, map, lockedMap;
};

// Indexed by Gamevars.changemap, so the order must follow the worlds, with the closing page last.
// That page has one picture for both states.
constexpr Page pages[] = {
    {"green meadow", "frame_level_1", "frame_level_1_locked"},
    {"ancient desert", "frame_level_2", "frame_level_2_locked"},
    {"magma valley", "frame_level_3", "frame_level_3_locked"},
    {"snow valley", "frame_level_4", "frame_level_4_locked"},
    {"dark forest", "frame_level_5", "frame_level_5_locked"},
    {"new_level2", "new_level", "new_level"},
};

}  // namespace

Bg_chooselevel::Bg_chooselevel(SceneNode& node)
    : EntityComponent(node),
      box(addPicture(graphic, Assets.textures_levelselect, "level window", {.at = {10, 0}})),
      place(addPicture(graphic, Assets.textures_levelselect, "", {.at = {10, -186}, .pointer = true})),
      choosemap(addPicture(graphic, Assets.textures_levelselect, "", {.at = {10, -41}, .pointer = true})) {
    setPosition({384, 271});
    choosemap.node.onClick.connect(this, [this] { on_click(); });
    // Worlds count from 1 and pages from 0.
    if (Gamevars.levelnow <= levelCount) Gamevars.changemap = worldOf(Gamevars.levelnow) - 1;
}

void Bg_chooselevel::update() {
    EntityComponent::update();
    const Page& page = pages[Gamevars.changemap];
    place.show(page.name);
    // A world is open once its first stage is. With five stages to a world, page 2 asks for level
    // 11.
    choosemap.show(levelChoice::isOpen(levelChoice::levelOfStage(1)) ? page.map : page.lockedMap);
    if (Gamevars.takeBackPress()) changeScreen(GameMode::menu);
}

void Bg_chooselevel::on_click() {
    if (!levelChoice::isMade() || Gamevars.leaving) return;
    Gamevars.btn_sfx.play();
    changeScreen(GameMode::game);
    // Further taps must not start the level again.
    choosemap.node.onClick.disconnectAll();
}
