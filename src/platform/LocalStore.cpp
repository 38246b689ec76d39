#include "platform/LocalStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// An open file whose every failure throws.
class Descriptor {
public:
    Descriptor(const fs::path& path, int flags) : number(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {
        check(number);
    }
    ~Descriptor() { ::close(number); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    void write(std::string_view bytes) const {
        while (!bytes.empty()) bytes.remove_prefix(check(::write(number, bytes.data(), bytes.size())));
    }
    void sync() const { check(::fsync(number)); }

private:
    static std::size_t check(ssize_t result) {
        if (result < 0) throw std::system_error(errno, std::generic_category());
        return static_cast<std::size_t>(result);
    }

    int number;
};

// Throws if the old record is still in place. Once the new one is, only the folder's sync can fail, and that is
// given back: the record is saved, though a power cut soon after may still undo the rename.
std::error_code replaceDurably(const fs::path& file, std::string_view bytes) {
    fs::create_directories(file.parent_path());
    const fs::path temporary = fs::path(file) += ".tmp";
    const Descriptor out(temporary, O_WRONLY | O_CREAT | O_TRUNC);
    try {
        out.write(bytes);
        out.sync();
        fs::rename(temporary, file);
    } catch (const std::system_error&) {
        // What a failed write left of the new record is of no use, least of all on a disk that is full.
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw;
    }
    // The rename is only safe from a power cut once the folder is on the disk too. Some folders cannot be opened
    // for reading, and some file systems refuse to sync one.
    try {
        Descriptor(file.parent_path(), O_RDONLY | O_DIRECTORY).sync();
    } catch (const std::system_error& error) {
        return error.code();
    }
    return {};
}

nlohmann::json toJson(const LocalStore::Value& value) {
    if (const bool* flag = std::get_if<bool>(&value)) return *flag;
    const double number = std::get<double>(value);
    const bool whole = number == std::trunc(number) && std::abs(number) < 0x1p53;
    return whole ? nlohmann::json(static_cast<std::int64_t>(number)) : nlohmann::json(number);
}

}  // namespace

LocalStore LocalStore::open(const fs::path& folder, const std::string& name) {
    LocalStore store;
    store.file = folder / (name + ".json");
    std::error_code ignored;
    store.unreadableFileInPlace = fs::exists(store.file, ignored) && !store.read();
    try {
        store.setUnreadableFileAside();
    } catch (const std::system_error&) {
        // The first flush tries again, and tells the player if it cannot either.
    }
    return store;
}

bool LocalStore::flush() {
    if (data == onDisk) return true;
    auto record = nlohmann::json::object();
    for (const auto& [key, value] : data) record[key] = toJson(value);
    std::error_code unsynced;
    try {
        setUnreadableFileAside();
        unsynced = replaceDurably(file, record.dump(2) + "\n");
    } catch (const std::system_error& error) {
        if (!failureTold) std::cerr << "Could not save " << file.string() << ": " << error.code().message() << '\n';
        failureTold = true;
        return false;
    }
    if (unsynced && !unsyncedTold) {
        std::cerr << "Saved " << file.string() << ", but could not sync its folder (" << unsynced.message()
                  << "), so a power cut may still lose the latest save\n";
        unsyncedTold = true;
    }
    onDisk = data;
    return true;
}

bool LocalStore::read() {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    const auto record = nlohmann::json::parse(text.str(), nullptr, false);
    if (!record.is_object()) return false;
    for (const auto& [key, value] : record.items()) {
        if (value.is_boolean()) data[key] = value.get<bool>();
        if (value.is_number()) data[key] = value.get<double>();
    }
    onDisk = data;
    return true;
}

void LocalStore::setUnreadableFileAside() {
    for (int number = 1; unreadableFileInPlace; ++number) {
        const fs::path aside = fs::path(file) += ".unreadable-" + std::to_string(number);
        if (fs::exists(aside)) continue;
        fs::rename(file, aside);
        unreadableFileInPlace = false;
    }
}
