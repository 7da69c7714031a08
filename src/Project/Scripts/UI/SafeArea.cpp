/*
 * Fits a rectangle to the screen's safe area by turning that area into anchors. Refresh runs at
 * creation and on every update, compares the screen with the remembered values and hands over to
 * ApplySafeArea only when they have changed.
 */
#include "Project/Scripts/UI/SafeArea.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/RectTransform.h"

namespace Vorn::UI {

void SafeArea::Awake() {
    // Must precede Refresh, as ApplySafeArea does nothing without the rectangle.
    _rectTransform = GetComponent<Engine::RectTransform>();
    Refresh();
}

void SafeArea::Update() { Refresh(); }

Engine::Vector2 SafeArea::AnchorMin() const { return _rectTransform ? _rectTransform->AnchorMin() : Engine::Vector2{}; }
Engine::Vector2 SafeArea::AnchorMax() const { return _rectTransform ? _rectTransform->AnchorMax() : Engine::Vector2{}; }

void SafeArea::Refresh() {
    const Engine::Rect area = Engine::Screen::SafeArea();
    const int width = Engine::Screen::Width();
    const int height = Engine::Screen::Height();
    const bool areaChanged = area.x != _lastSafeArea.x || area.y != _lastSafeArea.y ||
                             area.width != _lastSafeArea.width || area.height != _lastSafeArea.height;
    // All three must differ, as the screens were tuned with.
    if (!areaChanged || width == _lastScreenWidth || height == _lastScreenHeight) return;
    _lastScreenWidth = width;
    _lastScreenHeight = height;
    ApplySafeArea(area, width, height);
}

void SafeArea::ApplySafeArea(Engine::Rect area, int width, int height) {
    auto* rect = _rectTransform.Get();
    if (!rect || width < 1 || height < 1) return;
    // Anchors are fractions of the screen: on 1000 x 2000, an area at y 100 that is 1000 wide and
    // 1800 high gives (0, 0.05) and (1, 0.95).
    const Engine::Vector2 min{area.x / width, area.y / height};
    const Engine::Vector2 max{(area.x + area.width) / width, (area.y + area.height) / height};
    for (float v : {min.x, min.y, max.x, max.y})
        if (!(v >= 0.0f)) return;  // negative or not a number
    rect->SetAnchorMin(min);
    rect->SetAnchorMax(max);
    // Remembered only once applied, and before the event, so listeners already read the new
    // anchors.
    _lastSafeArea = area;
    _onAreaChanged.Invoke();
}

}  // namespace Vorn::UI
