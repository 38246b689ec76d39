// The benchmarks: a table of scenes, each timed by Google Benchmark, and the goals that their figures are held to.
//
//     SDL_VIDEODRIVER=offscreen build/bench [--benchmark_filter=REGEX] [any other option of Google Benchmark]
//
// Drawing needs OpenGL. The scenes that draw always use SDL's offscreen driver, and the screen tour whichever driver
// SDL picks, so without a display it needs the setting above. After the scenes comes a table of the goals that were
// measured, and the run fails if one is missed. The tour plays in real time and takes some four minutes, so
// `--benchmark_filter=-tour` leaves it out. The figures depend on the machine and on what else it is doing, which is
// why `./test` does not run this.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>

#include "bench/BareQuads.h"
#include "bench/CrowdedLevel.h"
#include "bench/Resident.h"
#include "bench/ScreenTour.h"
#include "platform/sdl/OffscreenCanvas.h"

namespace {

constexpr int lateLevel = levelCount;
// Enough frames for the crowd to spread along the roads and for the towers to be firing at it.
constexpr int warmUpFrames = 600;
constexpr int tourChanges = 100;
constexpr double megabyte = 1 << 20;

double megabytes(long bytes) { return static_cast<double>(bytes) / megabyte; }

void runFrames(benchmark::State& state, int dinosaurs) {
    HeadlessGame game;
    CrowdedLevel level(game, lateLevel);
    level.keep(dinosaurs);
    level.frames(warmUpFrames);
    for (auto _ : state) level.frames();
    state.counters["frames/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // The game's own memory, with no pictures decoded.
    state.counters["resident_MB"] = megabytes(residentNow());
}

// Draws the same crowded frame over and over, by turns through the game's scene and renderer and straight from its
// quads, and waits each time for the GPU to finish. Taking turns makes both suffer alike from whatever else the
// machine is doing.
void drawFrames(benchmark::State& state, int dinosaurs) {
    HeadlessGame game;
    CrowdedLevel level(game, lateLevel);
    level.keep(dinosaurs);
    level.frames(warmUpFrames);
    OffscreenCanvas canvas(game.backend);
    SdlRenderer& renderer = canvas.renderer;
    const Rect& view = game.backend.lastView;

    // Uploads the level's images, and checks that the bare loop makes exactly the game's picture.
    canvas.draw();
    const SdlSurface picture = renderer.readPixels();
    const BareQuads bare(renderer, game.backend.lastQuads);
    bare.draw(view);
    const SdlSurface barePicture = renderer.readPixels();
    if (std::memcmp(picture->pixels, barePicture->pixels, std::size_t(picture->pitch) * picture->h) != 0) {
        return state.SkipWithError("the bare loop draws another picture than the game");
    }

    using Clock = std::chrono::steady_clock;
    Clock::duration gameTime{}, bareTime{};
    const auto timed = [&](Clock::duration& total, const auto& draw) {
        const auto start = Clock::now();
        draw();
        renderer.present();
        finishDrawing(renderer.handle());
        total += Clock::now() - start;
    };
    for (auto _ : state) {
        timed(gameTime, [&] {
            game.backend.surface.onDraw.dispatch();
            renderer.draw(game.backend.lastQuads, view);
        });
        timed(bareTime, [&] { bare.draw(view); });
    }
    const auto microseconds = [&](Clock::duration total) {
        return std::chrono::duration<double, std::micro>(total).count() / static_cast<double>(state.iterations());
    };
    state.counters["game_us"] = microseconds(gameTime);
    state.counters["bare_us"] = microseconds(bareTime);
    state.counters["quads"] = static_cast<double>(game.backend.lastQuads.size());
    state.SetLabel(openGlRenderer());
}

long highest(std::span<const long> values) { return values.empty() ? 0 : *std::ranges::max_element(values); }

// Both halves of the tour pass the same screens, so the second should need no more memory than the first.
void tourScreens(benchmark::State& state, int changes) {
    ScreenTour tour;
    for (auto _ : state) tour = ScreenTour::take(changes);

    const auto slowest = std::ranges::max_element(tour.levelBuilds, {}, &ScreenTour::Build::seconds);
    const std::span resident = std::span(tour.residentAfterChange).subspan(1);
    const std::size_t half = resident.size() / 2;
    std::vector<double> builds(tour.levelBuilds.size());
    std::ranges::transform(tour.levelBuilds, builds.begin(), &ScreenTour::Build::seconds);
    const auto middle = builds.begin() + std::ssize(builds) / 2;
    std::ranges::nth_element(builds, middle);
    state.counters["build_s"] = slowest->seconds;
    state.counters["median_build_s"] = *middle;
    state.counters["peak_MB"] = megabytes(tour.peakResident);
    state.counters["first_half_MB"] = megabytes(highest(resident.first(half)));
    state.counters["second_half_MB"] = megabytes(highest(resident.subspan(half)));
    state.SetLabel("slowest level " + std::to_string(slowest->level) + ", " + tour.openGlRenderer + ", audio " +
                   tour.audioDriver);
}

struct SceneRow {
    const char* name;
    void (*run)(benchmark::State&, int);
    // Dinosaurs on the field, or screen changes.
    int count;
};

// Level 25's largest wave has 28 dinosaurs; the crowd is about two of them on the field at once.
constexpr int crowd = 50;

// The tour comes first, so that the memory it measures is the game's alone: the scenes before it would leave what
// their windows and crowds took from the system in the process.
constexpr SceneRow scenes[] = {
    {"tour/screen_changes", tourScreens, tourChanges},
    {"frames/no_dinosaurs", runFrames, 0},
    {"frames/crowd", runFrames, crowd},
    {"frames/ten_crowds", runFrames, 10 * crowd},
    {"draw/game_then_bare_quads", drawFrames, crowd},
};

using Runs = std::map<std::string, benchmark::BenchmarkReporter::Run>;

// In the scene's own unit.
double timePerIteration(const Runs& runs, const std::string& name) { return runs.at(name).GetAdjustedRealTime(); }

double counter(const Runs& runs, const std::string& name, const std::string& key) {
    return runs.at(name).counters.at(key).value;
}

struct Goal {
    const char* says;
    std::vector<std::string> scenes;
    double (*measure)(const Runs&);
    // The figure may be no higher, or with `atLeast` no lower.
    double limit;
    bool atLeast = false;
};

const Goal goals[] = {
    {"frames a second, crowded late level, no drawing",
     {"frames/crowd"},
     [](const Runs& runs) { return counter(runs, "frames/crowd", "frames/s"); },
     300.0 * framesPerSecond,
     true},
    {"cost of ten crowds over one",
     {"frames/crowd", "frames/ten_crowds"},
     [](const Runs& runs) {
         return timePerIteration(runs, "frames/ten_crowds") / timePerIteration(runs, "frames/crowd");
     },
     12},
    {"cost of the game's drawing over the bare loop's",
     {"draw/game_then_bare_quads"},
     [](const Runs& runs) {
         return counter(runs, "draw/game_then_bare_quads", "game_us") /
                counter(runs, "draw/game_then_bare_quads", "bare_us");
     },
     1.2},
    {"seconds from the curtain shutting to the slowest level built",
     {"tour/screen_changes"},
     [](const Runs& runs) { return counter(runs, "tour/screen_changes", "build_s"); },
     0.5},
    {"peak resident megabytes",
     {"tour/screen_changes"},
     [](const Runs& runs) { return counter(runs, "tour/screen_changes", "peak_MB"); },
     300},
    {"megabytes grown from the tour's first half to its second",
     {"tour/screen_changes"},
     [](const Runs& runs) {
         return counter(runs, "tour/screen_changes", "second_half_MB") -
                counter(runs, "tour/screen_changes", "first_half_MB");
     },
     1},
};

// Shows the scenes as usual, and keeps their figures for the goals.
class KeepingReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& reports) override {
        for (const Run& run : reports) {
            // With repetitions, the median stands for them all.
            const bool kept = run.run_type == Run::RT_Iteration || run.aggregate_name == "median";
            if (kept && !run.error_occurred) runs[run.run_name.function_name] = run;
        }
        ConsoleReporter::ReportRuns(reports);
    }

    Runs runs;
};

// Prints a line for each goal, and tells whether all that were measured are met.
bool meetsGoals(const Runs& runs) {
    bool allMet = true;
    std::printf("\n%-62s %12s %10s\n", "goal", "measured", "limit");
    for (const Goal& goal : goals) {
        const char* relation = goal.atLeast ? ">=" : "<=";
        if (!std::ranges::all_of(goal.scenes, [&](const std::string& scene) { return runs.contains(scene); })) {
            std::printf("%-62s %12s %s %7g\n", goal.says, "-", relation, goal.limit);
            continue;
        }
        const double figure = goal.measure(runs);
        const bool met = goal.atLeast ? figure >= goal.limit : figure <= goal.limit;
        allMet = allMet && met;
        std::printf("%-62s %12.3f %s %7g  %s\n", goal.says, figure, relation, goal.limit, met ? "met" : "MISSED");
    }
    return allMet;
}

}  // namespace

int main(int count, char** arguments) {
    benchmark::Initialize(&count, arguments);
    if (benchmark::ReportUnrecognizedArguments(count, arguments)) return EXIT_FAILURE;
    for (const SceneRow& scene : scenes) {
        benchmark::internal::Benchmark* registered = benchmark::RegisterBenchmark(scene.name, scene.run, scene.count);
        registered->UseRealTime()->Unit(benchmark::kMicrosecond);
        if (scene.run == tourScreens) registered->Iterations(1)->Unit(benchmark::kSecond);
    }
    KeepingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return meetsGoals(reporter.runs) ? EXIT_SUCCESS : EXIT_FAILURE;
}
