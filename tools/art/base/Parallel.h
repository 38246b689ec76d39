#pragma once

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace art {

// Calls `work(0)` to `work(count - 1)` on all cores, in no fixed order, and passes on an exception that one throws.
void forEachInParallel(int count, const auto& work) {
    std::atomic<int> next = 0;
    const auto workUntilDone = [&] {
        for (int index = next++; index < count; index = next++) work(index);
    };
    const int cores = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    std::vector<std::future<void>> workers(std::min(count, cores));
    for (auto& worker : workers) worker = std::async(std::launch::async, workUntilDone);
    for (auto& worker : workers) worker.get();
}

}  // namespace art
