#pragma once

#include "engine/core/Transient.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/text/TextLayout.h"

namespace engine {

struct View;

enum class VerticalAlign { Top, Middle, Bottom };

/// Outlined letters and colour emoji, with the tags that `TextLayout` knows. It is aligned in the object's `UiRect`,
/// or about the object's position when there is none. Outside any canvas it stands in the world, to be read looking
/// along the object's +z, and its lengths are metres.
class Text : public Graphic {
public:
    std::string text;
    float fontSize = 28;  ///< Capitals are about two thirds of this high.
    TextAlign align = TextAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wrap = false;
    float minFit = 0.4f;  ///< It shrinks to fit its rectangle, down to this share of `fontSize`. 1 never shrinks.
    float lineSpacing = 1;
    bool tags = true;  ///< Switch off for what a player has typed.

    float outline = 0.1f;  ///< In font sizes, up to 0.2.
    Color outlineColor = Color::Hex(0x1B1F4B);
    float shadow = 0.07f;  ///< How far the outline is drawn out downwards, in font sizes.
    Color shade;           ///< Tints the foot of each letter.

    // Only in the world.
    bool faceCamera = false;
    bool depthTest = true;  ///< When off, it shows through whatever stands before it.
    int sortingOrder = 0;   ///< Among see-through things: higher is drawn later, however far it is.

    /// The glyphs as they now stand.
    const TextLayout& Layout();
    /// What the lines cover, in the object's own space.
    Rect Extent();
    /// For a text in the world: its matrix as that view sees it, or none when it is out of sight.
    std::optional<Mat4> PlacementIn(const View& view);

    void Paint(QuadWriter& out, const std::optional<Rect>& rect) override;

private:
    /// The layout is kept until what it was made from changes.
    struct Cache {
        std::string text;
        TextFormat format;
        TextLayout layout;
    };

    void OnEnable() override;
    void OnDisable() override;

    std::optional<Rect> Box() const;
    /// Brings the layout up to date, and answers with what it covers.
    Rect ArrangeIn(const std::optional<Rect>& box);

    Transient<Cache> _cache;
};

}  // namespace engine
