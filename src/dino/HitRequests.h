#pragma once

// Nothing outside a dinosaur changes its hit points or its speed: it sets one of these, and the dinosaur resolves it
// in its next unpaused update. They are flags, so a request made twice before then counts once.
struct HitRequests {
    // The arrow line (`peluru` is a shot): arrow, poison spear, piercing arrow, acid bubble and toxic shot.
    bool attackedPeluru1 = false, attackedPeluru2 = false, attackedPeluru4 = false, attackedPeluru5 = false,
         attackedPeluru6 = false;
    // The fire line: fire shot, torch, the torch's splash, fireball, TNT and sun.
    bool attackedfire1 = false, attackedfire2 = false, attackedfire2effect = false, attackedfire3 = false,
         attackedfire4 = false, attackedfire5 = false;
    // The stone line: stone, javelin, bouncing ball, earthquake and the smasher's ball.
    bool attackedstone1 = false, attackedstone1_3 = false, attackedstone2 = false, attackedstone3 = false,
         attackedstone4 = false;
    // The corrupt piles: ice, root and rotten smoke.
    bool attackedpasif1 = false, attackedpasif2 = false, attackedpasif3 = false;
    // The player's skills: lightning, net, egg and push back.
    bool attackedactive1 = false, attackedactive2 = false, attackedactive3 = false, attackedactive4 = false;
    // Other dinosaurs: the baby rex's scare and the brontosaurus' heal.
    bool attackeddino1 = false, attackeddino2 = false;
};

// Names a request in a table: `&Dino::attackedfire1`, set with `dino.*request = true`.
using HitRequest = bool HitRequests::*;

// The three towers without a shot write their damage here just before they set their request.
struct PendingDamage {
    double damageTowerTNT = 0, damageSunTower = 0, damageTowerEarthshaker = 0;
};
