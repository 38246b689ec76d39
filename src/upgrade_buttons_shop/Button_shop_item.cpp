/*
 * Shows one upgrade as an icon and selects it when a press on it is released. The press handler
 * only notes the press; update resolves it and writes `Gamevars.selectupgrade`, which the icon
 * compares with its own number.
 */
#include "upgrade_buttons_shop/Button_shop_item.h"

// `number` less one is the index into the upgrades, so it must lie between 1 and their count.
Button_shop_item::Button_shop_item(SceneNode& node, int number)
    : EntityComponent(node),
      number(number),
      upgrade(shopUpgrades()[number - 1]),
      img(addPicture(graphic, Assets.textures_shop, "", {.pointer = true})),
      stat(addPicture(graphic, Assets.textures_shop, "icon_shop_30", {.at = {-22, -22}, .visible = false})),
      sold(addPicture(img, Assets.textures_shop, "", {.at = {15, 15}})) {
    setPosition(upgrade.place);
    img.node.onPress.connect(this, [this] {
        Gamevars.btn_sfx.play();
        press.take();
    });
}

void Button_shop_item::update() {
    EntityComponent::update();
    const bool selected = Gamevars.selectupgrade == number;
    img.show(upgrade.picture(selected));
    img.transform.setScale(selected ? 1 : 0.9);
    stat.transform.setScale(pulse.tick() ? 0.9 : 1);
    stat.transform.visible = upgrade.canBuy(Gamevars);
    sold.show(boughtMark());
    // Comes after `selected` was read, so the icon changes its look in the next update.
    if (press.released()) Gamevars.selectupgrade = number;
}

std::string_view Button_shop_item::boughtMark() const {
    if (!upgrade.first.isBought(Gamevars)) return "";
    // An upgrade without a second level is complete after one purchase.
    if (!upgrade.second) return "icon_shop_31";
    return upgrade.second->isBought(Gamevars) ? "icon_shop_33" : "icon_shop_32";
}
