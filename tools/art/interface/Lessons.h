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

    // The page's name, by which the game's tutorial steps say where its header and OK button go.
    const char* name;
    int level;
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
