#pragma once

#include "core/ScreenButtons.h"
#include "net/EntityComponent.h"

// The library around its entries: the board, the two tabs, the page arrows, and the lines of the tower pages.
class Window_library final : public EntityComponent {
public:
    // The library always opens on the dinosaurs. The selection is left as the last visit left it.
    explicit Window_library(SceneNode& node);

    void update() override;

private:
    using LibraryTab = Navigation::LibraryTab;

    struct Tab {
        LibraryTab name;
        int firstPage;
        const char *inactivePicture, *activePicture;
        AnimatedSprite& img;
        PendingPress press;
    };

    struct Arrow {
        int step;
        AnimatedSprite& img;
        PendingPress press;

        bool canStep() const;
        void on_down();
    };

    void openTab(const Tab& opened);
    void updateArrows();
    void showDecorations();

    AnimatedSprite& bg;
    BackButton back;
    // The inactive tab hangs under the first of these, and the active one under the second.
    NodeComponent& behindBoard;
    AnimatedSprite& board;
    NodeComponent& beforeBoard;
    AnimatedSprite& title;
    Tab tower_tab, dino_tab;
    Arrow btn_next, btn_prev;
    AnimatedSprite& branch_1;
    AnimatedSprite& branch_2;
    AnimatedSprite& type_logo;
};
