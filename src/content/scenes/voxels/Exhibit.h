#pragma once

#include "content/scenes/Showroom.h"

namespace engine {
struct RaycastHit;
}

namespace scenes {

/// Shows what a station has to break, in one of its variants at a time, and passes the player's taps on to it.
class Exhibit : public engine::Component {
public:
    struct Variant {
        const char* caption;
        void (*build)(engine::SceneObject& shown);  ///< `shown` is a child of the exhibit's object.
    };

    /// Takes over the bench's caption, and gives it a MODE button if there is a choice. The variants must outlive it.
    void SetUp(const Bench& bench, std::span<const Variant> variants);
    void Rebuild();

protected:
    const Variant& Current() const { return _variants[_mode]; }
    engine::SceneObject& Shown() const { return *_shown; }

    virtual void Build(engine::SceneObject& shown) { Current().build(shown); }
    /// A tap has met something on the layers `Boss` or `VoxelDebris`.
    virtual void OnTap(const engine::RaycastHit& hit, engine::Ray ray) = 0;
    /// Clears away the pieces that have left it.
    virtual void Sweep() = 0;

    engine::Ref<engine::Text> _caption;

private:
    void OnFirstFrame() override { Rebuild(); }
    void OnFrame() final;
    void OnDisable() override { Sweep(); }
    void Next();

    std::span<const Variant> _variants;
    size_t _mode = 0;
    engine::Ref<engine::SceneObject> _shown;
};

/// A page with an exhibit of some kind, and the bench that works it.
template <class Kind>
struct Station {
    Station(engine::SceneObject& stage, std::span<const Exhibit::Variant> variants)
        : bench(stage, ""), exhibit(stage.Add<Kind>()) {
        exhibit.SetUp(bench, variants);
    }

    /// `action` is an operation of the exhibit.
    const Station& Button(const std::string& text, engine::Color color, auto action) const {
        bench.AddButton(text, color).Wire(exhibit, action);
        return *this;
    }

    Bench bench;
    Kind& exhibit;
};

}  // namespace scenes
