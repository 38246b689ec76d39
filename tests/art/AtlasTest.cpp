/*
 * Packs small solid pictures into an Atlas and checks the regions and the frame list against sizes
 * worked out by hand: trimming, margins, the sharing of equal pictures, scaling and refusals.
 */
#include "atlas/Atlas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <pugixml.hpp>

#include "base/Random.h"

namespace art {
namespace {

constexpr std::uint32_t opaqueBlack = 0xFF000000;

Picture solid(int width, int height, std::uint32_t pixel = opaqueBlack) {
    Picture picture = blankPicture(width, height);
    std::ranges::fill(picture.pixels, pixel);
    return picture;
}

TEST(Atlas, KeepsATrimmedPictureInPlaceAboutItsOrigin) {
    for (const Vec2 origin : {Vec2{50, 40}, Vec2{12.5, 70.5}, Vec2{-30, 200}}) {
        // The 40 by 30 block lies 10 right and 20 down in the 100 by 80 picture, which puts its
        // centre at (30, 35).
        Picture picture = cropped(solid(40, 30), {-10, -20, 100, 80});
        picture.origin = origin;
        pugi::xml_document list;
        list.load_string(Atlas::pack({{{"block"}, picture}}, 2).frameList().c_str());
        const auto value = [&](const char* key) { return list.first_child().first_child().attribute(key).as_double(); };

        // One pixel of margin on each side makes 40 into 42 and 30 into 32.
        EXPECT_EQ(value("width"), 42);
        EXPECT_EQ(value("height"), 32);
        // The game's pivot is the way from the centre of the block, here (30, 35), to the sprite's position.
        EXPECT_EQ((value("frameWidth") - value("width")) / 2 + value("frameX"), origin.x - 30);
        EXPECT_EQ((value("frameHeight") - value("height")) / 2 + value("frameY"), origin.y - 35);
    }
}

TEST(Atlas, NoPictureBleedsIntoAnother) {
    Random random(1);
    std::vector<NamedPicture> pictures;
    for (std::uint32_t i = 0; i < 300; ++i) {
        pictures.push_back({{std::to_string(i)}, solid(1 + random.below(90), 1 + random.below(90), opaqueBlack + i)});
    }
    const Atlas atlas = Atlas::pack(pictures, 2);
    for (std::uint32_t i = 0; i < pictures.size(); ++i) {
        const PixelRect area = atlas.regions[i].area;
        // Reads one pixel beyond the area on each side. That rim must repeat the picture's own
        // colour, so that smoothing at its edge does not pick up a neighbour's.
        const Picture sampled = cropped(atlas.image, {area.x - 1, area.y - 1, area.width + 2, area.height + 2});
        const Picture& drawn = pictures[i].picture;
        ASSERT_EQ(sampled.pixels, solid(drawn.width + 2, drawn.height + 2, opaqueBlack + i).pixels) << i;
    }
}

TEST(Atlas, PacksEqualPicturesOnceAndEachAtTheAtlasDensity) {
    Catalogue catalogue;
    catalogue.add("first", [] { return solid(40, 20); });
    catalogue.alias("alias", "first");
    catalogue.add("moved", [] { return solid(40, 20).shifted({8, 0}); });
    catalogue.add(
        "roomy",
        [] {
            return cropped(solid(4, 4), {-20, -20, 80, 80});
        },
        Trim::none);
    const auto regions = Atlas::pack(catalogue.draw(), 1.5).regions;

    EXPECT_EQ(regions[0].frame, (PixelRect{0, 0, 30, 15}));
    EXPECT_EQ(regions[1].area, regions[0].area);
    EXPECT_EQ(regions[2].area, regions[0].area);
    // The shift of 8 is 12 pixels at density 1.5. The frame widens by twice that, 24, on the left,
    // which leaves the block 12 to the right of the frame's middle.
    EXPECT_EQ(regions[2].frame, (PixelRect{-24, 0, 54, 15}));
    // Untrimmed, the empty border counts too: 80 * 0.75 = 60.
    EXPECT_EQ(regions[3].area.width, 60);
}

TEST(Atlas, RefusesATakenNameAndPicturesThatDoNotFit) {
    Catalogue catalogue;
    catalogue.add("taken", [] { return solid(1, 1); });
    EXPECT_THROW(catalogue.add("taken", [] { return solid(2, 2); }), std::runtime_error);
    EXPECT_THROW(Atlas::pack({{{"wide"}, solid(Atlas::largestSide + 1, 1)}}, 2), std::runtime_error);
    // The widths of the last two differ so that they are not packed once as equal pictures.
    EXPECT_THROW(Atlas::pack({{{"a"}, solid(2100, 2100)}, {{"b"}, solid(2101, 2100)}}, 2), std::runtime_error);
}

}  // namespace
}  // namespace art
