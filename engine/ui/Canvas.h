#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace Engine {

class Graphic;
class RectTransform;

/// A surface of screen-space UI. A root canvas (one with no canvas above it) covers the screen:
/// its object is kept at the screen's centre with the screen's size divided by `ScaleFactor`, so
/// the world places of everything under it are screen pixels. A canvas under another one draws
/// with its parent unless it overrides sorting.
///
/// Draw order: sorting roots (root canvases and overriding nested ones) by sorting layer, then
/// sorting order, then scene order; inside one, graphics in hierarchy order (later on top).
/// Clicks reach a canvas's graphics only when its object carries an enabled GraphicRaycaster.
class Canvas : public Clonable<Canvas> {
public:
    /// Flags of AdditionalShaderChannels.
    static constexpr int kTexCoord1 = 1;

    Canvas() = default;
    Canvas(const Canvas&) = default;

    // sorting
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    const std::string& SortingLayerName() const { return _sortingLayer; }
    void SetSortingLayerName(std::string layer) { _sortingLayer = std::move(layer); }
    bool OverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool value) { _overrideSorting = value; }
    /// Root canvases only: canvas units per screen pixel is 1 / ScaleFactor.
    float ScaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float factor) { _scaleFactor = factor > 0.0f ? factor : 1.0f; }
    int AdditionalShaderChannels() const { return _shaderChannels; }
    void SetAdditionalShaderChannels(int flags) { _shaderChannels = flags; }

    // place in the canvas tree
    /// No canvas on any ancestor.
    bool IsRootCanvas() const;
    /// Root, or nested with override sorting: it is drawn and sorted on its own.
    bool IsSortingRoot() const { return IsRootCanvas() || _overrideSorting; }
    /// The canvas whose sorting this one draws with (itself when it is a sorting root).
    const Canvas& SortingRoot() const;
    /// An enabled GraphicRaycaster sits on this canvas's object.
    bool ReceivesPointer() const;

    // walking
    /// Every enabled sorting-root canvas of the scene on an active object, in draw order. Brings root
    /// canvases up to date with the screen first.
    static std::vector<Canvas*> SortingRootsInDrawOrder();
    /// Every graphic drawn this frame, first drawn first (topmost last).
    static std::vector<Graphic*> GraphicsInDrawOrder();
    /// The graphics this sorting root draws, in hierarchy order.
    void CollectGraphics(std::vector<Graphic*>& out) const;

    /// Sorting layers by name, lowest first; unknown names sort as the first. Default: {"Default"}.
    static void SetSortingLayers(std::vector<std::string> layers);
    static int SortingLayerIndex(const std::string& layer);

    /// For a root canvas: places and sizes its RectTransform to cover the screen.
    void FitToScreen();

private:
    int _sortingOrder = 0;
    std::string _sortingLayer = "Default";
    bool _overrideSorting = false;
    float _scaleFactor = 1.0f;
    int _shaderChannels = 0;
};

/// Marks a canvas as clickable (see Canvas). Disable it to let the canvas ignore the pointer.
class GraphicRaycaster : public Clonable<GraphicRaycaster> {
public:
    GraphicRaycaster() = default;
    GraphicRaycaster(const GraphicRaycaster&) = default;
};

}  // namespace Engine
