#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace Engine {

class SceneObject;

namespace Detail {

/// Scene objects owned in order: a transform's children, or the scene's roots. A removal leaves a
/// hole that the next read closes, so that removing many objects in a row (a large destroy) costs
/// what it removes instead of shifting the rest each time. Reads never see a hole.
class ObjectList {
public:
    ObjectList();
    ~ObjectList();
    ObjectList(const ObjectList&) = delete;
    ObjectList& operator=(const ObjectList&) = delete;

    /// The objects in order.
    const std::vector<std::unique_ptr<SceneObject>>& Items() const {
        if (_holes != 0) Compact();
        return _items;
    }
    std::size_t Size() const { return _items.size() - _holes; }
    bool Empty() const { return Size() == 0; }
    void Append(std::unique_ptr<SceneObject> object);
    /// Takes `object` out, keeping the others' order; null when it is not in the list.
    std::unique_ptr<SceneObject> Take(const SceneObject& object);
    /// Its place in Items(), or -1.
    int IndexOf(const SceneObject& object) const;
    /// Moves `object` to `index` (clamped), the others keeping their order.
    void MoveTo(const SceneObject& object, int index);

private:
    std::size_t Find(const SceneObject& object) const;
    void Compact() const;

    mutable std::vector<std::unique_ptr<SceneObject>> _items;
    mutable std::size_t _holes = 0;
};

}  // namespace Detail
}  // namespace Engine
