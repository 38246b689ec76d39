/*
 * Reads this process's memory figures from Linux's /proc, and resets the recorded peak there.
 */
#include "bench/Resident.h"

#include <fstream>
#include <string>

namespace {

// Of /proc/self/status, in bytes.
long statusField(std::string_view name) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The colon test rejects longer names that begin alike. A value of "1234 kB" gives 1234 *
        // 1024 = 1263616, as stol stops at the unit.
        if (line.starts_with(name) && line[name.size()] == ':') return std::stol(line.substr(name.size() + 1)) * 1024;
    }
    return 0;
}

}  // namespace

long residentNow() { return statusField("VmRSS"); }

long residentPeak() { return statusField("VmHWM"); }

void forgetResidentPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }
