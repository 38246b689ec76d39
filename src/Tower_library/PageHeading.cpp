#include "Tower_library/PageHeading.h"

#include "Dino_library/Library.h"
#include "core/Pictures.h"

PageHeading::PageHeading(SceneNode& node, int page) : EntityComponent(node), page(page) {
    setPosition({384, 220});
    const char* picture = page == library::supportPage ? "tower library_46" : "tower library_54";
    addPicture(graphic, Assets.textures_library, picture, {.pointer = true});
}

void PageHeading::update() {
    EntityComponent::update();
    transform.visible = Gamevars.changelibrary == page;
}
