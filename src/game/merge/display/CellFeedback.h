#pragma once

#include "engine/Core.h"

namespace engine {
class Image;
class ParticleSystem;
}  // namespace engine

class Chest;
class GridPart;
class Selector;

/// Makes the cell on its object answer the player: a crystal swells when it is lifted and bounces when it lands, and
/// the cells that would take it light up. No rule reads any of it.
class CellFeedback : public engine::Component {
public:
    engine::Ref<Selector> selector;
    engine::Ref<engine::Image> light;
    engine::Color welcome, refusal;
    engine::List<engine::Ref<engine::ParticleSystem>> tinted;  ///< They take the colour of the cell's crystal.
    /// Any may be none. Full means that the crystal has reached the cell's top level.
    engine::Ref<engine::SceneObject> whileEmpty, whileFull;

private:
    void OnCreate() override;
    void OnLateFrame() override;

    /// The crystal that is being dragged from another cell, if any.
    engine::Ref<Chest> Carried() const;
    bool WouldTake(const Chest& crystal) const;
    engine::Color LightWanted() const;
    void Animate(Chest& crystal);

    engine::Ref<GridPart> _cell;
    engine::Ref<Chest> _lying;       ///< What lay on the cell a frame ago.
    engine::Ref<Chest> _unnumbered;  ///< Lifted from the cell, without its number.
    float _sinceLanding = 0;
    float _swell = 1;
};
