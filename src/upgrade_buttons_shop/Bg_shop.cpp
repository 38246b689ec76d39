/*
 * Builds the shop's backdrop once and refreshes its texts from the shared `Gamevars` in every
 * update. The selection travels through `Gamevars.selectupgrade`, which the shop's icons write and
 * a click on the backdrop resets, so nothing here has to be told of a change.
 */
#include "upgrade_buttons_shop/Bg_shop.h"

namespace {

constexpr Point firstLine{552, 296}, lineStep{0, 15};

}  // namespace

Bg_shop::Bg_shop(SceneNode& node)
    : EntityComponent(node),
      bg(addPicture(graphic, Assets.textures_shop, "choose level3 bg", {.at = field.centre(), .pointer = true})),
      back(graphic, Assets.textures_shop),
      board(addPicture(graphic, Assets.textures_shop, "shop board", {.at = {384, 276}})),
      fruit(addPicture(graphic, Assets.textures_shop, "buah shop", {.at = {549, 81}})),
      totalfruit(addLabel(
          graphic, "", {.at = {569, 72}, .scale = 0.9, .align = TextAlign::TopLeft, .tint = blackInk, .tracking = -5})),
      details(graphic.node.makeChild<NodeComponent>()),
      preview(addPicture(details, Assets.textures_shop, "", {.at = {552, 216}, .scale = 1.2})),
      txttitle(addLabel(details, "", {.at = {552, 271}, .scale = 0.75, .tint = 0xFFFF00})),
      fruitprice(addPicture(details, Assets.textures_shop, "buah shop", {.at = {537, 381}, .scale = 0.8})),
      txtprice(addLabel(details, "", {.at = {552, 366}, .scale = 0.9, .align = TextAlign::TopLeft})) {
    // The labels sit 15 apart, at y 296, 311, 326 and so on. showDetails uses these pointers
    // without a check, so each must be set here.
    for (int line = 0; line < ShopUpgrade::Level::lineCount; ++line) {
        txt_details[line] = &addLabel(details, "", {.at = firstLine + lineStep * line, .scale = 0.45});
    }
    bg.node.onClick.connect(this, [] { Gamevars.selectupgrade = 0; });
    // Upgrades are counted from 1, which leaves 0 to mean that none is selected.
    Gamevars.selectupgrade = 1;
}

void Bg_shop::update() {
    EntityComponent::update();
    totalfruit.setText(std::to_string(Gamevars.berriesLeft()));
    const ShopUpgrade* upgrade = selectedUpgrade();
    details.transform.visible = upgrade != nullptr;
    // Without a selection there is nothing to read, so the old texts stay in place, hidden.
    if (upgrade) showDetails(*upgrade);
    back.update();
}

void Bg_shop::showDetails(const ShopUpgrade& upgrade) {
    const ShopUpgrade::Level& level = upgrade.shownLevel(Gamevars);
    // This is the picture of the unselected state, even though the upgrade's own icon shows the
    // selected one.
    preview.show(upgrade.picture(false));
    txttitle.setText(upgrade.title);
    txtprice.setText(std::to_string(level.price));
    for (int line = 0; line < ShopUpgrade::Level::lineCount; ++line) txt_details[line]->setText(level.lines[line]);
}
