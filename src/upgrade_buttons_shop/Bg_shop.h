#pragma once

#include <array>

#include "core/ScreenButtons.h"
#include "net/EntityComponent.h"
#include "upgrade_buttons_shop/ShopUpgrade.h"

// The shop's backdrop, with the berries left and the details of the selected upgrade. A tap on it selects nothing.
class Bg_shop final : public EntityComponent {
public:
    // The shop always opens on the first upgrade.
    explicit Bg_shop(SceneNode& node);

    void update() override;

private:
    void showDetails(const ShopUpgrade& upgrade);

    AnimatedSprite& bg;
    BackButton back;
    AnimatedSprite& board;
    AnimatedSprite& fruit;
    BitmapText& totalfruit;

    // The rest hangs under this, which is hidden while nothing is selected.
    NodeComponent& details;
    AnimatedSprite& preview;
    BitmapText& txttitle;
    AnimatedSprite& fruitprice;
    BitmapText& txtprice;
    std::array<BitmapText*, ShopUpgrade::Level::lineCount> txt_details{};
};
