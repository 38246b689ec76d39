#include "dino/Dino_engine.h"

#include "core/Gamevars.h"
#include "data/LevelFile.h"
#include "dino/Roster.h"
#include "net/Functions.h"

namespace {

// An entry that names no species, or a path that the level lacks, makes nothing.
void create(const WaveEntry& entry) {
    if (entry.species == WaveEntry::endMarker) return Gamevars.overlays->watchForWin();
    const Species* species = Species::withId(entry.species);
    if (species && !Gamevars.loadpath->path(entry.path).empty()) spawnDino(species->key, {.line = entry.path});
}

}  // namespace

void Dino_engine::init(const Wave& wave) {
    arraydino = wave;
    countspawn = 0;
    totalspawn = 0;
    Gamevars.dino_engine = true;
}

void Dino_engine::update() {
    EntityComponent::update();
    if (Gamevars.gamepause) return;
    if (totalspawn == arraydino.size()) return Functions.world->remove(*this);
    ++countspawn;
    listdino();
}

// There is one flag for all spawners, so the first to end clears it.
void Dino_engine::removed() { Gamevars.dino_engine = false; }

void Dino_engine::listdino() {
    for (const WaveEntry& entry : arraydino) {
        if (entry.frame != countspawn) continue;
        create(entry);
        ++totalspawn;
    }
}
