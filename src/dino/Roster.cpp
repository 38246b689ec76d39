/*
 * Turns a species key into a living dinosaur of the right class. `spawnDino` looks the key up in a
 * table of functions, each of which asks the pool for one class, and then makes the result known
 * to the world and to `Gamevars.dino_holder`, the list that the roars and the healing walk
 * through. Summoners call it in the middle of their own skills.
 */
#include "dino/Roster.h"

#include "core/Gamevars.h"
#include "dino/Roarers.h"
#include "dino/Runners.h"
#include "dino/Summoners.h"
#include "dino/Survivors.h"
#include "net/Functions.h"
#include "net/Pool.h"

namespace {

// A species without a skill. It is a class of its own because the pool keeps objects by class.
template <SpeciesKey key>
class PlainDino final : public Dino {
public:
    // The key is a template argument, so the constructor takes a node alone, just as those of the
    // skilled species do, and `take` can create both sorts.
    explicit PlainDino(SceneNode& node) : Dino(node, key) {}
};

using Dino_archaeopteryx = PlainDino<SpeciesKey::archaeopteryx>;
using Dino_babybrachiosaurus = PlainDino<SpeciesKey::babybrachiosaurus>;
using Dino_babydilophosaurus = PlainDino<SpeciesKey::babydilophosaurus>;
using Dino_babyiguanadon = PlainDino<SpeciesKey::babyiguanadon>;
using Dino_babystegosaurus = PlainDino<SpeciesKey::babystegosaurus>;
using Dino_babytriceratops = PlainDino<SpeciesKey::babytriceratops>;
using Dino_dilophosaurus = PlainDino<SpeciesKey::dilophosaurus>;
using Dino_hypsilophodon = PlainDino<SpeciesKey::hypsilophodon>;
using Dino_iguanadon = PlainDino<SpeciesKey::iguanadon>;
using Dino_littlepterodactyl = PlainDino<SpeciesKey::littlepterodactyl>;
using Dino_prenocephale = PlainDino<SpeciesKey::prenocephale>;
using Dino_triceratops = PlainDino<SpeciesKey::triceratops>;

// Returns the base class, so that the functions for all the classes have one type and fit into one
// table. For the same reason a wrong order in that table still compiles and brings in the wrong
// species.
template <class Kind>
Dino& take() {
    return Pool.create<Kind>();
}

// In the order of the keys.
constexpr EnumArray<SpeciesKey, Dino& (*)()> takeFromPool{{
    take<Dino_archaeopteryx>,    take<Dino_babybrachiosaurus>, take<Dino_babydilophosaurus>,
    take<Dino_babyiguanadon>,    take<Dino_babyplesiosaur>,    take<Dino_babyraptor>,
    take<Dino_babyrex>,          take<Dino_babystegosaurus>,   take<Dino_babytriceratops>,
    take<Dino_brachiosaurus>,    take<Dino_brontosaurus>,      take<Dino_dilophosaurus>,
    take<Dino_giantpterodactyl>, take<Dino_gianttriceratops>,  take<Dino_hypsilophodon>,
    take<Dino_iguanadon>,        take<Dino_littlepterodactyl>, take<Dino_monoclonius>,
    take<Dino_motherrex>,        take<Dino_plesiosaur>,        take<Dino_prenocephale>,
    take<Dino_raptor>,           take<Dino_raptorking>,        take<Dino_stegosaurus>,
    take<Dino_triceratops>,
}};

}  // namespace

Dino& spawnDino(SpeciesKey species, const DinoStart& start) {
    Dino& dino = takeFromPool[species]();
    // Comes before the next two steps, so that neither the world nor the list receives a dinosaur
    // that is not set up.
    dino.setup(start);
    Functions.world->add(dino);
    Gamevars.dino_holder.push_back(&dino);
    return dino;
}
