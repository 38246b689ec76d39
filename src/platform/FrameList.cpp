/*
 * Builds lists of picture names once and shares them between copies through a pointer to constant
 * names, so joining two lists makes a new one and leaves both as they were.
 */
#include "platform/FrameList.h"

#include <numeric>

FrameList::FrameList(std::initializer_list<std::string_view> names)
    : names(std::make_shared<Names>(names.begin(), names.end())) {}

FrameList FrameList::numbered(std::string_view stem, int first, int last) {
    // Both ends count: 3 to 5 makes three names. A `last` of `first` - 1 makes an empty list, and
    // it must not be lower.
    std::vector<int> numbers(last - first + 1);
    std::iota(numbers.begin(), numbers.end(), first);
    return picked(stem, numbers);
}

FrameList FrameList::picked(std::string_view stem, const std::vector<int>& numbers) {
    Names all;
    for (const int number : numbers) all.push_back(std::string(stem) + std::to_string(number));
    return of(std::move(all));
}

FrameList FrameList::operator+(const FrameList& rest) const {
    Names all = names ? *names : Names();
    for (int index = 0; index < rest.size(); ++index) all.push_back(rest[index]);
    return of(std::move(all));
}

FrameList FrameList::of(Names all) {
    FrameList list;
    list.names = std::make_shared<Names>(std::move(all));
    return list;
}
