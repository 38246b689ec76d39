#pragma once

#include "towers/Bonus.h"
#include "towers/Building.h"

struct StoneKind;

// A building that attacks nothing, but improves the towers and piles around it.
class SupportStone : public Building {
public:
    void init(Tower_slot& slot) override;
    void removed() override;

    Bonus bonus() const;
    // The size of the bonus, with the shop's upgrade.
    double percent() const;
    bool reaches(const Building& receiver) const;

protected:
    SupportStone(SceneNode& node, const StoneKind& stone);

private:
    void enterNode() override;
    void tellReceivers() const;

    const StoneKind& stone;
};

// The swift stone.
class Pasif1 final : public SupportStone {
public:
    explicit Pasif1(SceneNode& node);
};

// The power stone.
class Pasif2 final : public SupportStone {
public:
    explicit Pasif2(SceneNode& node);
};

// The sharpeye stone.
class Pasif3 final : public SupportStone {
public:
    explicit Pasif3(SceneNode& node);
};
