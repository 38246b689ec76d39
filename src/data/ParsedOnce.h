#pragma once

#include <map>
#include <mutex>

#include "platform/EmbeddedAsset.h"

// What `Data::parse` makes of a built-in file, kept for the rest of the run. The map painter asks from many threads.
template <class Data>
const Data& parsedOnce(const EmbeddedAsset& file) {
    static std::mutex mutex;
    static std::map<std::string_view, Data> parsed;

    const std::scoped_lock lock(mutex);
    if (!parsed.contains(file.name)) parsed.emplace(file.name, Data::parse(file));
    return parsed.at(file.name);
}
