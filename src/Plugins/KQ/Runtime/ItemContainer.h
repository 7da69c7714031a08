#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/SceneFields.h"

namespace KQ {

/// The name of a component kind as the item-index errors print it.
template <class T>
struct ItemKind {
    static const char* Name();
};

/// One entry of an item container: the index code looks it up by, and the component.
template <class T>
struct UIItemObject {
    std::int32_t Index = 0;
    Engine::Handle<T> Item;
    VORN_SCENE_FIELDS(Index, Item)
};

template <class T>
class IItemContainer {
public:
    virtual ~IItemContainer() = default;
    virtual bool Check(int index, int& resolvedIndex) const = 0;
    virtual T* Get(int index) const = 0;
    virtual void Set(int index, const std::function<void(T&)>& action) const = 0;
};

/// Components of one kind by index. Entries are found by their Index field, not by position.
template <class T>
class ItemContainer : public IItemContainer<T> {
public:
    /// Refuses an index below 0 or not below the number of entries; otherwise the position of the
    /// first entry with that Index (-1 when none).
    bool Check(int index, int& resolvedIndex) const override {
        resolvedIndex = -1;
        if (index < 0 || index >= static_cast<int>(items.size())) return false;
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i].Index == index) {
                resolvedIndex = static_cast<int>(i);
                return true;
            }
        return false;
    }
    /// The entry's component; a missing index logs "[ItemIcon] GetItem" with the kind and the index.
    T* Get(int index) const override {
        int at = -1;
        if (!Check(index, at)) {
            Engine::Log::Error(std::string("[ItemIcon] GetItem ") + ItemKind<T>::Name() +
                               " 没有对应索引:" + std::to_string(index));
            return nullptr;
        }
        return items[static_cast<std::size_t>(at)].Item.Get();
    }
    /// Calls the action with the entry's component; a missing index logs "[ItemIcon] SetItem".
    void Set(int index, const std::function<void(T&)>& action) const override {
        int at = -1;
        if (!Check(index, at)) {
            Engine::Log::Error(std::string("[ItemIcon] SetItem ") + ItemKind<T>::Name() +
                               " 没有对应索引:" + std::to_string(index));
            return;
        }
        if (!action) return;
        if (T* item = items[static_cast<std::size_t>(at)].Item.Get()) action(*item);
    }
    /// Every entry's component in list order (null where one is gone).
    std::vector<T*> GetAll() const {
        std::vector<T*> out;
        out.reserve(items.size());
        for (const auto& entry : items) out.push_back(entry.Item.Get());
        return out;
    }

    std::vector<UIItemObject<T>> items;

    VORN_SCENE_FIELDS(items)
};

}  // namespace KQ
