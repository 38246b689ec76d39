#pragma once

#include <functional>
#include <string>

#include "core/Pictures.h"
#include "net/Input.h"

// A press that waits for its release. The release may come anywhere on the screen: dragging off does not cancel.
struct PendingPress {
    bool clicked = false;

    // Asked in a control's update. True once, in the frame after the release.
    bool released() {
        if (!clicked || !Input.Mouse.justReleased()) return false;
        clicked = false;
        return true;
    }
};

// The usual button: a press plays the button sound and shows the pressed picture, and the release makes it act.
class PushButton {
public:
    struct Pictures {
        std::string rest, pressed;
        // The picture springs back when the pointer leaves it, though the press still counts.
        bool restsWhenLeft = false;
    };

    PushButton(NodeComponent& parent, const TextureAtlas& atlas, Pictures pictures, PictureStyle style = {});
    PushButton(const PushButton&) = delete;
    PushButton& operator=(const PushButton&) = delete;

    AnimatedSprite& img;
    // If set, this is asked at each press and can refuse it, in which case the press does nothing at all.
    std::function<bool()> accepts;

    bool isPressed() const { return press.clicked; }
    // Asked in the owner's update. True once, in the frame after the release.
    bool released();
    // Forgets a press and shows the picture at rest.
    void reset();
    void showPressed() { img.show(pictures.pressed); }
    // Takes no more presses. For a button that has started a screen change.
    void disable();

private:
    void on_down();

    Pictures pictures;
    PendingPress press;
};
