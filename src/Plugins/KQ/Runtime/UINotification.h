#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Plugins/KQ/Runtime/Manager_Notificaion.h"
#include "Plugins/KQ/Runtime/UIItem.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace KQ {

/// Shows one badge node: the badge object while its count is positive, and the icon item of its
/// kind filled with the count (red) or the label (tag kinds).
class UINotification : public Engine::Clonable<UINotification> {
public:
    /// Fetches the badge manager from the registry, if one is registered by then.
    UINotification();

    /// Rebinds to another path (also while disabled); the same key changes nothing.
    UINotification& SetKey(const std::string& newKey);
    bool IsRegistered() const { return _eventRegistered; }

    std::string key;
    Engine::Handle<Engine::SceneObject> obj_animation;
    /// One per NotificationType, by its value.
    std::vector<Engine::Handle<UIItem>> itemIcons;
    Notification* notification = nullptr;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Register();
    void Unregister();
    void Refresh(Notification& node);
    bool IsValid() const { return !key.empty(); }
    Notification::Listener RefreshListener() { return Notification::Listener::Bind(this, &UINotification::Refresh); }

    std::shared_ptr<Manager_Notificaion> _notificaion;
    bool _eventRegistered = false;

    VORN_SCENE_FIELDS(key, obj_animation, itemIcons)
};

}  // namespace KQ
