/*
 * Declares the species' makers, grouped by the source file that defines them; each returns its
 * Anatomy by value, so one maker can start from another's result and alter it, as babyIguanodon
 * does.
 */
#pragma once

#include "dinos/Anatomy.h"

namespace art::dinos {

// Hunters.cpp
Anatomy motherRex();
Anatomy babyRex();
Anatomy raptor();
Anatomy babyRaptor();
Anatomy raptorKing();
Anatomy dilophosaurus();
Anatomy babyDilophosaurus();

// Runners.cpp
Anatomy iguanodon();
Anatomy babyIguanodon();
Anatomy prenocephale();
Anatomy hypsilophodon();

// Armoured.cpp
Anatomy triceratops();
Anatomy babyTriceratops();
Anatomy giantTriceratops();
Anatomy monoclonius();
Anatomy stegosaurus();
Anatomy babyStegosaurus();

// Longnecks.cpp
Anatomy brachiosaurus();
Anatomy babyBrachiosaurus();
Anatomy brontosaurus();
Anatomy plesiosaur();
Anatomy babyPlesiosaur();

// Flyers.cpp
Anatomy giantPterodactyl();
Anatomy littlePterodactyl();
Anatomy archaeopteryx();

}  // namespace art::dinos
