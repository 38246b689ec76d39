#pragma once

#include <optional>
#include <span>

#include "net/LifeRef.h"
#include "towers/BonusReceiver.h"
#include "towers/attack/AttackNode.h"
#include "towers/attack/TowerBadges.h"

// A tower that searches until it has something to attack, and then counts through firing cycles. Most nodes hold one
// target for as long as it is in range when a cycle ends; the area nodes hold none and search after every cycle.
class AttackTower : public BonusReceiver {
public:
    // Dropped whenever any dinosaur dies or leaves at a gate, and let go at the next step if its object has gone on
    // to another life in between, so that the tower never strikes a later dinosaur. The nodes that ignore deaths hold
    // no target.
    LifeRef<Dino> targeted;
    // A cycle is running.
    bool targeting = false;
    // The steps of this cycle so far. It outlasts a lost target, so the next one gets the rest of the cycle.
    int count = 0;
    // A mother rex's roar that is still to be taken, and the stun that it brings.
    bool dinoeffect1 = false, stuntower = false;

    void init(Tower_slot& slot) override;
    void update() final;
    void dropTarget() final;
    void requestStun() final { dinoeffect1 = true; }

    int cycleLength() const { return reload() + stats().cycleOffset; }

protected:
    AttackTower(SceneNode& node, BuildingKind kind, const ShopUpgrades& upgrades, const AttackTree& tree);

    // The point of a dinosaur that is measured against the range, or none if this tower does not attack it.
    virtual std::optional<Point> sight(const Dino& dino) const = 0;
    // Whether a cycle is to run. Takes as the target the dinosaur in range that has the least path left.
    virtual bool search();
    virtual void beginCycle();
    virtual void fire();
    virtual void endCycle();
    void enterNode() override;

    const AttackNode& attack() const { return tree[stats().towerMode - 1]; }
    void fireAt(Dino* dino);
    // Where a dinosaur is drawn; for a flyer, the ground below that.
    static Point groundPoint(const Dino& dino, bool isFlyer);
    // The ground point of a living, hatched dinosaur on the field.
    static std::optional<Point> sightOnField(const Dino& dino);

private:
    void act() final;
    void bonusChanged(Bonus bonus) final { badges.showBonus(bonus, hasBonus(bonus)); }
    void nearestList();
    // Where the node's figures stand; none for a node without.
    std::span<const Point> crewPosts() const;
    // To the target, in degrees; 0 without one.
    double angle() const;
    double shotDamage() const;
    void releaseTarget();
    void countStun();

    const AttackTree& tree;
    std::array<Thrower, 2> throwers;
    TowerBadges badges;
    // Which muzzle and figure fire next.
    std::size_t turn = 0;
    int stuntowerCount = 0;
};
