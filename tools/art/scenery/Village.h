#pragma once

#include "model/Model.h"

// What the tribe has built. A hut is about 50 units wide.
namespace art::scenery {

Model hut(Colour thatch = 0xE0B252);
Model tent(Colour hide = 0xD9A066);
Model igloo();
// One sharpened log of a palisade.
Model stake(int seed);
// A tall post with tusks, a banner and a bowl of fire.
Model gatePost();
Model berryBasket(int seed);
// The store that the herds are after: baskets round a heap of berries.
Model berryHoard(int seed);
Model campfire(int seed);
Model totem();
Model canoe();
Model snowman();
// A skull on a pole, which warns of where the herds come from.
Model warningPole();

}  // namespace art::scenery
