#pragma once

#include "platform/NodeComponent.h"

// The title's "really quit?", which the back key opens and closes. Its buttons act on the press.
class QuitDialog {
public:
    explicit QuitDialog(NodeComponent& parent);
    QuitDialog(const QuitDialog&) = delete;
    QuitDialog& operator=(const QuitDialog&) = delete;

    void update();

private:
    void addButton(const char* picture, Point at, bool& clicked);

    NodeComponent& pictures;
    bool show_quit = false;
    bool no_clicked = false, yes_clicked = false;
};
