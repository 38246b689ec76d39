/*
 * Runs the shop's two buttons, one that spends berries and one that refunds them. In each frame
 * the buy button works out whether the selected upgrade can be bought; it accepts a press only on
 * that answer and buys on release. The reset button acts on release too. Both change the shared
 * Gamevars through the functions of ShopUpgrade, and save after a change.
 */
#include "upgrade_buttons_shop/ShopButtons.h"

#include "upgrade_buttons_shop/ShopUpgrade.h"

namespace {

constexpr const char* buyAtRest = "button_buy_2_0";
constexpr const char* buyPressed = "button_buy_2_1";
constexpr std::uint32_t untinted = 0xFFFFFF, greyedOut = 0x464646;

}  // namespace

Button_shop_buy::Button_shop_buy(SceneNode& node)
    : EntityComponent(node), img(addPicture(graphic, Assets.textures_shop, buyAtRest, {.pointer = true})) {
    setPosition(place);
    img.node.onPress.connect(this, [this] { on_down(); });
    img.node.onPointerOut.connect(this, [this] { img.show(buyAtRest); });
}

void Button_shop_buy::update() {
    EntityComponent::update();
    const ShopUpgrade* upgrade = selectedUpgrade();
    clickable = upgrade && upgrade->canBuy(Gamevars);
    img.transform.visible = upgrade && upgrade->nextLevel(Gamevars);
    img.transform.tint = clickable ? untinted : greyedOut;
    if (press.cancelled()) {
        img.show(buyAtRest);
        press = {};
    }
    if (press.released()) buy();
}

void Button_shop_buy::on_down() {
    // This is the answer from the last update; buy() asks again on release, in case it no longer
    // holds.
    if (!clickable) return;
    img.show(buyPressed);
    press.take();
}

void Button_shop_buy::buy() {
    img.show(buyAtRest);
    if (const ShopUpgrade* upgrade = selectedUpgrade(); upgrade && upgrade->buy(Gamevars)) {
        Gamevars.sell_tower_sfx.play();
        Gamevars.save();
    } else {
        Gamevars.no_money_sfx.play();
    }
}

Button_shop_reset::Button_shop_reset(SceneNode& node)
    : EntityComponent(node), button(graphic, Assets.textures_shop, {"btn_reset_0", "btn_reset_1", true}) {
    setPosition(place);
}

void Button_shop_reset::update() {
    EntityComponent::update();
    // resetlife sums the prices paid since the last refund, so at 0 there is nothing to take back
    // or save.
    if (!button.released() || Gamevars.resetlife == 0) return;
    refundUpgrades(Gamevars);
    Gamevars.save();
}
