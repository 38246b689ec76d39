/*
 * Each update pulses the badge, decides whether it shows, and then lets the button lead to the
 * library's mode.
 */
#include "Dino_library/Button_library.h"

#include "Dino_library/DinoLibraryEntry.h"

Button_library::Button_library(SceneNode& node)
    : EntityComponent(node),
      button(graphic, Assets.textures_levelselect, {"btn_library_new0", "btn_library_new1"}, {.alpha = 0.8}),
      notif(
          addPicture(graphic, Assets.textures_levelselect, "library tanda seru", {.at = {25, -25}, .visible = false})) {
    setPosition({182.5, 422.5});
}

void Button_library::update() {
    EntityComponent::update();
    notif.transform.setScale(pulse.tick() ? 1 : 0.95);
    // Selecting an unlocked entry clears its flag, so the badge goes out with the last one.
    notif.transform.visible =
        std::ranges::any_of(DinoLibraryEntry::rows(), [](const auto& row) { return Gamevars.info_dino[row.species]; });
    button.leadTo(GameMode::library);
}
