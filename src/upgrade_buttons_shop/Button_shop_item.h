#pragma once

#include "core/Controls.h"
#include "core/Rhythm.h"
#include "net/EntityComponent.h"
#include "upgrade_buttons_shop/ShopUpgrade.h"

// An upgrade's icon in the shop, marked with whether it can be bought and how much of it has been. A tap selects it.
class Button_shop_item final : public EntityComponent {
public:
    // `number` counts the upgrades from 1.
    Button_shop_item(SceneNode& node, int number);

    void update() override;

private:
    std::string_view boughtMark() const;

    int number;
    const ShopUpgrade& upgrade;
    AnimatedSprite& img;
    // The mark of what can be afforded, and that of what is bought.
    AnimatedSprite& stat;
    AnimatedSprite& sold;
    Alternation pulse{10};
    PendingPress press;
};
