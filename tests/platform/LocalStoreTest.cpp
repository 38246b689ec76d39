#include <gmock/gmock.h>
#include <sys/resource.h>

#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <iostream>

#include "drive/TemporaryFolder.h"
#include "platform/LocalStore.h"

namespace fs = std::filesystem;

namespace {

// While it lives, every write to a file fails as it does on a full disk, though files can still be made.
class FullDisk {
public:
    FullDisk() : ignoredSignal(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &before);
        rlimit none = before;
        none.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, ignoredSignal);
        // A message written meanwhile failed too, and that leaves the stream refusing every later one.
        std::cerr.clear();
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit before{};
    void (*ignoredSignal)(int);
};

// While it lives, the process can open just one more file. A flush opens the new record's file and then, while
// that is still open, its folder to sync it, which therefore fails.
class OneFreeDescriptor {
public:
    OneFreeDescriptor() {
        getrlimit(RLIMIT_NOFILE, &before);
        int highest = 0;
        for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
            highest = std::max(highest, std::stoi(entry.path().filename().string()));
        }
        // Files are given the lowest free number, so this fills every gap below the highest.
        for (int filler = ::open("/dev/null", O_RDONLY); filler >= 0; filler = ::open("/dev/null", O_RDONLY)) {
            if (filler > highest) {
                ::close(filler);
                break;
            }
            fillers.push_back(filler);
        }
        rlimit one = before;
        one.rlim_cur = highest + 2;
        setrlimit(RLIMIT_NOFILE, &one);
    }
    ~OneFreeDescriptor() {
        setrlimit(RLIMIT_NOFILE, &before);
        for (const int filler : fillers) ::close(filler);
    }
    OneFreeDescriptor(const OneFreeDescriptor&) = delete;
    OneFreeDescriptor& operator=(const OneFreeDescriptor&) = delete;

private:
    rlimit before{};
    std::vector<int> fillers;
};

class LocalStoreTest : public testing::Test {
protected:
    LocalStore open() const { return LocalStore::open(folder.path, "record"); }
    std::vector<std::string> contentsOfAllFiles() const {
        std::vector<std::string> contents;
        for (const auto& entry : fs::directory_iterator(folder.path)) {
            std::getline(std::ifstream(entry.path()), contents.emplace_back(), '\0');
        }
        return contents;
    }

    TemporaryFolder folder;
    const fs::path file = folder.path / "record.json";
};

TEST_F(LocalStoreTest, KeepsNumbersAndFlagsAndWritesOnlyWhatChanged) {
    LocalStore store = open();
    store.data = {{"zero", 0.0}, {"no", false}};
    ASSERT_TRUE(store.flush());
    EXPECT_THAT(contentsOfAllFiles(), testing::ElementsAre("{\n  \"no\": false,\n  \"zero\": 0\n}\n"));

    LocalStore again = open();
    EXPECT_EQ(again.data, store.data);
    EXPECT_FALSE(again.get<double>("no"));
    fs::remove(file);
    EXPECT_TRUE(again.flush());
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(LocalStoreTest, NeverOverwritesAFileThatItCannotRead) {
    for (const char* damaged : {"{\"cut\": 1", "[1, 2]", ""}) {
        std::ofstream(file) << damaged;
        LocalStore store = open();
        EXPECT_TRUE(store.data.empty());
        store.data["fresh"] = true;
        EXPECT_TRUE(store.flush());
    }
    EXPECT_THAT(contentsOfAllFiles(),
                testing::UnorderedElementsAre("{\"cut\": 1", "[1, 2]", "", testing::HasSubstr("fresh")));
}

TEST_F(LocalStoreTest, AFailedFlushIsToldOnceAndTriedAgain) {
    LocalStore store = open();
    store.data["level"] = 3.0;
    const fs::path obstacle = folder.path / "record.json.tmp";
    fs::create_directory(obstacle);

    testing::internal::CaptureStderr();
    EXPECT_FALSE(store.flush());
    EXPECT_FALSE(store.flush());
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::MatchesRegex("Could not save [^\n]*record.json[^\n]*\n"));

    fs::remove(obstacle);
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(open().get<double>("level"), 3);
}

TEST_F(LocalStoreTest, AFlushThatFailsOnAFullDiskKeepsTheOldRecordAndLeavesNothingElse) {
    LocalStore store = open();
    store.data["level"] = 3.0;
    ASSERT_TRUE(store.flush());
    store.data["level"] = 4.0;

    // Its message goes to a file here, where the full disk loses it too.
    testing::internal::CaptureStderr();
    {
        const FullDisk full;
        EXPECT_FALSE(store.flush());
    }
    testing::internal::GetCapturedStderr();
    EXPECT_THAT(contentsOfAllFiles(), testing::ElementsAre("{\n  \"level\": 3\n}\n"));
}

TEST_F(LocalStoreTest, ARecordInPlaceWhoseFolderCannotBeSyncedIsSavedAndToldOnce) {
    LocalStore store = open();
    testing::internal::CaptureStderr();
    for (const double level : {3.0, 4.0}) {
        store.data["level"] = level;
        const OneFreeDescriptor scarce;
        EXPECT_TRUE(store.flush());
    }
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::MatchesRegex("Saved [^\n]*record.json, but could not sync its folder [^\n]*\n"));
    EXPECT_EQ(open().get<double>("level"), 4);

    // Saved means that an unchanged record is not written again.
    fs::remove(file);
    EXPECT_TRUE(store.flush());
    EXPECT_FALSE(fs::exists(file));
}

}  // namespace
