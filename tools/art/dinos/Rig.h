#pragma once

#include <vector>

#include "dinos/Anatomy.h"
#include "dinos/Dinosaur.h"

namespace art::dinos {

// One animal in one pose: where its joints are, and the model that is built on them.
class Rig {
public:
    Rig(const Anatomy& species, const DinoPose& stance);

    Model build();

    // A frame on the animal's top line, with y out of the skin and x towards the head. The neck runs from -1 to 0, the
    // back from 0 to 1 and the tail from 1 to 2. `lean` goes that many degrees down the right flank.
    Transform onBack(double place, double lean = 0) const;
    // The swing of something that follows the steps, from -1 to 1, `lag` cycles behind them.
    double swing(double lag = 0, double beats = 1) const;
    // The right arm's joints; with a `side` of -1, the left arm's as Model::bothSides mirrors them.
    Transform shoulder(double side) const;
    Transform hand(double side) const;
    bool flies() const;

    const Anatomy& anatomy;
    DinoPose pose;
    Hide hide;
    // The trunk's frame is the model's while the animal is at rest; the head's is the one that a Face is measured in.
    Transform trunk, head;
    Model model;

private:
    Transform poseTrunk() const;
    Transform poseHead() const;
    std::vector<Knot> poseNeck() const;
    std::vector<Knot> poseTail() const;
    Knot spineAt(double place) const;

    // In the trunk's frame.
    std::vector<Knot> neck, tail;
};

// The parts of the body, each in a file of its own.
Material bodyMaterial(const Anatomy& anatomy, const Hide& hide);
void addHead(Rig& rig);
void addFeatures(Rig& rig);
void addLimbs(Rig& rig);
void addWings(Rig& rig);

}  // namespace art::dinos
