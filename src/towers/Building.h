#pragma once

#include "core/Controls.h"
#include "dino/Defender.h"
#include "towers/BuildingStats.h"
#include "towers/ConstructionSite.h"
#include "towers/Tower_slot.h"

// How a picture of a building is shown. Where it stands is in `BuildingPlaces`.
struct BuildingPicture {
    enum class Motion { loops, playsOnce, playsOnCue };

    FrameList frames;
    int rate = 5;
    Motion motion = Motion::loops;

    void putOn(AnimatedSprite& sprite) const;
};

// The life that everything on a slot shares: it is built, opens its menu when tapped, is upgraded and is sold.
// A step is an update while the game is not paused.
class Building : public Defender {
public:
    static constexpr int constructionSteps = 60;

    const BuildingKind kind;
    // The slot it stands on.
    Tower_slot* towerID = nullptr;
    // The node of the upgrade tree, 0 while under construction. An upgrade sets it together with `loadMode`.
    int towerMode = 0;
    // The node's pictures and numbers are to be taken at the next step.
    bool loadMode = false;
    // The menu is open.
    bool imgArea = false;
    // Sold: it leaves at its next step.
    bool deletetower = false;

    // Sets it up afresh on a slot, under construction.
    virtual void init(Tower_slot& slot);
    void update() override;
    void removed() override;

    // Those of the node in force; under construction, those of the first.
    const BuildingStats& stats() const { return *nodeStats; }
    // The radius of its range circle.
    virtual int range() const { return stats().targetArea; }

protected:
    Building(SceneNode& node, BuildingKind kind, EntityType type);

    // Construction has ended or an upgrade has come, and `stats` is already the new node's.
    virtual void enterNode() = 0;
    // Once in every step of a finished building, the one in which it leaves included.
    virtual void act() {}

private:
    void construct();
    void applyNode();
    void on_down();
    void handleMenu();
    void openMenu();
    void closeMenu();

    ConstructionSite site;
    const BuildingStats* nodeStats;
    // The steps of construction left.
    int changeMode = 0;
    PendingPress press;

protected:
    AnimatedSprite& body;
};
