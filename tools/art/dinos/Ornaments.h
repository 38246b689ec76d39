#pragma once

#include "dinos/Rig.h"

// What several species wear.
namespace art::dinos {

// Ivory that darkens towards its root.
void addHorn(Model& model, Vec3 root, Vec3 tip, double radius, Vec3 bend = {}, Colour colour = ivory);

// A feather that grows along y and lies in the x-y plane.
void addFeather(Model& model, const Transform& quill, double length, double halfWidth, Colour colour, Colour tip);

// Feathers fanned in the x-y plane between two angles, which count backwards from straight up.
struct Plume {
    int count;
    double from, to, length;
    Colour colour, tip;
};
void addPlume(Rig& rig, const Transform& root, const Plume& plume);

// Calls `add` in each of `count` frames along the top line (see Rig::onBack), with a size that is 1 in the middle of
// the row and about a half at its ends.
struct Row {
    double from, to;
    int count;
    double lean = 0;
};
void alongBack(Rig& rig, const Row& row, const std::function<void(double size)>& add);

// A row of swept-back spines.
void addSpines(Rig& rig, const Row& row, double height, Colour colour);

// A scalloped collar that stands behind the head, in two halves that sweep back by `sweep` degrees.
struct Frill {
    Vec3 root;
    double width, height, lean, sweep;
    // How far round from the top each half reaches, in degrees, and in how many lobes.
    double spread;
    int lobes;
    Colour inner, outer, rim;
    // The length of the spike on each lobe.
    double spikes = 0;
};
void addFrill(Rig& rig, const Frill& frill);

// Half an eggshell, worn as a hat.
void addShellCap(Rig& rig);

}  // namespace art::dinos
