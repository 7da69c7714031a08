#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Material.h"

namespace Engine {

/// Base of the world-space renderers: draw order and material. Front ends draw renderers by
/// sorting layer, then order in layer.
class Renderer : public Component {
public:
    const std::string& SortingLayerName() const { return _sortingLayerName; }
    void SetSortingLayerName(std::string name) { _sortingLayerName = std::move(name); }
    /// The layer as a number, for code that stores it as one.
    int SortingLayerID() const { return _sortingLayerId; }
    void SetSortingLayerID(int id) { _sortingLayerId = id; }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    const MaterialPtr& SharedMaterial() const { return _material; }
    void SetSharedMaterial(MaterialPtr material) { _material = std::move(material); }

protected:
    Renderer() = default;
    Renderer(const Renderer&) = default;

private:
    std::string _sortingLayerName = "Default";
    int _sortingLayerId = 0;
    int _sortingOrder = 0;
    MaterialPtr _material;
};

}  // namespace Engine
