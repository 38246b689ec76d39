/*
 * Rates each offer on each slot by putting it into a copy of the current layout and comparing the
 * strength of the two defences, wave by wave. The survey and the threats are made once for the
 * level, while the layout is read from the slots at each call. `projectFor` finds the steps and
 * the price both for a new project and for the rest of a started one, so progress is read off the
 * field and not stored.
 */
#include "campaign/Planner.h"

#include "towers/Building.h"
#include "upgrade_tower/Offer.h"

namespace {

// How much the wave in hand and those after it count.
constexpr std::array waveWeights{0.4, 0.35, 0.25};
// Coins that are still to be earned count this much dearer, since the dinosaurs do not wait.
constexpr double impatience = 0.5;
// Less than this is within the error of the estimate, and selling must be clearly better.
constexpr double leastGain = 0.005, leastGainToSell = 0.04;

// Upgrades are numbered as a binary tree: modes 2 and 3 come from 1, 4 and 5 from 2, 6 and 7 from
// 3. Mode 1 has no parent.
const BuildingStats* parentOf(const BuildingStats& node) {
    return node.towerMode > 1 ? &statsOf(node.kind, node.towerMode / 2) : nullptr;
}

// Leaves out the slot itself, so that upgrading a building does not count against its own kind.
int sameKindElsewhere(const Layout& layout, std::size_t slot, BuildingKind kind) {
    int count = 0;
    for (std::size_t other = 0; other < layout.size(); ++other) {
        if (other != slot && layout[other] && layout[other]->kind == kind) ++count;
    }
    return count;
}

}  // namespace

int Project::coinsToStart() const { return sells ? price : Offer::of(firstStep->key).price; }

// The slots are only viewed, so their array must outlive the planner. `Gamevars` must already hold
// the level and its paths.
Planner::Planner(std::span<Tower_slot* const> slots) : slots(slots), survey(*Gamevars.loadpath, slots) {
    for (const Wave& wave : WaveTable::of(Gamevars.gamelevel).waves) threats.emplace_back(wave);
}

std::optional<Project> Planner::bestProject(int wave) const {
    const Layout layout = currentLayout();
    const Defence standing(survey, layout);
    std::vector<double> strengthsNow;
    for (const Threat& threat : threats) strengthsNow.push_back(standing.strengthAgainst(threat));

    std::optional<Project> best;
    double bestValue = 0;
    for (std::size_t slot = 0; slot < layout.size(); ++slot) {
        // A fresh copy for each slot, so that a change tried on one slot does not linger while the
        // next is tried.
        Layout changed = layout;
        for (const Offer& offer : Offer::all()) {
            const std::optional<Project> project = projectFor(slot, layout[slot], statsOf(offer.key));
            if (!project) continue;
            changed[slot] = project->goal;
            const double gain = gainOf(Defence(survey, changed), strengthsNow, wave);
            // With 120 coins, a price of 200 lacks 80 and counts as 200 + 0.5 * 80 = 240. A gain
            // of 0.12 is then worth 0.0005 a coin.
            double value = gain / (project->price + impatience * std::max(project->price - Gamevars.gamemoney, 0));
            if (varied) value /= 1.0 + sameKindElsewhere(layout, slot, project->goal->kind);
            // The thresholds apply to the whole gain, not to the gain per coin. On equal value the
            // earlier find stays.
            if (gain < (project->sells ? leastGainToSell : leastGain) || value <= bestValue) continue;
            best = project;
            bestValue = value;
        }
    }
    return best;
}

std::optional<Project> Planner::continuationOf(const Project& project) const {
    return projectFor(project.slot, currentLayout()[project.slot], *project.goal);
}

Layout Planner::currentLayout() const {
    Layout layout;
    for (const Tower_slot* slot : slots) layout.push_back(slot->building ? &slot->building->stats() : nullptr);
    return layout;
}

std::optional<Project> Planner::projectFor(std::size_t slot, const BuildingStats* standing,
                                           const BuildingStats& goal) const {
    if (&goal == standing || Offer::of(goal.key).firstLevel > Gamevars.gamelevel) return std::nullopt;
    Project project{.slot = slot, .goal = &goal};
    const BuildingStats* step = &goal;
    // Walks from the goal back to what stands there, so `firstStep` ends as the earliest step
    // still to buy. For mode 5 over mode 1 it adds the prices of 5 and 2, and the first step is 2.
    for (; step && step != standing; step = parentOf(*step)) {
        project.firstStep = step;
        project.price += Offer::of(step->key).price;
    }
    // On an empty slot both are null after the full walk, so nothing is sold. They differ when the
    // standing building is no ancestor of the goal.
    project.sells = step != standing;
    if (!project.sells) return project;

    // Nothing is sold while there is room, nor for something that costs less than it brings.
    project.price -= slots[slot]->totalprice / 2;
    const bool isFull = std::ranges::all_of(slots, &Tower_slot::building);
    return isFull && project.price > 0 ? std::optional(project) : std::nullopt;
}

double Planner::gainOf(const Defence& defence, std::span<const double> strengthsNow, int wave) const {
    double gain = 0;
    for (std::size_t ahead = 0; ahead < waveWeights.size(); ++ahead) {
        // Past the end the last wave is repeated. In the last wave all three weights fall on it,
        // and as they add up to 1, the gain keeps its scale.
        const std::size_t index = std::min(wave + ahead, threats.size() - 1);
        gain += waveWeights[ahead] * (defence.strengthAgainst(threats[index]) / strengthsNow[index] - 1);
    }
    return gain;
}
