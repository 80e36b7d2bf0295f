#pragma once

namespace engine {
class SceneObject;
}

namespace sounds {

/// The names that `Rubblex::SoundManager` knows.
namespace rubble {
inline constexpr char Crumble[] = "Destruction1";
inline constexpr char Clink[] = "Clink";
inline constexpr char Clank[] = "Clank";
inline constexpr char Chime[] = "Chime";
inline constexpr char Tune[] = "Tune";  ///< A loop.
}  // namespace rubble

/// Adds that manager with all of them.
void BuildRubbleSounds(engine::SceneObject& root);

}  // namespace sounds
