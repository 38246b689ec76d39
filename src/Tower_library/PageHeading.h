#pragma once

#include "net/EntityComponent.h"

// The picture that heads the page of the support stones or of the corrupt piles. It swallows presses, so an open info
// box stays open.
class PageHeading final : public EntityComponent {
public:
    PageHeading(SceneNode& node, int page);

    void update() override;

private:
    int page;
};
