/*
 * Both public functions go through one helper and differ only in the shader property that they
 * write.
 */
#include "game/marketing/ColoringExtensions.h"

using namespace engine;

namespace Marketing::DIY::ColoringExtensions {
namespace {

void Paint(Renderer& renderer, std::string_view property, Color color, const std::vector<int>& materialIndexes) {
    for (const int index : materialIndexes) {
        // Indexes outside the renderer's materials are skipped: with two materials, a list of 0, 2
        // and -1 paints only the first.
        if (index >= 0 && index < renderer.MaterialCount()) renderer.OwnMaterial(index).SetColor(property, color);
    }
}

}  // namespace

void ChangeColorMain(Renderer& renderer, Color color, const std::vector<int>& materialIndexes) {
    Paint(renderer, "_Color", color, materialIndexes);
}

void ChangeColorLayer(Renderer& renderer, Color color, const std::vector<int>& materialIndexes) {
    Paint(renderer, "_Layer1Color", color, materialIndexes);
}

}  // namespace Marketing::DIY::ColoringExtensions
