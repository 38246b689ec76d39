#include "core/Border.h"

#include "core/Pictures.h"

Border::Border(SceneNode& node) : EntityComponent(node) {
    // The picture is half the field each way, so a bar doubles it along the side that it covers.
    const auto addBar = [this](Point centre) -> NodeTransform& {
        return addPicture(graphic, Assets.textures_loadpage, "black", {.at = centre}).transform;
    };
    for (const double side : {-192, 960}) addBar({side, 256}).scaleY = 2;
    for (const double side : {-128, 640}) addBar({384, side}).scaleX = 2;
}
