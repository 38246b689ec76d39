#include <gtest/gtest.h>

#include "atlas/Pixels.h"
#include "screens/Screen.h"
#include "screens/Screens.h"

namespace art {
namespace {

// One screen is torn down and the next is built behind the jaws, which a gap between two teeth would show.
TEST(Curtain, ShutJawsHideTheWholeScreen) {
    Catalogue catalogue;
    addCurtain(catalogue);
    const Picture shut = paintedFullScreen([&](Canvas& canvas) {
        canvas.draw(catalogue.draw("dino teeth_2").at(0).picture, {{384, 362.5}});
        canvas.draw(catalogue.draw("dino teeth_1").at(0).picture, {{384, 149.5}});
    });
    EXPECT_TRUE(isOpaque(shut));
}

}  // namespace
}  // namespace art
