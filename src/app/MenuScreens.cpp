/*
 * Fills the world with the objects of each screen between levels. `World` reaches these functions
 * through its table of screens and calls one once the atlases asked for have arrived, so the
 * objects can take their pictures from them at once. Each function adds the backdrop and controls
 * in a fixed order, and each includes a mute button.
 */
#include "app/MenuScreens.h"

#include "Dino_library/Button_library.h"
#include "Dino_library/DinoLibraryEntry.h"
#include "Dino_library/Library.h"
#include "Dino_library/Window_library.h"
#include "Tower_library/PageHeading.h"
#include "Tower_library/TowerLibraryEntry.h"
#include "hud/Button_Mute.h"
#include "menus/Bg_chooselevel.h"
#include "menus/Bg_mainmenu.h"
#include "menus/Button_shop.h"
#include "menus/Button_stage.h"
#include "menus/LevelChoice.h"
#include "menus/LevelSelectButtons.h"
#include "menus/Story.h"
#include "upgrade_buttons_shop/Bg_shop.h"
#include "upgrade_buttons_shop/Button_shop_item.h"
#include "upgrade_buttons_shop/ShopButtons.h"

void setUpTitle(WorldComponent& world) {
    world.addNew<Bg_mainmenu>();
    world.addNew<Button_Mute>();
}

void setUpStory(WorldComponent& world) {
    world.addNew<Story>();
    world.addNew<Button_Mute>();
}

void setUpLevelSelect(WorldComponent& world) {
    world.addNew<Button_main_menu>();
    world.addNew<Bg_chooselevel>();
    world.addNew<Button_library>();
    for (int stage = 1; stage <= stagesPerWorld; ++stage) world.addNew<Button_stage>(stage);
    world.addNew<Button_shop>();
    world.addNew<Button_map>(Button_map::Direction::prev);
    world.addNew<Button_map>(Button_map::Direction::next);
    world.addNew<Button_Mute>();
    world.addNew<Button_play>();
    // Chosen last, when the stage buttons, the map buttons and the play button have all been
    // added.
    levelChoice::chooseStage(stageOf(Gamevars.levelnow));
}

void setUpShop(WorldComponent& world) {
    world.addNew<Bg_shop>();
    // Numbers start at 1 because 0 in `Gamevars.selectupgrade` stands for no selection.
    for (int number = 1; number <= std::ssize(shopUpgrades()); ++number) world.addNew<Button_shop_item>(number);
    world.addNew<Button_shop_buy>();
    world.addNew<Button_shop_reset>();
    world.addNew<Button_Mute>();
}

void setUpLibrary(WorldComponent& world) {
    world.addNew<Window_library>();
    // The entries of all pages are added together, not just those of the page that is showing.
    for (std::size_t cell = 0; cell < DinoLibraryEntry::rows().size(); ++cell) world.addNew<DinoLibraryEntry>(cell);
    for (const TowerLibraryEntry::Row& row : TowerLibraryEntry::rows()) {
        // Tested on the row with spot 1, so a page gets its heading once and not once per entry.
        // The pages that are trees get none.
        if (row.spot == 1 && !library::isTreePage(row.page)) world.addNew<PageHeading>(row.page);
        world.addNew<TowerLibraryEntry>(row);
    }
    world.addNew<Button_Mute>();
}
