#include "Dino_library/LibraryEntry.h"

#include "Dino_library/Library.h"

namespace {

// The selected entry is on top, so that its box covers its neighbours and takes the presses over them.
constexpr int unlockedLayer = 1, selectedLayer = 10;

}  // namespace

LibraryEntry::LibraryEntry(SceneNode& node, const Look& look)
    : EntityComponent(node),
      key(look.key),
      page(look.page),
      img(addPicture(graphic, Assets.textures_library,
                     FrameList::numbered(look.pictureStem, look.picture, look.picture + 1), {.pointer = true})),
      lock(addPicture(graphic, Assets.textures_library, "dino library lock")),
      info(addPicture(graphic, Assets.textures_library, look.box,
                      {.at = look.boxOffset, .scale = 1.5, .visible = false, .pointer = true})) {
    setPosition(look.place);
    img.stopAtFrame(0);
    img.node.onPress.connect(this, [this] { on_down(); });
}

void LibraryEntry::update() {
    EntityComponent::update();
    transform.visible = Gamevars.changelibrary == page;
    if (!transform.visible) return;
    lock.transform.visible = !isUnlocked();
    if (!isUnlocked()) return;

    const bool selected = Gamevars.select_library == key;
    updateUnlocked(selected);
    info.transform.visible = selected;
    img.stopAtFrame(selected ? 1 : 0);
    setLayer(selected ? selectedLayer : unlockedLayer);
}

void LibraryEntry::writeTitle(std::string_view title, double top) {
    addLabel(info, title, {.at = {0, top}, .scale = 0.45, .tint = blackInk});
}

void LibraryEntry::writeValue(std::string_view value, Point at) {
    addLabel(info, value, {.at = at, .scale = 0.4, .align = TextAlign::TopLeft, .tint = blackInk});
}

void LibraryEntry::writeLines(std::span<const std::string_view> lines, LabelStyle style, double spacing) {
    for (const std::string_view line : lines) {
        addLabel(info, line, style);
        style.at.y += spacing;
    }
}

// A locked entry takes the selection too. It opens nothing, but any other entry's box closes. Selected under the
// closing curtain, an entry would lose its new badge unseen.
void LibraryEntry::on_down() {
    if (Gamevars.leaving) return;
    Gamevars.btn_sfx.play();
    if (Gamevars.select_library == key) {
        library::clearSelection();
    } else {
        Gamevars.select_library = key;
    }
}
