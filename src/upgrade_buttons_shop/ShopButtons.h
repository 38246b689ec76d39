#pragma once

#include "core/Controls.h"
#include "net/EntityComponent.h"

// Buys the next level of the selected upgrade. It is grey while the berries are short, and hidden while there is
// nothing to buy.
class Button_shop_buy final : public EntityComponent {
public:
    static constexpr Point place{613, 444};

    explicit Button_shop_buy(SceneNode& node);

    void update() override;

private:
    void on_down();
    void buy();

    AnimatedSprite& img;
    bool clickable = false;
    PendingPress press;
};

// Takes back everything bought, without asking, and refunds it in full.
class Button_shop_reset final : public EntityComponent {
public:
    static constexpr Point place{498, 444};

    explicit Button_shop_reset(SceneNode& node);

    void update() override;

private:
    PushButton button;
};
