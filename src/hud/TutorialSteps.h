#pragma once

// The tutorial's steps, numbered from 1: the page that each shows, and where the game puts the page's OK button and
// header from the middle of the screen. The picture tool draws each page round those places, so they are plain data.
struct TutorialStep {
    const char* page;
    double okY, headerY;
    // The step that follows; 0 for none.
    int next = 0;
};

inline constexpr TutorialStep tutorialSteps[] = {
    {"tutorial_1", 90, -130, 2},   {"tutorial_2", 100, -140},  {"tutorial_4", 100, -140},
    {"tutorial_3", 100, -140, 12}, {"tutorial_5", 105, -140},  {"tutorial_6", 105, -140},
    {"tutorial_7", 135, -175, 8},  {"tutorial_8", 85, -130},   {"tutorial_fire", 85, -130},
    {"tutorial_9", 85, -130, 6},   {"tutorial_10", 115, -160}, {"tutorial_11", 100, -150},
};
