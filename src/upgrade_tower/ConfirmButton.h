#pragma once

#include <span>

#include "core/Canvas_holder.h"
#include "upgrade_tower/RingButton.h"

// A ring button that moves coins, and so takes two touches: the first shows its info box and the second confirms.
class ConfirmButton : public RingButton {
public:
    void init(Tower_slot& slot, RingFacing facing) override;

protected:
    struct Pictures {
        std::string icon;
        const char* box;
    };

    ConfirmButton(SceneNode& node, Ring ring, RingPlace place, const Pictures& pictures);

    // Fills the info box from the top.
    void describe(std::string_view name, std::span<const std::string_view> lines);
    BitmapText& addFigure(std::string_view text, double offsetY, std::uint32_t tint);
    BitmapText& addPrice(std::string_view text) { return addFigure(text, 46, blackInk); }

    void step(bool released) override;
    void showIdle() override;
    void on_down() override;
    // The first touch has been released, and the info box shows.
    virtual void preview() {}
    virtual void confirm() = 0;

    // Ends the selection, and with it the ring.
    void closeRing();
    static Canvas_holder& rangeCircle();

private:
    AnimatedSprite& info;
};
