#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <random>

#include "support/TestGame.h"

namespace fs = std::filesystem;

namespace {

constexpr int kills = 200;

// The nth record that the saving child writes; no two that follow each other are alike.
Progress recordNumber(int number) {
    Progress progress;
    progress.levelnow = number % (levelCount + 1) + 1;
    for (int level = 1; level < progress.levelnow; ++level) {
        progress.rating(level) = (number + level) % Progress::bestRating + 1;
    }
    progress.story_showed = number % 2 == 0;
    progress.upgradeskill1 = number % 3 == 0 ? 250 : 0;
    progress.spawn_dino[static_cast<SpeciesKey>(number % speciesKeyNames.values.size())] = true;
    return progress;
}

std::map<std::string, LocalStore::Value> recordOf(const Progress& progress) {
    LocalStore store;
    progress.writeTo(store);
    return store.data;
}

// Saves records from `first` on as the game does, telling the pipe the number of each before it writes it.
[[noreturn]] void saveForEver(const fs::path& folder, int first, int pipe) {
    Gamevars.savegame = LocalStore::open(folder, Progress::recordName);
    for (int number = first;; ++number) {
        if (write(pipe, &number, sizeof number) != sizeof number) _exit(EXIT_FAILURE);
        static_cast<Progress&>(Gamevars) = recordNumber(number);
        Gamevars.save();
    }
}

// How long to wait at most before a kill, so that kills land before, inside and between saves however busy the disk:
// three times as long as a save takes here and now, and at least three milliseconds.
int longestWaitMicroseconds() {
    constexpr int saves = 5;
    const TemporaryFolder folder;
    LocalStore store = LocalStore::open(folder.path, Progress::recordName);
    const auto start = std::chrono::steady_clock::now();
    for (int number = 1; number <= saves; ++number) {
        store.data = recordOf(recordNumber(number));
        store.flush();
    }
    const auto perSave = (std::chrono::steady_clock::now() - start) / saves;
    return std::max(3000, static_cast<int>(3 * std::chrono::duration_cast<std::chrono::microseconds>(perSave).count()));
}

// The number of the last record that the child began to save.
int lastAnnounced(int pipe, int first) {
    int last = first;
    for (int number = 0; read(pipe, &number, sizeof number) == sizeof number;) last = number;
    return last;
}

TEST(Save, AProcessKilledWhileItSavesLeavesTheOldRecordOrTheNew) {
    const TemporaryFolder folder;
    const fs::path file = folder.path / (std::string(Progress::recordName) + ".json");
    std::mt19937 random(7);
    const int longestWait = longestWaitMicroseconds();
    int saved = 0, interrupted = 0;

    for (int kill = 0; kill < kills; ++kill) {
        std::array<int, 2> pipe{};
        ASSERT_EQ(::pipe(pipe.data()), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipe[0]);
            saveForEver(folder.path, saved + 1, pipe[1]);
        }
        close(pipe[1]);
        // Once it has begun its first save.
        int first = 0;
        ASSERT_EQ(read(pipe[0], &first, sizeof first), sizeof first);
        usleep(std::uniform_int_distribution(0, longestWait)(random));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child ended by itself";
        const int last = lastAnnounced(pipe[0], first);
        close(pipe[0]);

        interrupted += fs::exists(fs::path(file) += ".tmp");
        if (!fs::exists(file)) {
            ASSERT_EQ(last, 1) << "the record is gone after kill " << kill;
            continue;
        }
        const LocalStore store = LocalStore::open(folder.path, Progress::recordName);
        ASSERT_FALSE(store.data.empty()) << "the record did not read after kill " << kill;
        // The record being written, or the one before it.
        const std::array allowed{last, last - 1};
        const auto found = std::ranges::find_if(
            allowed, [&](int number) { return number > 0 && store.data == recordOf(recordNumber(number)); });
        ASSERT_NE(found, allowed.end()) << "after kill " << kill << " the record is neither number " << allowed.front()
                                        << " nor the one before it";
        saved = *found;
    }

    for (const auto& entry : fs::directory_iterator(folder.path)) {
        EXPECT_THAT(entry.path().filename().string(), testing::Not(testing::HasSubstr("unreadable")));
    }
    // The kills fell both between saves and inside them.
    EXPECT_GT(saved, kills / 2);
    EXPECT_GT(interrupted, 0);
    std::cout << saved << " records saved; " << interrupted << " of " << kills << " kills fell inside a save\n";
}

}  // namespace
