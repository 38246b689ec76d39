#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>

// A named record of numbers and flags that outlives the run, kept as one flat JSON object.
class LocalStore {
public:
    using Value = std::variant<double, bool>;

    // Reads the record. A file that is not one is moved aside under another name, and the record starts empty.
    static LocalStore open(const std::filesystem::path& folder, const std::string& name);

    std::map<std::string, Value> data;

    // Nothing if the key is missing or holds the other type.
    template <class Type>
    std::optional<Type> get(const std::string& key) const {
        const auto found = data.find(key);
        if (found == data.end() || !std::holds_alternative<Type>(found->second)) return {};
        return std::get<Type>(found->second);
    }

    // Writes the record if it has changed, so that a kill or a power cut leaves either the old one or the new one.
    // False if the old record is still in place: the first such failure of a run is told on standard error, and the
    // next flush tries again. A record that is in place but whose folder could not be synced counts as saved, and
    // that too is told once.
    bool flush();

private:
    bool read();
    void setUnreadableFileAside();

    std::filesystem::path file;
    std::map<std::string, Value> onDisk;
    bool unreadableFileInPlace = false;
    bool failureTold = false;
    bool unsyncedTold = false;
};
