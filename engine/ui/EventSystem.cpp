/*
 * Turns pointer events into calls on UI handlers. A point is tested against the drawn graphics
 * from the top down, and the handler is then searched from the hit object towards the root. A
 * press stores what it found in one shared state that later moves and the release consult, so a
 * gesture stays with the handlers it began on. FindTapTarget applies the same hit test to find
 * where a given text can be clicked, and ConnectInput ties both to the input system until the
 * runtime quits.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Objects.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"

namespace Engine {

namespace {
// Describes the gesture in progress. It holds handles and not pointers because the objects may be
// destroyed between two events.
struct PointerState {
    bool down = false;
    Vector2 pressPosition;
    Vector2 lastPosition;
    Handle<SceneObject> pressed;     // topmost hit at the press
    Handle<Component> downHandler;   // received OnPointerDown
    Handle<Component> clickHandler;  // would receive the click
    Handle<Component> dragHandler;
    bool dragging = false;
};
PointerState& State() {
    static PointerState state;
    return state;
}

// The cast crosses from a handler interface to the component implementing it, the form that
// handles store and that can be compared for identity. Null stays null.
template <class T>
Component* AsComponent(T* handler) {
    return dynamic_cast<Component*>(handler);
}
}  // namespace

// The nearest object wins, and on one object the first matching component. An inactive or disabled
// handler is passed over and the search goes on upwards, so a parent can receive the event in its
// place.
template <class T>
T* EventSystem::FindHandler(SceneObject* from) {
    for (SceneObject* o = from; o;
         o = o->GetTransform().Parent() ? &o->GetTransform().Parent()->GetSceneObject() : nullptr) {
        for (const auto& c : o->Components()) {
            if (c->IsDestroyMarked() || !c->IsActiveAndEnabled()) continue;
            if (auto* h = ComponentCast<T>(c.get())) return h;
        }
    }
    return nullptr;
}

std::vector<Graphic*> EventSystem::RaycastAll(Vector2 screenPoint) {
    std::vector<Graphic*> drawn = Canvas::GraphicsInDrawOrder();
    std::vector<Graphic*> hits;
    // Reversing the draw order puts the topmost graphic first, which TopmostAt relies on. A
    // graphic that fails a test is skipped without ending the loop, so the point falls through to
    // those beneath.
    for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) {
        Graphic* g = *it;
        if (!g->RaycastTarget() || !g->IsDrawn()) continue;
        Canvas* canvas = g->GetCanvas();
        if (!canvas || !canvas->ReceivesPointer()) continue;
        if (!CanvasGroup::IsBlockingRaycasts(g->GetTransform())) continue;
        RectTransform* rect = g->GetRectTransform();
        if (!rect || !rect->ContainsWorldPoint(screenPoint)) continue;
        hits.push_back(g);
    }
    return hits;
}

SceneObject* EventSystem::TopmostAt(Vector2 screenPoint) {
    auto hits = RaycastAll(screenPoint);
    return hits.empty() ? nullptr : &hits.front()->GetSceneObject();
}

void EventSystem::ProcessPointer(Vector2 screenPoint, PointerPhase phase) {
    PointerState& s = State();
    PointerEventData data;
    data.position = screenPoint;
    // Measured before `lastPosition` is updated below, so it is the step since the previous event.
    // For a press these values belong to the gesture before, and the Down case overwrites them.
    data.delta = screenPoint - s.lastPosition;
    data.pressPosition = s.pressPosition;
    data.pressedObject = s.pressed.Get();
    data.dragging = s.dragging;

    switch (phase) {
        case PointerPhase::Down: {
            // Starting afresh drops handlers left by a press whose release never arrived.
            s = PointerState{};
            s.down = true;
            s.pressPosition = screenPoint;
            s.lastPosition = screenPoint;
            SceneObject* top = TopmostAt(screenPoint);
            s.pressed = top;
            data.pressPosition = screenPoint;
            data.pressedObject = top;
            data.currentObject = top;
            data.delta = {};
            // The state stays down but without handlers, so the moves and release that follow call
            // nothing.
            if (!top) return;
            // Click and drag receivers are settled before OnPointerDown runs, so what that
            // callback changes in the hierarchy does not alter the choice.
            s.clickHandler = AsComponent(FindHandler<IPointerClickHandler>(top));
            s.dragHandler = AsComponent(FindHandler<IDragHandler>(top));
            if (auto* h = FindHandler<IPointerDownHandler>(top)) {
                s.downHandler = AsComponent(h);
                h->OnPointerDown(data);
            }
            return;
        }
        case PointerPhase::Move: {
            if (!s.down) {
                s.lastPosition = screenPoint;
                return;
            }
            s.lastPosition = screenPoint;
            // Only a drag handler hears of a move: without one, no hit test.
            auto* drag = ComponentCast<IDragHandler>(s.dragHandler.Get());
            if (!drag) return;
            data.currentObject = TopmostAt(screenPoint);
            // The distance is taken from the press point, so many small moves add up to a drag.
            // The move that crosses the threshold delivers both OnBeginDrag and OnDrag, and the
            // drag then lasts until release even if the pointer comes back.
            if (!s.dragging && Vector2::Distance(screenPoint, s.pressPosition) >= kDragThreshold) {
                s.dragging = true;
                data.dragging = true;
                drag->OnBeginDrag(data);
            }
            if (s.dragging) drag->OnDrag(data);
            return;
        }
        case PointerPhase::Up: {
            if (!s.down) return;
            SceneObject* top = TopmostAt(screenPoint);
            data.currentObject = top;
            // The order is pointer up, end of drag, click. Each handle is resolved only when its
            // turn comes, after the earlier callbacks have run.
            if (auto* up = ComponentCast<IPointerUpHandler>(s.downHandler.Get())) up->OnPointerUp(data);
            if (auto* drag = ComponentCast<IDragHandler>(s.dragHandler.Get()); drag && s.dragging)
                drag->OnEndDrag(data);
            // A click needs the release over the same handler and no drag in between.
            Component* click = s.clickHandler.Get();
            // Handlers are compared, not hit objects: pressing a button's icon and releasing over
            // its label still counts as a click.
            if (click && !s.dragging && top && AsComponent(FindHandler<IPointerClickHandler>(top)) == click) {
                if (auto* h = ComponentCast<IPointerClickHandler>(click)) h->OnPointerClick(data);
            }
            s = PointerState{};
            s.lastPosition = screenPoint;
            return;
        }
    }
}

// Buttons are tried first, then links inside rich text. A point is returned only if a hit test
// there leads to the expected handler, so a covered candidate is passed over and the search goes
// on.
std::optional<Vector2> EventSystem::FindTapTarget(const std::string& text) {
    Canvas::SortingRootsInDrawOrder();  // fits the root canvases to the screen: world places are current
    for (Button* button : FindObjectsOfType<Button>()) {
        if (!button->IsInteractable()) continue;
        std::string label;
        for (RichText* shown : button->GetSceneObject().GetComponentsInChildren<RichText>()) {
            if (!shown->IsDrawn()) continue;
            label = shown->ShownText();
            if (!label.empty()) break;
        }
        // The label is the first non-empty text shown beneath the button. The object's name is
        // compared only when there is none, so a button with visible text is not found by its
        // name.
        if (label.empty() ? button->GetSceneObject().Name() != text : label != text) continue;
        auto* rect = button->GetComponent<RectTransform>();
        if (!rect) continue;
        const Rect area = rect->WorldRect();
        const Vector2 centre{area.x + area.width * 0.5f, area.y + area.height * 0.5f};
        SceneObject* top = TopmostAt(centre);
        if (top && AsComponent(FindHandler<IPointerClickHandler>(top)) == button) return centre;
    }
    for (RichText* shown : FindObjectsOfType<RichText>()) {
        if (!shown->IsDrawn()) continue;
        // A link counts only if a click handler sits on the text's object or above it, since that
        // is what would receive the tap.
        Component* handler = AsComponent(FindHandler<IPointerClickHandler>(&shown->GetSceneObject()));
        if (!handler) continue;
        for (std::size_t i = 0; i < shown->Links().size(); ++i) {
            if (shown->Links()[i].text != text) continue;
            const std::optional<Vector2> point = shown->LinkPoint(i);
            SceneObject* top = point ? TopmostAt(*point) : nullptr;
            if (top && AsComponent(FindHandler<IPointerClickHandler>(top)) == handler) return point;
        }
    }
    return std::nullopt;
}

// False when the press hit nothing, and also once the pressed object has been destroyed.
bool EventSystem::IsPointerDownOnUI() { return State().down && State().pressed.IsAlive(); }

void EventSystem::Reset() { State() = PointerState{}; }

namespace {
struct InputConnection {
    Subscription pointer;
    Subscription quit;
};
std::unique_ptr<InputConnection> gInputConnection;
}  // namespace

void EventSystem::ConnectInput() {
    // Repeated calls do nothing while connected. Quitting clears the pointer, so a later runtime
    // can connect again.
    if (gInputConnection || !Runtime::Exists()) return;
    gInputConnection = std::make_unique<InputConnection>();
    gInputConnection->pointer =
        Input::PointerEvents().Subscribe([](const PointerEvent& e) { ProcessPointer(e.position, e.phase); });
    Input::SetTapTargetFinder(&EventSystem::FindTapTarget);
    // The input area's state ends with the runtime; so does this connection.
    gInputConnection->quit = Runtime::Current().Quitting().Subscribe([] {
        gInputConnection.reset();
        Reset();
    });
}

void GraphicRaycaster::OnEnable() { EventSystem::ConnectInput(); }

}  // namespace Engine
