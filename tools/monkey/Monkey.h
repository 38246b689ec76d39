#pragma once

#include <optional>
#include <random>

#include "drive/HeadlessGame.h"
#include "monkey/Watch.h"

// Plays the game at random, through its pointer, its back key and its deactivation, and watches it after every frame.
// When the game quits it starts again on the same save. Throws the first fault that the watch finds.
class Monkey {
public:
    explicit Monkey(std::uint64_t seed);
    ~Monkey();

    // Runs that many frames more.
    void play(std::int64_t frames);

    // A digest of each frame played, if asked for.
    bool keepDigests = false;
    std::vector<std::uint64_t> digests;

    Watch watch;
    int restarts = 0;

private:
    void start();
    void injectProgress(int levelnow);
    void step(int count = 1);

    void act();
    void tap(Point point, int framesHeld);
    void drag(Point from, Point to, int frames);
    void fidget();
    void chooseLevel();
    std::optional<int> unplayedLevel() const;
    void build();

    Point control();
    Point anywhere();
    int between(int lowest, int highest) { return std::uniform_int_distribution(lowest, highest)(random); }
    bool chance(double probability) { return std::bernoulli_distribution(probability)(random); }

    std::uint64_t seed;
    std::mt19937_64 random;
    // The level where this run's round begins: the levels that it looks for first are this one and those after it.
    int firstOfRound;
    TemporaryFolder saves;
    std::optional<HeadlessGame> game;
    std::int64_t played = 0, goal = 0;
    // The level that was last given extra coins.
    const void* enriched = nullptr;
    // In this level the monkey mostly builds and waits, so that it is sometimes won.
    bool calm = false;
};
