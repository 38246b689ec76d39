#pragma once

#include "core/Controls.h"
#include "net/EntityComponent.h"
#include "towers/Tower_slot.h"
#include "upgrade_tower/RingLayout.h"

// What the 31 buttons of the ring share. Each is made hidden at the start of a level, slides out of whichever slot a
// ring opens on, and hides again when that ring closes. A hidden one does nothing.
class RingButton : public EntityComponent {
public:
    // The buttons that show together. A press on one puts the others of its ring back to idle.
    enum class Ring { categories, build, menu };

    const Ring ring;

    virtual void init(Tower_slot& slot, RingFacing facing);
    void hide();
    bool shown() const { return graphic.transform.visible; }

    void update() final;

protected:
    enum class Touch { idle, first, armed };

    RingButton(SceneNode& node, Ring ring, RingPlace place, const std::string& icon);

    // Whether the ring that it was opened for is still open.
    virtual bool ringIsOpen() const;
    virtual void ringClosed() {}
    // In each unpaused frame in which it shows. `released` is true if a press on it has just been let go.
    virtual void step(bool released) = 0;
    virtual void showIdle();
    virtual void on_down() = 0;

    bool takesPress() const { return shown() && !press.held() && !Gamevars.gamepause; }
    void takePress(Touch reached);
    bool hasArrived() const { return slideFramesLeft == 0; }

    AnimatedSprite& img;
    Tower_slot* towerID = nullptr;
    Touch click_status = Touch::idle;

private:
    RingPlace place;
    PendingPress press;
    // What the press in progress moved on from.
    Touch beforePress = Touch::idle;
    Point slide;
    int slideFramesLeft = 0;
};
