#pragma once

#include <string>

#include "engine/core/Component.h"

namespace Engine {

class RecyclingListView;
class RectTransform;

/// One row object of a RecyclingListView, made from a named template and reused between indexes.
class RecyclingListItem : public Clonable<RecyclingListItem> {
public:
    RecyclingListItem() = default;

    /// The index it shows; -1 while pooled.
    int ItemIndex() const { return _itemIndex; }
    const std::string& TemplateName() const { return _templateName; }
    /// Set by the row provider once it has filled the item (the list never reads it).
    bool IsInitHandlerCalled() const { return _initHandlerCalled; }
    void SetIsInitHandlerCalled(bool value) { _initHandlerCalled = value; }
    RectTransform* GetRectTransform() const;

private:
    friend class RecyclingListView;
    int _itemIndex = -1;
    std::string _templateName;
    bool _initHandlerCalled = false;

    VORN_SCENE_FIELDS()
};

}  // namespace Engine
