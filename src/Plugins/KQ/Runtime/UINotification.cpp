/*
 * Keeps a badge view in step with one notification node. Register looks up the node for the key,
 * subscribes Refresh to it and draws it once; Unregister ends the subscription. Enabling,
 * disabling and SetKey run through this pair, and _eventRegistered keeps them from subscribing or
 * removing twice.
 */
#include "Plugins/KQ/Runtime/UINotification.h"

#include "Plugins/KQ/Runtime/Manager_Holder.h"
#include "engine/core/SceneObject.h"

namespace KQ {

UINotification::UINotification() { Manager_Holder::TryGet(_notificaion); }

void UINotification::OnEnable() { Register(); }

void UINotification::OnDisable() { Unregister(); }

void UINotification::Register() {
    // An empty key means no binding: the badge is hidden and the flag stays false.
    if (key.empty()) {
        if (auto* badge = obj_animation.Get()) badge->SetActive(false);
        return;
    }
    if (_eventRegistered || !_notificaion) return;
    notification = &_notificaion->Find(key);
    // Removed first, so that the view listens exactly once.
    notification->RemoveOnUpdateValue(RefreshListener());
    notification->AddOnUpdateValue(RefreshListener());
    // Draws the present count at once instead of waiting for the next update.
    Refresh(*notification);
    _eventRegistered = true;
}

void UINotification::Unregister() {
    if (!_eventRegistered) return;
    _eventRegistered = false;
    if (notification) notification->RemoveOnUpdateValue(RefreshListener());
}

UINotification& UINotification::SetKey(const std::string& newKey) {
    if (newKey == key) return *this;
    // Must come before Register, which points notification at the new node; the listener has to
    // leave the old one first.
    Unregister();
    key = newKey;
    Register();
    return *this;
}

void UINotification::Refresh(Notification& node) {
    if (auto* badge = obj_animation.Get()) badge->SetActive(node.Number() > 0);
    if (node.Number() <= 0) return;
    const int i = static_cast<int>(node.Message().Type);
    if (i < 0 || i >= static_cast<int>(itemIcons.size()) || !itemIcons[static_cast<std::size_t>(i)]) return;
    // Hides every icon first, so that a change of kind does not leave the previous one showing.
    for (const auto& icon : itemIcons)
        if (auto* item = icon.Get()) item->GetSceneObject().SetActive(false);
    UIItem& item = *itemIcons[static_cast<std::size_t>(i)];
    switch (node.Message().Type) {
        case NotificationType::red:
            item.Set<Engine::RichText>(0, [&](Engine::RichText& t) { t.SetText(std::to_string(node.Number())); });
            break;
        case NotificationType::redTag:
        case NotificationType::greenTag:
            item.Set<Engine::RichText>(0, [&](Engine::RichText& t) { t.SetText(node.Message().Name); });
            break;
        default: return;
    }
    item.GetSceneObject().SetActive(true);
}

}  // namespace KQ
