#pragma once

#include <optional>
#include <span>

#include "dino/DinoPictures.h"
#include "dino/HitRequests.h"
#include "dino/Species.h"
#include "dino/Statuses.h"
#include "net/EntityComponent.h"

// Where and how a dinosaur comes into a level.
struct DinoStart {
    // The number of its path, and the index of the point of that path which it heads for.
    int line = 1;
    int point = 0;
    // Where it stands, if not on that point.
    std::optional<Point> at;
    bool egg = false;
};

// An enemy. Its position is its feet, and its `type()` its state: walking, flying, outside, egg or armydie.
// Dinosaurs are pooled, so a pointer to one stays valid, but may come to mean a later dinosaur of the same species:
// whatever keeps one from frame to frame keeps a `LifeRef`.
class Dino : public EntityComponent, public HitRequests, public PendingDamage, public Statuses, public HitMemory {
public:
    // No species has any armour of its own.
    static constexpr double totalarmorpoint = 0;

    Dino(SceneNode& node, SpeciesKey key);

    const Species& species;
    const SpeciesLook& look;
    // Of a flying species, whatever its state.
    const bool flying;
    DinoPictures pictures;

    double totallivepoint = 0, livepoint = 0;
    double armorpoint = 0;
    // The base speed (`awal` is initial) and that of the next step, in pixels a frame.
    double awalspeed = 0, speed = 0;
    // From its first dying frame until the object is set up again. One that leaves at a gate never dies.
    bool onDie = false;

    // The number of its path, and the index of the point it walks to.
    int dinoline = 0, currentPoint = 0;
    // The whole path's length, and the sum of its speeds so far, which starts at 0 even in the middle of the path.
    double total_distance = 0, total_move = 0;

    // Towers aim at the dinosaur with the least.
    double pathLeft() const { return total_distance - total_move; }
    // Where it stood when its last update began, which is where it is seen.
    Point drawnPosition() const { return transform.position(); }

    // Starts a new life. The level must have the path.
    void setup(const DinoStart& start);
    void heal(double points);

    void update() final;
    void removed() final;
    // "dino::Dino_raptor" and the like.
    std::string getClassName() const final;

protected:
    bool onField() const;
    // The way it looks to get to its target, if it is not there. Pushed back, it walks backwards.
    std::optional<Facing> heading() const;

    // Chooses the body's pictures.
    virtual void direction();
    virtual const Gait& gait() const { return look.walk; }
    // A species' skill: made ready by the set-up, run in each frame in which it may be, and cut short by death.
    virtual void resetSkill() {}
    virtual void dinoSkill() {}
    virtual void abandonSkill() {}

private:
    void reset();
    void loadPath();
    void announce() const;

    void incubate();
    void step();
    void countProgress();
    void live();
    bool held() const;
    void takeScare();
    void takeHeal();
    void startDying();
    void die();
    void layering();
    void check_gate();
    void updateType();

    Point target() const;
    void moving();
    void stepTowards(Point point, double length);

    std::span<const Point> path;
    // The frames left in the egg, and those left of dying.
    int eggcount = 0, countDie = 0;
};
