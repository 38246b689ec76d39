#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/Picture.h"

namespace art {

// Whether the packer cuts away a picture's transparent margin. The game takes presses on what is left, so keep the
// margin where a finger needs the room or where the size means something. An opaque picture always stays as it is.
enum class Trim { margin, none };

struct NamedPicture {
    std::vector<std::string> names;
    Picture picture;
    Trim trim = Trim::margin;
};

// The pictures of one atlas. Nothing is drawn until it is asked for, and then on several threads at once: a drawing
// function captures by value and changes nothing that it shares with another.
class Catalogue {
public:
    using Draw = std::function<Picture()>;

    // Image pixels to a design pixel. A picture drawn at another density is resampled to this one.
    double density = standardDensity;

    // Throws if the name is taken.
    void add(const std::string& name, Draw draw, Trim trim = Trim::margin);
    // Adds `prefix` followed by each number from `first` to `last`; `draw` is given that number.
    void addNumbered(const std::string& prefix, int first, int last, const std::function<Picture(int)>& draw,
                     Trim trim = Trim::margin);
    // Gives a further name to a picture that has been added.
    void alias(const std::string& name, const std::string& original);

    // Draws, in the order of their adding, the pictures with a name in which the regular expression finds a match.
    std::vector<NamedPicture> draw(const std::string& pattern = "") const;

private:
    struct Entry {
        std::vector<std::string> names;
        Draw draw;
        Trim trim;
    };

    void claim(const std::string& name, std::size_t entry);

    std::vector<Entry> entries;
    std::map<std::string, std::size_t> entryByName;
};

}  // namespace art
