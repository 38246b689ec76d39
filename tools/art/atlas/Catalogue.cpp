/*
 * Registers named drawing functions and runs the wanted ones in parallel. Names lead through a map
 * to an index in the entries, which are only ever appended, so an index stays valid and an alias
 * of an alias reaches the same entry.
 */
#include "atlas/Catalogue.h"

#include <regex>
#include <stdexcept>

#include "base/Parallel.h"

namespace art {

void Catalogue::add(const std::string& name, Draw draw, Trim trim) {
    // Claiming first means that a taken name throws before an entry is added. The size is the
    // index that the new entry will get.
    claim(name, entries.size());
    entries.push_back({{name}, std::move(draw), trim});
}

void Catalogue::addNumbered(const std::string& prefix, int first, int last, const std::function<Picture(int)>& draw,
                            Trim trim) {
    for (int number = first; number <= last; ++number) {
        add(prefix + std::to_string(number), std::bind_front(draw, number), trim);
    }
}

void Catalogue::alias(const std::string& name, const std::string& original) {
    const auto found = entryByName.find(original);
    if (found == entryByName.end()) throw std::runtime_error("there is no picture \"" + original + "\" to share");
    claim(name, found->second);
    entries[found->second].names.push_back(name);
}

void Catalogue::claim(const std::string& name, std::size_t entry) {
    if (!entryByName.emplace(name, entry).second) throw std::runtime_error("two pictures are named \"" + name + "\"");
}

std::vector<NamedPicture> Catalogue::draw(const std::string& pattern) const {
    const std::regex expression(pattern);
    const auto matches = [&](const std::string& name) { return std::regex_search(name, expression); };
    std::vector<const Entry*> wanted;
    for (const Entry& entry : entries) {
        if (std::ranges::any_of(entry.names, matches)) wanted.push_back(&entry);
    }

    // Sized beforehand, so that each thread writes only its own slot and the order of adding
    // survives whichever drawing finishes first.
    std::vector<NamedPicture> pictures(wanted.size());
    forEachInParallel(static_cast<int>(wanted.size()), [&](int index) {
        const Entry& entry = *wanted[index];
        try {
            pictures[index] = {entry.names, entry.draw(), entry.trim};
        } catch (const std::exception& error) {
            // The name is added here because the exception reaches the caller without its index.
            throw std::runtime_error("drawing \"" + entry.names.front() + "\": " + error.what());
        }
    });
    return pictures;
}

}  // namespace art
