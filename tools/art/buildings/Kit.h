#pragma once

#include "model/Model.h"

// What the buildings are put together from. A building stands on the origin with its front towards +z, and the angles
// round it are those of `around`.
namespace art::kit {

inline constexpr double front = -90;

inline constexpr Colour timber = 0xCB8A45, darkTimber = 0x94582B, planks = 0xEDBB72, hollow = 0x38201A;
inline constexpr Colour leafGreen = 0x56C23F, emberRed = 0xE8402E, skyBlue = 0x3F8FE8, gold = 0xFFC531;
inline constexpr Colour granite = 0xC4BFB8, basalt = 0x7C6A72, clay = 0xDD7645, lava = 0xFF8A1E;

// A round wall that may narrow or widen as it rises.
struct Drum {
    double foot, top, footRadius, topRadius;

    double radiusAt(double height) const { return std::lerp(footRadius, topRadius, (height - foot) / (top - foot)); }
};

// A frame on the outside of a round wall: x runs along the wall, y up and z outwards.
Transform onWall(double radius, double angle, double height);
// Puts copies of the model evenly round a circle, each in the frame of `onWall`, the first at the front.
void ringOf(Model& model, const Model& piece, int count, double radius, double height, double turn = 0);

Material weathered(Colour stone);
Material molten();

void boulders(Model& model, double radius, double size, Colour colour, std::uint64_t seed = 1);
void masonry(Model& model, Drum wall, int courses, Colour colour);
void palisade(Model& model, Drum wall, Colour colour);
// A cut log that shows its pale ends.
void log(Model& model, Vec3 from, Vec3 to, double radius, Colour colour = timber);
void rope(Model& model, Vec3 centre, double radius, Vec3 axis = {0, 1, 0});
// A round floor of planks whose top is at `height`.
void deck(Model& model, double height, double radius, Colour rim = darkTimber);
void slab(Model& model, double height, double radius, double thickness, Colour colour);
// Pointed leaves or flaps that hang all round an edge; `flare` is how many degrees they stand out.
void skirt(Model& model, double height, double radius, double drop, Colour colour, double flare = 25);
// Big leaves that spread over the ground from the middle.
void rosette(Model& model, double height, double reach, Colour colour, int count = 9);

// These are built in the x-y plane of `where`.
void doorway(Model& model, const Transform& where, const Material& inside, Colour frame);
void pennant(Model& model, const Transform& where, double height, Colour colour);
void banner(Model& model, const Transform& where, Colour colour);
void shield(Model& model, const Transform& where, Colour colour);
// Curves up and out towards +x.
void tusk(Model& model, const Transform& where, double size);
// A horned skull, about 10 wide, looking along +z.
void skull(Model& model, const Transform& where, const Material& eyes = hollow);
void toadstool(Model& model, const Transform& where, Colour cap);
// A thorny root that rears up along y and curls towards +x.
void tendril(Model& model, const Transform& where, double rear);
void brazier(Model& model, const Transform& where, double flicker);
// A four-pointed glint.
void sparkle(Model& model, Vec3 centre, double size, Colour colour = 0xFFFFFF);
// A six-sided crystal that grows along y.
void crystal(Model& model, const Transform& where, double height, double radius, const Material& material);

}  // namespace art::kit
