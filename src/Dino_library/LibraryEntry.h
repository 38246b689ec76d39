#pragma once

#include <span>

#include "core/Pictures.h"
#include "net/EntityComponent.h"

// A dinosaur or a building in the library: a picture that is locked until the player has come across it, and after
// that opens an info box when it is pressed.
class LibraryEntry : public EntityComponent {
public:
    struct Look {
        std::string_view key;
        int page;
        Point place;
        // The stem and the number of its picture. The next number is the same picture, selected.
        std::string_view pictureStem;
        int picture;
        const char* box;
        Point boxOffset;
    };

    void update() final;

    // Below an entry of the board's upper half, and above any other.
    static constexpr Point usualBoxOffset(Point place) { return {0, place.y < 320 ? 143.0 : -143.0}; }

protected:
    LibraryEntry(SceneNode& node, const Look& look);

    virtual bool isUnlocked() const = 0;
    // Runs in every frame in which the entry shows unlocked.
    virtual void updateUnlocked(bool /*selected*/) {}

    // These write on the info box, at places in the box's own frame.
    void writeTitle(std::string_view title, double top);
    void writeValue(std::string_view value, Point at);
    // `style` is that of the first line.
    void writeLines(std::span<const std::string_view> lines, LabelStyle style, double spacing);

private:
    void on_down();

    std::string_view key;
    int page;
    AnimatedSprite& img;
    AnimatedSprite& lock;
    AnimatedSprite& info;
};
