#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The picture names of an animation, in order; the empty name shows nothing. Copies are cheap and share the names.
class FrameList {
public:
    FrameList() = default;
    FrameList(std::initializer_list<std::string_view> names);
    // Implicit, since one name is the commonest list.
    FrameList(const char* name) : FrameList({std::string_view(name)}) {}
    FrameList(const std::string& name) : FrameList({std::string_view(name)}) {}
    FrameList(std::string_view name) : FrameList({name}) {}

    // The stem followed by each number from `first` to `last`.
    static FrameList numbered(std::string_view stem, int first, int last);
    // The stem followed by each of the numbers.
    static FrameList picked(std::string_view stem, const std::vector<int>& numbers);
    FrameList operator+(const FrameList& rest) const;

    int size() const { return names ? static_cast<int>(names->size()) : 0; }
    const std::string& operator[](int index) const { return (*names)[index]; }
    bool operator==(const FrameList& other) const {
        return names == other.names || (names && other.names && *names == *other.names);
    }

private:
    using Names = std::vector<std::string>;
    static FrameList of(Names all);

    std::shared_ptr<const Names> names;
};
