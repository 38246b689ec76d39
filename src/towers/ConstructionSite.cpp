#include "towers/ConstructionSite.h"

#include "core/Pictures.h"
#include "towers/BuildingPlaces.h"

namespace {

constexpr Point barAt{0, 10};
constexpr double halfBarWidth = constructionBarWidth / 2;

// Returns the fill, which lies between the bar's back and its front.
AnimatedSprite& addBar(NodeComponent& parent) {
    addPicture(parent, Assets.textures_other, "constructing_bar_1", {.at = barAt});
    AnimatedSprite& fill = addPicture(parent, Assets.textures_other, "constructing_bar_2", {.at = barAt});
    addPicture(parent, Assets.textures_other, "constructing_bar_3", {.at = barAt});
    return fill;
}

}  // namespace

ConstructionSite::ConstructionSite(NodeComponent& parent)
    : site(parent.node.makeChild<AnimatedSprite>()),
      dust(addPicture(site, Assets.textures_other, FrameList::numbered("effect_constructing_", 1, 7),
                      {.at = constructionDustAt})),
      barFill(addBar(site)) {}

void ConstructionSite::open() {
    site.transform.visible = true;
    dust.playFromFrame(0);
    showProgress(0);
}

void ConstructionSite::showProgress(double fraction) {
    // The picture is scaled about its middle, so it is moved to keep its left end in place.
    barFill.transform.scaleX = fraction;
    barFill.transform.x = halfBarWidth * fraction - halfBarWidth;
}
