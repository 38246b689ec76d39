/*
 * Draws the library's frame and moves between its pages. Two shared values steer it,
 * `Gamevars.library_tab` and `Gamevars.changelibrary`: the tabs and arrows write them, and the
 * entries and page headings show themselves when the page is theirs. A press on a tab or an arrow
 * is only taken when it comes, and `update` acts on it once it is released.
 */
#include "Dino_library/Window_library.h"

#include "Dino_library/Library.h"

namespace {

constexpr Point treeUpperLines{384, 225}, treeLowerLines{384, 315}, treeLogo{384, 272};
constexpr Point rowLines{384, 265}, rowLogo{490, 218};

// The picture is chosen later, by `openTab` for a tab and by `updateArrows` for an arrow.
AnimatedSprite& addControl(NodeComponent& parent, Point at) {
    return addPicture(parent, Assets.textures_library, "", {.at = at, .pointer = true});
}

}  // namespace

Window_library::Window_library(SceneNode& node)
    : EntityComponent(node),
      bg(addPicture(graphic, Assets.textures_library, "choose level3 bg", {.at = field.centre(), .pointer = true})),
      back(graphic, Assets.textures_library),
      behindBoard(graphic.node.makeChild<NodeComponent>()),
      board(addPicture(graphic, Assets.textures_library, "dino library board", {.at = {384, 276}})),
      beforeBoard(graphic.node.makeChild<NodeComponent>()),
      title(addPicture(graphic, Assets.textures_library, "dino_library_text (1)", {.at = {384, 104}})),
      tower_tab{LibraryTab::tower, library::arrowPage, "tab library3", "tab library4",
                addControl(behindBoard, {458, 46})},
      dino_tab{LibraryTab::dino, library::dinoPage, "tab library1", "tab library2", addControl(beforeBoard, {310, 46})},
      btn_next{1, addControl(graphic, {676, 276})},
      btn_prev{-1, addControl(graphic, {92, 276})},
      branch_1(addPicture(graphic, Assets.textures_library, "")),
      branch_2(addPicture(graphic, Assets.textures_library, "line_tower_attack_2", {.at = treeLowerLines})),
      type_logo(addPicture(graphic, Assets.textures_library, "")) {
    // Both arrows use the same pictures, so this one is mirrored to point the other way.
    btn_next.img.transform.scaleX = -1;
    bg.node.onPress.connect(this, library::clearSelection);
    back.img.node.onPress.connect(this, library::clearSelection);
    for (Arrow* arrow : {&btn_next, &btn_prev}) arrow->img.node.onPress.connect(this, [arrow] { arrow->on_down(); });
    for (Tab* tab : {&tower_tab, &dino_tab}) {
        tab->img.node.onPress.connect(this, [tab] {
            if (!tab->press.held()) Gamevars.btn_sfx.play();
            tab->press.take();
        });
    }
    openTab(dino_tab);
}

void Window_library::update() {
    EntityComponent::update();
    updateArrows();
    showDecorations();
    // The tabs come after the arrows and the decorations, which therefore follow a newly opened
    // tab in the next update.
    for (Tab* tab : {&tower_tab, &dino_tab}) {
        // Releasing the tab that is already open does nothing, so a player on page 3 is not sent
        // back to page 1.
        if (tab->press.released() && tab->name != Gamevars.library_tab) openTab(*tab);
    }
    back.update();
}

void Window_library::openTab(const Tab& opened) {
    Gamevars.library_tab = opened.name;
    Gamevars.changelibrary = opened.firstPage;
    // Besides changing its picture, each tab moves to the node before or behind the board.
    for (const Tab* tab : {&tower_tab, &dino_tab}) {
        const bool active = tab == &opened;
        tab->img.show(active ? tab->activePicture : tab->inactivePicture);
        (active ? beforeBoard : behindBoard).node.addChild(tab->img.node);
    }
}

void Window_library::updateArrows() {
    for (Arrow* arrow : {&btn_next, &btn_prev}) {
        if (arrow->press.released() && arrow->canStep()) Gamevars.changelibrary += arrow->step;
    }
    // This needs its own loop, because a step by either arrow changes what both can do. Stepping
    // back from page 5 to 4 turns the next arrow on again, though it comes first in the list.
    for (const Arrow* arrow : {&btn_next, &btn_prev}) {
        arrow->img.transform.visible = Gamevars.library_tab == LibraryTab::tower;
        arrow->img.show(arrow->canStep() ? "arah_button_on" : "arah_button_off");
    }
}

void Window_library::showDecorations() {
    const int page = Gamevars.changelibrary;
    const bool tree = library::isTreePage(page);
    branch_1.transform.visible = type_logo.transform.visible = page != library::dinoPage;
    branch_2.transform.visible = tree;
    if (page == library::dinoPage) return;

    branch_1.show(tree ? "line_tower_attack_1" : "line_tower_support");
    branch_1.transform.setPosition(tree ? treeUpperLines : rowLines);
    type_logo.show("name_" + std::to_string(page));
    type_logo.transform.setPosition(tree ? treeLogo : rowLogo);
}

bool Window_library::Arrow::canStep() const {
    // From page 1 a step back gives 0, and from page 5 a step on gives 6, and both are refused.
    // From the dinosaurs' page a step on gives 1, which is in range, so the tab has to be tested
    // too.
    const int page = Gamevars.changelibrary + step;
    return Gamevars.library_tab == LibraryTab::tower && library::arrowPage <= page && page <= library::corruptPage;
}

// The open box closes at the press, before the page turns at the release.
void Window_library::Arrow::on_down() {
    if (press.held() || !canStep()) return;
    press.take();
    Gamevars.btn_sfx.play();
    library::clearSelection();
}
