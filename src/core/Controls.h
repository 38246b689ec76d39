#pragma once

#include <functional>
#include <string>

#include "core/Gamevars.h"
#include "core/Pictures.h"
#include "net/Input.h"

// A press that waits for its release, and acts in the frame after it. The release may come anywhere on the screen:
// dragging off does not cancel. A press taken before another acts before it, even when both releases come before the
// same frame. But a press comes to nothing, and no later release ends it, when
// - the game leaves the screen, and so the press will have no release;
// - its control does not look in the frame after the release, as a control that skips its update in a pause does;
// - the screen that it was taken on is being left.
class PendingPress {
public:
    // At the press.
    void take() {
        taken = true;
        cancelsBefore = Input.Mouse.cancelsSoFar();
        ownRelease = Input.Mouse.nextRelease();
        onScreenLeft = Gamevars.leaving;
    }
    // Taken, and neither released nor come to nothing.
    bool held() const { return taken && counts(); }
    // Taken and come to nothing, for a control that showed something at the press to put it back.
    bool cancelled() const { return taken && !counts(); }

    // Asked in a control's update. True once, in the frame after the release.
    bool released() {
        if (!held() || !Input.Mouse.reports(ownRelease)) return false;
        taken = false;
        return true;
    }

private:
    bool counts() const {
        if (onScreenLeft || Gamevars.leaving || Input.Mouse.cancelsSoFar() != cancelsBefore) return false;
        return !Input.Mouse.hasReported(ownRelease);
    }

    bool taken = false;
    int cancelsBefore = 0;
    int ownRelease = 0;
    bool onScreenLeft = false;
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

    bool isPressed() const { return press.held(); }
    // Asked in the owner's update. True once, in the frame after the release. A cancelled press shows the picture at
    // rest again.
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
