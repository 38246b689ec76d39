/*
 * Picks one picture from the page number when it is built, and shows it only while that page is
 * open.
 */
#include "Tower_library/PageHeading.h"

#include "Dino_library/Library.h"
#include "Dino_library/LibraryPictures.h"
#include "core/Pictures.h"

PageHeading::PageHeading(SceneNode& node, int page) : EntityComponent(node), page(page) {
    setPosition({384, 220});
    // Any page other than `supportPage` gets the corrupt piles' picture.
    const int picture = page == library::supportPage ? supportPagePicture : corruptPagePicture;
    addPicture(graphic, Assets.textures_library, "tower library_" + std::to_string(picture), {.pointer = true});
}

void PageHeading::update() {
    EntityComponent::update();
    transform.visible = Gamevars.changelibrary == page;
}
