/*
 * The button handlers only raise flags, and update() acts on them and on the back key, so the
 * dialog works only while its owner keeps calling update().
 */
#include "menus/QuitDialog.h"

#include "core/Pictures.h"

QuitDialog::QuitDialog(NodeComponent& parent) : pictures(parent.node.makeChild<NodeComponent>()) {
    pictures.transform.visible = false;
    addBackdrop(pictures, Assets.textures_menu, field.centre());
    addPicture(pictures, Assets.textures_menu, "QUIT board", {.at = field.centre()});
    addButton("button_no_2", {384, 263}, no_clicked);
    addButton("button_yes_2", {384, 315}, yes_clicked);
}

void QuitDialog::update() {
    if (Gamevars.takeBackPress()) show_quit = !show_quit;
    // Drawn before the flags are read, so "no" hides the dialog one update later.
    pictures.transform.visible = show_quit;
    if (std::exchange(no_clicked, false)) show_quit = false;
    if (std::exchange(yes_clicked, false)) Backend::instance().lifecycle.exit();
}

void QuitDialog::addButton(const char* picture, Point at, bool& clicked) {
    auto& button = addPicture(pictures, Assets.textures_menu, picture, {.at = at, .pointer = true});
    button.node.onPress.connect(this, [&clicked] {
        // The handler keeps a reference to the flag, which must outlive it. A repeated press
        // before the next update makes no second sound.
        if (!std::exchange(clicked, true)) Gamevars.btn_sfx.play();
    });
}
