/*
 * Fills a single catalogue by passing it through four adders, each with its own group of pictures.
 */
#include "interface/Interface.h"

#include "interface/Hud.h"
#include "interface/InfoBoxes.h"
#include "interface/Ring.h"
#include "interface/Windows.h"

namespace art {

void addInterface(Catalogue& catalogue) {
    addHud(catalogue);
    addInfoBoxes(catalogue);
    addRing(catalogue);
    addWindows(catalogue);
}

}  // namespace art
