/*
 * Keeps scene objects in an owning, ordered vector where a removal may leave a null entry, and
 * stores each object's index on its transform as a search hint. Take makes the holes; IndexOf and
 * MoveTo call Items() first to close them, so their positions count live objects only.
 */
#include "engine/core/ObjectList.h"

#include <algorithm>

#include "engine/core/SceneObject.h"

namespace Engine::Detail {

namespace {
constexpr std::size_t kMissing = static_cast<std::size_t>(-1);
}  // namespace

ObjectList::ObjectList() = default;
ObjectList::~ObjectList() = default;

void ObjectList::Append(std::unique_ptr<SceneObject> object) {
    object->GetTransform()._listIndex = _items.size();
    _items.push_back(std::move(object));
}

std::size_t ObjectList::Find(const SceneObject& object) const {
    // The index kept on the transform is right unless a read closed holes since; then look.
    const std::size_t hint = object.GetTransform()._listIndex;
    // The hint is used only if that entry really holds the object; otherwise the linear search
    // decides.
    if (hint < _items.size() && _items[hint].get() == &object) return hint;
    for (std::size_t i = 0; i < _items.size(); ++i)
        if (_items[i].get() == &object) return i;
    return kMissing;
}

std::unique_ptr<SceneObject> ObjectList::Take(const SceneObject& object) {
    const std::size_t i = Find(object);
    if (i == kMissing) return nullptr;
    std::unique_ptr<SceneObject> taken = std::move(_items[i]);
    taken->GetTransform()._listIndex = kMissing;
    // The last entry can go without shifting others, so it leaves no hole.
    if (i + 1 == _items.size()) {
        _items.pop_back();
    } else {
        ++_holes;
    }
    return taken;
}

int ObjectList::IndexOf(const SceneObject& object) const {
    Items();
    const std::size_t i = Find(object);
    return i == kMissing ? -1 : static_cast<int>(i);
}

void ObjectList::MoveTo(const SceneObject& object, int index) {
    Items();
    const std::size_t from = Find(object);
    if (from == kMissing) return;
    std::unique_ptr<SceneObject> moved = std::move(_items[from]);
    _items.erase(_items.begin() + static_cast<std::ptrdiff_t>(from));
    // Clamped after the erase: in a list of three, index 9 becomes 2, the end of the remaining
    // two.
    const auto to = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(_items.size())));
    _items.insert(_items.begin() + static_cast<std::ptrdiff_t>(to), std::move(moved));
    // Entries before the lower of the two positions did not shift and keep their index.
    for (std::size_t i = std::min(from, to); i < _items.size(); ++i) _items[i]->GetTransform()._listIndex = i;
}

void ObjectList::Compact() const {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _items.size(); ++i) {
        if (!_items[i]) continue;
        // [A, null, B] becomes [A, B], and B's index goes from 2 to 1.
        if (kept != i) _items[kept] = std::move(_items[i]);
        _items[kept]->GetTransform()._listIndex = kept;
        ++kept;
    }
    _items.resize(kept);
    _holes = 0;
}

}  // namespace Engine::Detail
