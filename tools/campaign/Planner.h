#pragma once

#include <optional>

#include "campaign/Defence.h"

// A building that a slot is to have, and the way there.
struct Project {
    std::size_t slot = 0;
    const BuildingStats* goal = nullptr;
    // What stands there must be sold first.
    bool sells = false;
    // The first thing to buy.
    const BuildingStats* firstStep = nullptr;
    // Of all the steps, less what the sale brings.
    int price = 0;

    // A building is sold only when its whole replacement can be paid.
    int coinsToStart() const;
};

// Chooses what to spend on: of everything that could stand on any slot, what adds the most strength against the
// next few waves for each coin.
class Planner {
public:
    explicit Planner(std::span<Tower_slot* const> slots);

    const Threat& threat(int wave) const { return threats[wave]; }
    // The waves are counted from 0, and `wave` is the first that matters. Nothing if nothing is worth its price.
    std::optional<Project> bestProject(int wave) const;
    // What is left of a project after a step, if anything.
    std::optional<Project> continuationOf(const Project& project) const;

    // Values a building less for each other of its kind on the field, so that the field shows every kind of building.
    bool varied = false;

private:
    Layout currentLayout() const;
    std::optional<Project> projectFor(std::size_t slot, const BuildingStats* standing, const BuildingStats& goal) const;
    // The share by which a defence is stronger than another.
    double gainOf(const Defence& defence, std::span<const double> strengthsNow, int wave) const;

    std::span<Tower_slot* const> slots;
    Survey survey;
    std::vector<Threat> threats;
};
