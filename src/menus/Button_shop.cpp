/*
 * Places the shop button on the level select and has it lead to the shop.
 */
#include "menus/Button_shop.h"

#include "upgrade_buttons_shop/ShopUpgrade.h"

Button_shop::Button_shop(SceneNode& node)
    : EntityComponent(node),
      button(graphic, Assets.textures_levelselect, {"button_sell_out", "button_sell_over"}, {.scale = 1.25}),
      arrow(addPicture(graphic, Assets.textures_levelselect, "start new wave2", {.at = {0, -62}})),
      popup(addPicture(graphic, Assets.textures_levelselect, "upgrades available", {.at = {30, -92}})) {
    setPosition({597.5, 422.5});
}

void Button_shop::update() {
    EntityComponent::update();
    arrow.transform.y += arrowBob.tick();
    // One affordable upgrade is enough to show both pictures. The test runs every update, so the
    // badge follows the berries without being told.
    arrow.transform.visible = popup.transform.visible =
        std::ranges::any_of(shopUpgrades(), [](const ShopUpgrade& upgrade) { return upgrade.canBuy(Gamevars); });
    button.leadTo(GameMode::shop);
}
