#pragma once

#include <vector>

#include "interface/Diorama.h"

namespace art {

// What one tutorial page teaches.
struct Lesson {
    // A picture with a caption under it.
    struct Panel {
        const char* caption;
        void (*stage)(Diorama&);
    };

    const char* name;
    int level;
    // Where the game puts the header and the OK button, from the middle of the screen.
    double headerY, okY;
    const char* title;
    std::vector<Panel> panels;
    // A sentence across the foot of the page.
    const char* moral = nullptr;
};

// Building, calling waves, upgrading and selling, and what each kind of building is good for.
std::vector<Lesson> buildingLessons();
// One for each of the four skills.
std::vector<Lesson> skillLessons();

}  // namespace art
