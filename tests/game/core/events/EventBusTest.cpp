/*
 * Checks whom the event bus calls, with listeners that count what they hear and can disable one
 * another during a call.
 */
#include "game/core/events/EventBus.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

using EventBusTest = EngineTest;

struct Ear : GameEventListener {
    int heard = 0;
    Ref<Ear> silences;

    void OnGameEvent(const GameEvent&) override {
        ++heard;
        if (silences) silences->SetEnabled(false);
    }
};

TEST_F(EventBusTest, TheBusCallsEachListenerOnceAndNoneThatHasJustLeft) {
    Ear &first = CreateObject().Add<Ear>(), &second = CreateObject().Add<Ear>();
    // The listener is already registered by being enabled, so this must not make it hear twice.
    EventRegister::EventStartListening<GameEvent>(first);
    GameEvent::Trigger("Bell");
    first.silences = second;
    // The first listener disables the second before its turn, so the counts are now 2 and 1.
    GameEvent::Trigger("Bell");
    first.SetEnabled(false);
    GameEvent::Trigger("Bell");
    EXPECT_EQ(first.heard, 2);
    EXPECT_EQ(second.heard, 1);
}

}  // namespace
