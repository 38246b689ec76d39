/*
 * Builds one entry of the dinosaurs' grid from a fixed table and looks after its badge. The cell
 * number settles an entry's texts, its place, its pair of pictures and the side on which its box
 * opens. The base class handles presses and selection, and calls back here only while the entry is
 * unlocked, so a locked entry keeps its new flag even when it is selected.
 */
#include "Dino_library/DinoLibraryEntry.h"

#include <algorithm>

#include "Dino_library/Library.h"
#include "Dino_library/LibraryPictures.h"

namespace {

using enum SpeciesKey;

constexpr std::string_view noSkill = "NO SKILL FOR THIS DINO";

// One for each species of the grid, in its order.
// clang-format off
constexpr DinoLibraryEntry::Row table[] = {
    {babyiguanadon, "BABY IGUANADON", "100", "0", "normal", {noSkill}},
    {iguanadon, "IGUANADON", "200", "0", "normal", {noSkill}},
    {babytriceratops, "BABY TRICERATOPS", "500", "2", "normal", {noSkill}},
    {prenocephale, "PRENOCEPHALE", "300", "0", "fast", {noSkill}},
    {babystegosaurus, "BABY STEGOSAURUS", "750", "0", "slow", {noSkill}},
    {babyraptor, "BABY RAPTOR", "800", "2", "normal", {"ABLE TO DASH FOR", "A BRIEF TIME"}},
    {babyplesiosaur, "BABY PLESIOSAUR", "1000", "1", "slow", {"20 HP REGENERATION", "PER SECOND"}},
    {hypsilophodon, "HYPSILOPHODON", "2100", "3", "normal", {noSkill}},
    {babydilophosaurus, "BABY DILOPHOSAURUS", "1200", "3", "normal", {noSkill}},
    {raptor, "RAPTOR", "1500", "3", "fast", {"ABLE TO BLINK", "A FEW DISTANCE AHEAD"}},
    {triceratops, "TRICERATOPS", "2700", "7", "slow", {noSkill}},
    {stegosaurus, "STEGOSAURUS", "1700", "5", "fast", {"ABLE TO HARDEN IT'S SKIN", "FOR A BRIEF TIME", "+10 ARMORS"}},
    {plesiosaur, "PLESIOSAUR", "2000", "1", "normal", {"50 HP REGENERATION", "PER SECOND"}},
    {dilophosaurus, "DILOPHOSAURUS", "1500", "3", "fast", {noSkill}},
    {babyrex, "BABY REX", "40000", "10", "very slow", {"???"}},
    {brachiosaurus, "BRACHIOSAURUS", "3000", "8", "slow", {"LAYS 3 EGGS", "OF BABY BRACHIO"}},
    {monoclonius, "MONOCLONIUS", "5200", "10", "slow", {"ABLE TO CHARGE", "CAN'T BE DAMAGED", "WHILE CHARGING"}},
    {brontosaurus, "BRONTOSAURUS", "4600", "5", "normal", {"HEAL ALL DINOS WITHIN", "RANGE FOR 300 HP"}},
    {gianttriceratops, "GIANT TRICERATOPS", "80000", "10", "very slow", {"???"}},
    {raptorking, "RAPTOR KING", "100000", "10", "very slow", {"???"}},
    {motherrex, "MOTHER REX", "500000", "10", "very slow", {"???"}},
    {littlepterodactyl, "LITTLE PTERODACTYL", "950", "0", "normal", {noSkill}},
    {archaeopteryx, "ARCHAEOPTERYX", "1700", "3", "slow", {noSkill}},
    {giantpterodactyl, "GIANT PTERODACTYL", "2700", "5", "normal", {"ABLE TO PERFORM", "A FLYING DASH"}},
};
// clang-format on
static_assert(std::ranges::equal(table, dinoLibraryOrder, {}, &DinoLibraryEntry::Row::species));

constexpr int columns = 6;
// The four rows of cells stand at y 170, 245, 320 and 395. `usualBoxOffset` divides them at 320,
// so the first two rows open their boxes downwards and the last two upwards.
constexpr Point firstCell{216, 170}, columnStep{67, 0}, rowStep{0, 75};

// Cell 8, for example, is row 1, column 2: it stands at {350, 245} and takes pictures 17 and 18,
// the second for when it is selected.
LibraryEntry::Look lookOf(int cell) {
    const int row = cell / columns, column = cell % columns;
    const Point place = firstCell + columnStep * column + rowStep * row;
    return {.key = speciesKeyNames[table[cell].species],
            .page = library::dinoPage,
            .place = place,
            .pictureStem = "dino library button sprite_",
            .picture = 2 * cell + 1,
            .box = "status library dino box",
            .boxOffset = LibraryEntry::usualBoxOffset(place)};
}

}  // namespace

std::span<const DinoLibraryEntry::Row> DinoLibraryEntry::rows() { return table; }

// `cell` is not checked here, so it must be below the size of `rows()`. The base is built first,
// so the info box exists by the time the texts are written on it.
DinoLibraryEntry::DinoLibraryEntry(SceneNode& node, std::size_t cell)
    : LibraryEntry(node, lookOf(static_cast<int>(cell))),
      species(table[cell].species),
      newtext(addPicture(graphic, Assets.textures_library, "library new", {.at = {0, 20}, .visible = false})) {
    const Row& row = table[cell];
    writeTitle(row.title, -57);
    writeValue(row.hitPoints, {-15, -40});
    writeValue(row.armour, {-15, -20});
    writeValue(row.speed, {-15, 0});
    writeLines(row.lines, {.at = {0, 29}, .scale = 0.35, .tint = 0xFF0000}, 12);
}

void DinoLibraryEntry::updateUnlocked(bool selected) {
    // A reference to the shared flag itself, so clearing it below also reaches the badge on the
    // level select's button.
    bool& isNew = Gamevars.info_dino[species];
    newtext.transform.alpha = pulse.tick() ? 1 : 0.6;
    newtext.transform.visible = isNew;
    // The flag falls in the first frame of the selection, so the game is saved once and not in
    // every frame the box stays open.
    if (selected && isNew) {
        isNew = false;
        Gamevars.save();
    }
}
