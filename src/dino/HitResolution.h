#pragma once

#include "core/Gamevars.h"
#include "dino/Dino.h"

struct MarkerKind;

// The end of a dinosaur's update, living or dying: it resolves the pending requests and runs the statuses.
class HitResolution {
public:
    explicit HitResolution(Dino& dino) : dino(dino) {}

    void run();

private:
    void arrowLine();
    void fireLine();
    void stoneLine();
    void corruptPiles();
    void playerSkills();

    // Whether the request was pending. It no longer is.
    bool take(HitRequest request) { return std::exchange(dino.*request, false); }
    // Resolves a pending request with the latest damage of a class of shots, and tells whether there was one.
    bool hit(HitRequest request, DamageClass shot) { return hit(request, Gamevars.damagepeluru[shot]); }
    bool hit(HitRequest request, double damage);
    void hurt(double damage);
    void loseHitPoints(double damage);
    double absorbedOf(double damage) const;

    void piercingArrow();
    void torchSplash();
    void showIfCritical(double threshold);
    void rollForStun();

    void poison(TimedStatus& status, double hitPercent, double maximumPercent);
    void hold(TimedStatus& status, double heldSpeed);
    void holdSpeed(double heldSpeed);
    double slowedSpeed(int bonusPercent) const;
    void ice();
    void root();
    void rottenSmoke();
    void net();
    void egg();
    void pushBack();

    // Puts a status' marker on when the status has begun, and takes it off when it has ended.
    void mark(const MarkerKind& kind, bool holds, bool& marked, int count = 0);
    void mark(const MarkerKind& kind, const TimedStatus& status, bool& marked);

    Dino& dino;
};
