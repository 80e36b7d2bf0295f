#pragma once

#include "engine/Core.h"

namespace engine {
class Text;
}

namespace scenes {

/// Shows what a station has to break, in one of its modes at a time.
class Exhibit : public engine::Component {
public:
    engine::Ref<engine::Text> caption;

    void Next() {
        _mode = (_mode + 1) % ModeCount();
        Rebuild();
    }

    void Rebuild() {
        Sweep();
        if (_shown) _shown->SetActive(false).Destroy();
        _shown = Object().AddChild("Exhibit", [this](engine::SceneObject& exhibit) { Build(exhibit); });
    }

protected:
    int Mode() const { return _mode; }
    engine::SceneObject& Shown() const { return *_shown; }

    virtual int ModeCount() const = 0;
    virtual void Build(engine::SceneObject& exhibit) = 0;
    /// Clears away the pieces that have left it.
    virtual void Sweep() = 0;

private:
    void OnFirstFrame() override { Rebuild(); }
    void OnDisable() override { Sweep(); }

    int _mode = 0;
    engine::Ref<engine::SceneObject> _shown;
};

}  // namespace scenes
