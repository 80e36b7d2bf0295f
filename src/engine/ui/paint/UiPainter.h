#pragma once

#include "engine/render/Painter.h"
#include "engine/ui/paint/QuadWriter.h"

namespace engine {

class Interface;
class Survey;
class Text;
struct UiElement;

/// Draws the canvases and the texts in the world, with one draw call for each run of quads that share a texture.
class UiPainter : public Painter {
public:
    explicit UiPainter(Interface& interface) : _interface(interface) {}

    DrawCost PlanFrame(Int2 pixelSize) override;
    void PlanView(const View& view, std::vector<PaintedItem>& items) override;
    void DrawItems(gl::Device& device, const View& view, std::span<const uint32_t> ids) override;
    void DrawOverlay(gl::Device& device, Int2 pixelSize) override;
    void WarmUp(gl::Device& device, bool inWorld) const override;

private:
    void Paint(const UiElement& element);
    void PlanCanvases(const View& view, std::vector<PaintedItem>& items);
    void PlanText(Text& text, const View& view, std::vector<PaintedItem>& items);
    /// Makes an item, like `item`, of each run written since the last call.
    void AddItems(PaintedItem item, bool depthTest, std::vector<PaintedItem>& items);
    /// The indexes for that many quads.
    std::span<const uint32_t> Indexes(size_t quadCount);

    Interface& _interface;
    const Survey* _survey = nullptr;
    QuadWriter _quads;  ///< The overlay's runs come first; an item's id is the index of its run.
    size_t _overlayRuns = 0;
    std::vector<bool> _isDepthTested;  ///< For each run.
    std::vector<UiVertex> _gathered;
    std::vector<uint32_t> _indexes;
};

}  // namespace engine
