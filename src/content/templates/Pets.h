#pragma once

#include "engine/render/surfaces/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "game/core/data/RecordRepair.h"

class Pet;
struct PetColorSelections;

// Pets stand about a unit tall at scale 1, face +z and rest on their origin.

namespace templates {

/// Pets in the roster; the record keeps room for eight.
inline constexpr int PetCount = 7;
/// Evolutions of each pet, the first included.
inline constexpr int PetEvolutions = PetEvolutionCount;

/// Adds pet `index` under `parent`, with its `Pet` wired: its evolution models, its fire point, the four item holders,
/// its colouriser and an animator whose Move, Idle and Attack clips it plays (Attack calls `FireEvent`). `inGame` makes
/// the hidden template from which a run's copies are pooled; otherwise it is a model for the menu, which turns under a
/// drag.
Pet& AddPet(engine::SceneObject& parent, int index, bool inGame);
/// Pet `index` at one evolution, idling, with its colouriser and none of its rules: for showcases.
engine::SceneObject& AddPetFigure(engine::SceneObject& parent, int index, int evolution);
/// The pet at an evolution, for the picker, the evolution strip, the unlock popup and the win screen.
engine::Sprite PetIcon(int index, int evolution);
/// A skin item's model: it has no shape, and whenever it is shown it recolours the channels of every pet on show. It is
/// shown at once, so a template of it goes under a hidden parent.
engine::SceneObject& AddPetSkin(engine::SceneObject& parent, std::string name,
                                std::vector<PetColorSelections> selections);
/// The model of the empty skin slot, which gives the pets their own colours back.
engine::SceneObject& AddDefaultPetSkin(engine::SceneObject& parent);
/// An example skin: gold all over, with a darker second channel.
engine::SceneObject& AddGoldenPetSkin(engine::SceneObject& parent);
/// What the game calls it.
std::string_view PetName(int index);

}  // namespace templates
