#pragma once

#include "core/Gamevars.h"

// What the controls of the level select share: the page that shows and the level that is chosen on it.
namespace levelChoice {

// Pages 0 to 4 are the worlds. The one after them has no stages.
inline constexpr int closingPage = worldCount;

inline bool onWorldPage() { return Gamevars.changemap < closingPage; }
inline int levelOfStage(int stage) { return stagesPerWorld * Gamevars.changemap + stage; }
inline bool isOpen(int level) { return level <= Gamevars.levelnow; }
inline bool isMade() { return Gamevars.gamelevel != Navigation::noLevel; }

// The level is read only when the curtain has closed, so from its start on neither stage nor page may change.
inline bool isFinal() { return Gamevars.gamemode == GameMode::game; }

// Chooses one stage of the page. Its button writes the level from its next update on.
void chooseStage(int stage);
// Shows another page, with no stage chosen.
void turnTo(int page);

}  // namespace levelChoice
