#pragma once

#include "net/EntityComponent.h"
#include "platform/BitmapText.h"

// The yellow amount that rises beside the coin counter when coins are earned.
class AddCoinsText final : public EntityComponent {
public:
    explicit AddCoinsText(SceneNode& node);

    // Adds one to the world. The caller has paid the coins.
    static void show(int amount);

    void update() override;

private:
    void init(int amount);

    BitmapText& text;
    int delay = 0;
};
