#pragma once

#include "game/core/flow/Singleton.h"

namespace engine {
class Text;
}

class PetLockedArea;

/// Turns the remote configuration into settings of the game, and knows which side of the running A/B test the player
/// is on. The test group meets its gates five levels sooner and its first pet much later.
class AbTestManager : public PersistentSingleton<AbTestManager> {
public:
    /// Every other group is the control group.
    static constexpr int TestGroup = 1;

    bool _enableAbTest = true;
    std::string _configKey = "Test-V2";
    int _abGroup = 0;         ///< Never stored: it is read again in every app run.
    bool _debugTest = false;  ///< Keeps the scene's group, whatever the remote one is.
    engine::Ref<engine::SceneObject> _addHandBtn;
    engine::List<engine::Ref<engine::SceneObject>> _addHand5MinBtns;
    engine::Ref<engine::Text> _petUnlockLevelText;
    engine::Ref<PetLockedArea> _petLockedArea;

    int AbGroup() const { return _abGroup; }
    /// For each update of the remote configuration.
    void ReadyAbTest();

    /// Shows the add-hand buttons that the player's level allows.
    void TestV1B();
    /// The test group's changes.
    void TestV7A();
    void TestA() { TestV7A(); }
    /// Undoes them.
    void TestV6A();

    // The variants of tests that have ended change nothing.
    void TestB() {}
    void TestV1A() {}
    void TestV2A() {}
    void TestV2B() {}
    void TestV3A() {}
    void TestV3B() {}
    void TestV4A() {}
    void TestV4B() {}
    void TestV5A() {}

    /// Opens the first pet after this level, and says so on the pets tab's lock.
    void SetFirstPetLevel(int levelToBeat);

private:
    void LowerGates();
    void RaiseGates();

    std::optional<engine::List<int>> _loweredGates;  ///< Indexes into the gates panel's list, while they are lowered.
};
