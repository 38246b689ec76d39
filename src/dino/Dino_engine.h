#pragma once

#include "data/WaveTable.h"
#include "net/EntityComponent.h"

// Turns one wave into dinosaurs, each on its frame, and then leaves. Several may run at once.
class Dino_engine final : public EntityComponent {
public:
    using EntityComponent::EntityComponent;

    void init(const Wave& wave);

    void update() override;
    void removed() override;
    std::string getClassName() const override { return "dino::Dino_engine"; }

private:
    void listdino();

    Wave arraydino;
    // The unpaused frames counted, and the entries dealt with.
    int countspawn = 0;
    std::size_t totalspawn = 0;
};
