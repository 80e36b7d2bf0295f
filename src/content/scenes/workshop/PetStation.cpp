/*
 * Builds a stage with one pet, a readout and buttons for clip speed, focus and attack. The speed
 * button goes through the readout, which sets the pet's speed and rewrites the caption. The focus
 * button calls the socket instead, and the readout hears of focus only through the global event.
 */
#include "content/scenes/workshop/Stations.h"
#include "content/templates/Pets.h"
#include "engine/ui/Text.h"
#include "game/core/flow/EventManager.h"
#include "game/pets/Pet.h"
#include "game/pets/PetManager.h"
#include "game/pets/PetSocket.h"

using namespace engine;

namespace scenes {
namespace {

constexpr std::array AnimatorSpeeds{1.0f, 2.0f, 0.5f};

/// Says what the pet's tools did: the clips' speed, the focus signal and the two bonus totals.
class PetReadout : public Component {
public:
    Ref<Pet> pet;
    Ref<Text> caption;

    void NextSpeed() {
        // Wraps round: from the first speed, presses give x2, x0.5 and then x1 again.
        _speed = (_speed + 1) % int(AnimatorSpeeds.size());
        // Set before the text is made, since Show reads the speed back from the pet.
        pet->SetAnimatorSpeed(AnimatorSpeeds[size_t(_speed)]);
        Show();
    }

    void Show() {
        const PetManager& pets = PetManager::Instance();
        caption->text = fmt::format(
            "Clips at x{:g}. Focus signals: {}. Damage bonus {:g}% without the owned items' passives, {:g}% with.",
            pet->AnimatorSpeed, _focusSignals, pets.GetTotalBuffValue(PetStatType::Damage),
            pets.GetTotalBuffValuePerformant(PetStatType::Damage));
    }

private:
    void OnEnable() override { EventManager::OnPetFocus.Join(this, &PetReadout::CountFocus); }
    // Paired with the Join on enabling, so the event keeps no handler of a disabled readout.
    void OnDisable() override { EventManager::OnPetFocus.Leave(this); }
    void OnFirstFrame() override { Show(); }

    void CountFocus(bool status) {
        // Signals that carry false are not counted, though they still refresh the text.
        if (status) ++_focusSignals;
        Show();
    }

    int _speed = 0;
    int _focusSignals = 0;
};

}  // namespace

void BuildPetStation(SceneObject& stage) {
    const Bench bench(stage, "");
    Pet& pet = templates::AddPet(stage.AddChild("Stand").SetLocalAngles({0, 180, 0}), 4, false);
    pet.Object().SetLocalScale(2.2f);
    pet.Move();

    auto& readout = stage.Add<PetReadout>();
    // The pet, the caption and the manager's values below are all in place before the first frame,
    // when the readout first uses them.
    readout.pet = pet;
    readout.caption = bench.caption;
    PetManager::Instance().petBaseValues = {5, 0, 0, 0};
    PetManager::Instance().passiveValues = {2.5f, 0, 0, 0};

    // The picker's buttons ask for the focus a moment after they are pressed.
    auto& socket = stage.AddChild("Socket").Add<PetSocket>();
    bench.AddButton("SPEED").Wire(readout, &PetReadout::NextSpeed);
    bench.AddButton("FOCUS", palette::Gold).Wire(socket, &PetSocket::InvokePetFocus);
    bench.AddButton("ATTACK", palette::Good).Wire(pet, &Pet::Attack);
}

}  // namespace scenes
