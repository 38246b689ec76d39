#pragma once

// What the floors below the in-level interface may ask of it.
class LevelOverlays {
public:
    virtual void showTutorial(int step) = 0;
    virtual void showLoseWindow() = 0;
    // The last wave is out: the level is won once the field has been clear for a while.
    virtual void watchForWin() = 0;
    // Only shows the gain at the coin counter; the caller has paid it.
    virtual void showCoinGain(int amount) = 0;

protected:
    ~LevelOverlays() = default;
};
