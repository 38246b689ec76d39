#pragma once

#include <optional>
#include <vector>

#include "screens/landscape/Sky.h"

// Mountains, hills and water for the illustrations.
namespace art {

// Where a mountain stands: its summit, and how far its foot spreads and drops from there.
struct Mount {
    Vec2 summit;
    double halfWidth, height;
};

void paintPeak(Canvas& canvas, Mount mount, Tones rock, const std::optional<Tones>& snow = std::nullopt);
void paintVolcano(Canvas& canvas, Mount mount, Tones rock);
// A flat-topped tower of layered rock.
void paintMesa(Canvas& canvas, Mount mount, Tones rock);

// The land below a skyline that passes through these heights, evenly spaced from the screen's left to its right.
class Hill {
public:
    explicit Hill(const std::vector<double>& heights);

    double heightAt(double x) const;
    // Brightest at the crest, and dappled with patches that grow towards the viewer.
    void paint(Canvas& canvas, Tones ground) const;
    // Paints the hill as the roof of a wood whose crowns have this radius.
    void paintAsWood(Canvas& canvas, double crownRadius, Tones leaves) const;

private:
    std::vector<Vec2> skyline;
};

// A road or a river that widens from nothing in the distance to `nearWidth`.
void paintRibbon(Canvas& canvas, const std::vector<Vec2>& course, double nearWidth, Tones surface, Colour bank);
void paintTrail(Canvas& canvas, const std::vector<Vec2>& course, double nearWidth);
void paintLake(Canvas& canvas, Box area, Tones water, Colour bank);

}  // namespace art
