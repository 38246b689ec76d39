#pragma once

#include "upgrade_tower/ConfirmButton.h"

// Sells a building for half of all that was spent on it.
class Button_sell final : public ConfirmButton {
public:
    explicit Button_sell(SceneNode& node);

    void init(Tower_slot& slot, RingFacing facing) override;

private:
    // Half a coin counts as a whole one.
    int refund() const { return (towerID->totalprice + 1) / 2; }

    void on_down() override;
    void confirm() override;

    BitmapText* txtharga;
};
