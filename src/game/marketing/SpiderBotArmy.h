#pragma once

#include "engine/Core.h"

namespace engine {
class VirtualCamera;
}

/// The army of the spider-bot scenes: rows of small bots that trail the leader like a snake, each on the leader's
/// path a fixed number of frames later. An army gate that it passes adds or takes away what the gate says, the rows
/// filling from the head and emptying from the back; the army falls when none is left. At the prize it stops and
/// counts down, firing as each second passes.
/// What an army gate's trigger does to the count of the army that passes it.
class ArmyStep : public engine::Component {
public:
    int value = 0;
};

class SpiderBotArmy : public engine::Component {
public:
    static inline engine::Ref<SpiderBotArmy> instance;

    bool isDragging = false;
    float moveForwardSpeed = 0;                   ///< Units a second, on top of whatever carries it.
    engine::List<engine::Vec3> PositionsHistory;  ///< The army's world position every 1/60 s, newest first.
    engine::List<engine::Ref<engine::SceneObject>> stackList;  ///< The rows, leader first.
    float bodySpeed = 5;                                       ///< How fast a row closes on its recorded point.
    float backspacing = 10;                                    ///< Sixtieths of a second between two rows; rounded.
    float sideSpace = 0.5f;                                    ///< Between two bots of a row.
    engine::Ref<engine::SceneObject> playerRoot;
    engine::Vec3 playerOffset;
    engine::Ref<engine::VirtualCamera> vCam;
    engine::Vec3 vcamStartPos;     ///< Its follow offset at the start.
    float vCamYMuliplier = 0.25f;  ///< Camera height added for each shown row among those that move it.
    float vCamZMuliplier = 1;      ///< Camera distance added likewise.
    int cameraRows = 4;            ///< Rows 1 to this move the camera.
    bool onlySpiderHands = true;
    bool handRotation = false;  ///< The bots' models are turned at the start, and again at the tenth gate.
    engine::List<engine::Ref<engine::SceneObject>> mixedHeroes;  ///< The hero rows that lead the mixed army.
    engine::List<engine::Ref<engine::SceneObject>> spideronlyGates;
    engine::List<engine::Ref<engine::SceneObject>> mixedGates;
    float positionMultiplier = 0.1f;  ///< Units a second by which each row index drifts back.
    int _gateCounter = 0;

    /// The bots and hands shown.
    int Count() const;
    /// How many the rows hold between them.
    int Capacity() const;

    /// One volley from every hand of the army, in the next frame.
    void Fire();

    /// The history entry that row `row` follows.
    int FollowedEntry(int row) const;

private:
    float _sinceEntry = 0;  ///< Game time since the newest entry of the history.
    int _secondsShown = 0;  ///< By the prize's countdown, which fires a volley as each second passes.
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void PassGate(engine::SceneObject& gate);
    void ReachPrize();
    void CrossFinishLine();
    engine::Sequence FireSequence();
    void FollowWithCamera();

    // The story's waves, each a sequence that works row by row.
    /// Shows the army's head up to `count`, row by row, each new bot growing in.
    engine::Sequence GrowTo(int count);
    /// Takes bots off the back of the army until `count` are left.
    void ShrinkTo(int count);
    void TurnModels();

    engine::SceneObject& Row(int index) const { return *stackList[index]; }
    void ShowBots(int row, int first, int last, bool move);
};
