#pragma once

#include "upgrade_tower/RingButton.h"

// One of the three buttons that open on a free slot. A single touch puts its three buildings in their place.
class CategoryButton final : public RingButton {
public:
    CategoryButton(SceneNode& node, Category category);

private:
    bool ringIsOpen() const override { return RingButton::ringIsOpen() && !Gamevars.optiontower; }
    void step(bool released) override;
    void on_down() override;
    void openBuildRing();

    Category category;
};
