/*
 * Sells the building on a slot: the refund is worked out from the slot's totalprice, shown when
 * the menu opens and paid on the second touch.
 */
#include "upgrade_tower/Button_sell.h"

#include "towers/Building.h"

Button_sell::Button_sell(SceneNode& node)
    : ConfirmButton(node, Ring::menu, RingPlace::third, {.icon = "button_sell_over", .box = "box sell tower"}) {
    constexpr std::string_view lines[] = {"", "sell this tower", "for a 50% refund"};
    describe("SELL TOWER", lines);
    txtharga = &addPrice("");
}

void Button_sell::init(Tower_slot& slot, RingFacing facing) {
    ConfirmButton::init(slot, facing);
    txtharga->setText(std::to_string(refund()));
}

void Button_sell::on_down() {
    // Asked before the base call, which takes the press.
    if (takesPress()) Gamevars.btn_sfx.play();
    ConfirmButton::on_down();
}

void Button_sell::confirm() {
    Gamevars.sell_tower_sfx.play();
    Gamevars.gamemoney += refund();
    // Cleared only after the refund is paid, since refund() reads it: 175 spent gives 176 / 2 =
    // 88.
    towerID->totalprice = 0;
    towerID->building->deletetower = true;
    closeRing();
}
