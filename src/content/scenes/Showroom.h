#pragma once

#include "content/kit/Interface.h"
#include "content/scenes/Pager.h"

namespace scenes {

/// Fills a scene with pages on which the game's real things work: while one shows, a run counts as in progress, and
/// the managers, the pools and the player's row are there.
void BuildShowroom(engine::Scene& scene, std::span<const Page> pages);

/// Puts the player's row on the floor at z -2, firing along z, while the page shows.
void AddFiringRow(engine::SceneObject& stage);

/// Goes on from no element to fire, ice, lightning, and none again.
void NextElement();

/// A page's own screen: a caption under the title, and a row of buttons above the arrows.
struct Bench {
    Bench(engine::SceneObject& stage, std::string captionText);

    /// Named after its text. Three fit the row.
    engine::Event<>& AddButton(const std::string& text, engine::Color color = palette::Sky) const;

    engine::SceneObject& screen;
    engine::Text& caption;
    engine::SceneObject& buttons;
};

/// Raised when something has won or lost the page's run. The run then simply goes on.
inline engine::Event<> WorkshopRunEnded;

}  // namespace scenes
