/*
 * Draws whichever screen Outside::Overlay reports as current and turns clicks on its buttons into
 * calls to the store or the ad mediation. Nothing is remembered here: Draw and Click each read the
 * current state afresh and do nothing when there is none. Both take their button boxes from the
 * same three functions, so what is seen and what answers agree as long as Click gets the size of
 * the image that was drawn.
 */
#include "engine/render/OverlayView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/outside/AdMediation.h"
#include "engine/outside/Overlay.h"
#include "engine/outside/Store.h"
#include "engine/render/Painter.h"
#include "engine/render/TextRasterizer.h"

namespace Engine {

namespace {

constexpr Rgba8 kShade{12, 12, 20, 235};
constexpr Rgba8 kSheet{245, 245, 248, 255};
constexpr Rgba8 kInk{30, 30, 36, 255};
constexpr Rgba8 kLightInk{235, 235, 240, 255};
constexpr Rgba8 kConfirm{40, 150, 80, 255};
constexpr Rgba8 kDecline{170, 60, 60, 255};
constexpr Rgba8 kClose{90, 90, 100, 255};

const char* TitleOf(Outside::OverlayKind kind) {
    switch (kind) {
        case Outside::OverlayKind::Interstitial: return "Interstitial ad";
        case Outside::OverlayKind::Rewarded: return "Rewarded ad";
        case Outside::OverlayKind::AppOpen: return "App-open ad";
        case Outside::OverlayKind::PurchaseConfirm: return "Confirm purchase";
    }
    // Reached only by a value outside the enum's cases. The empty title then draws nothing, since
    // Painter::DrawText returns early on empty text.
    return "";
}

void Button(Painter& image, TextRasterizer& text, const OverlayView::Box& b, Rgba8 fill, const char* label) {
    image.FillRect(b.x0, b.y0, b.x1, b.y1, fill);
    TextStyle style;
    // The label scales with its button: one 140 pixels tall gets 63 pixel text.
    style.pixelSize = (b.y1 - b.y0) * 0.45f;
    style.bold = true;
    style.anchor = TextAnchor::Center;
    style.wrap = false;
    image.DrawText(text, label, b.x0, b.y0, b.x1, b.y1, style, kLightInk);
}

}  // namespace

bool OverlayView::IsShowing() { return Outside::Overlay::IsShowing(); }

OverlayView::Box OverlayView::ConfirmButton(int width, int height) {
    float w = static_cast<float>(width), h = static_cast<float>(height);
    return {w * 0.54f, h * 0.58f, w * 0.88f, h * 0.58f + h * 0.07f};
}

OverlayView::Box OverlayView::DeclineButton(int width, int height) {
    float w = static_cast<float>(width), h = static_cast<float>(height);
    return {w * 0.12f, h * 0.58f, w * 0.46f, h * 0.58f + h * 0.07f};
}

OverlayView::Box OverlayView::CloseButton(int width, int height) {
    float w = static_cast<float>(width), h = static_cast<float>(height);
    // Sized from the shorter side, so it stays square in either orientation. At 1080 × 1920 the
    // side is 108, giving x 939.6 to 1047.6 and y 32.4 to 140.4.
    float side = std::round(std::min(w, h) * 0.1f);
    return {w - side * 1.3f, side * 0.3f, w - side * 0.3f, side * 1.3f};
}

void OverlayView::Draw(Painter& image, TextRasterizer& text) {
    auto state = Outside::Overlay::Current();
    if (!state) return;
    const int w = image.Width(), h = image.Height();
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    TextStyle title;
    title.pixelSize = fh * 0.035f;
    title.bold = true;
    title.anchor = TextAnchor::Center;
    TextStyle body = title;
    body.bold = false;
    body.pixelSize = fh * 0.024f;

    if (state->Kind == Outside::OverlayKind::PurchaseConfirm) {
        // See-through, so the game stays visible, dimmed, around the sheet; the ad branch below
        // uses the nearly opaque kShade.
        image.FillRect(0, 0, fw, fh, Rgba8{0, 0, 0, 150});
        image.FillRect(fw * 0.06f, fh * 0.34f, fw * 0.94f, fh * 0.68f, kSheet);
        image.DrawText(text, TitleOf(state->Kind), fw * 0.08f, fh * 0.36f, fw * 0.92f, fh * 0.43f, title, kInk);
        image.DrawText(text, state->Subject, fw * 0.08f, fh * 0.44f, fw * 0.92f, fh * 0.54f, body, kInk);
        Button(image, text, DeclineButton(w, h), kDecline, "Cancel");
        Button(image, text, ConfirmButton(w, h), kConfirm, "Buy");
        return;
    }
    image.FillRect(0, 0, fw, fh, kShade);
    image.DrawText(text, TitleOf(state->Kind), 0, fh * 0.40f, fw, fh * 0.47f, title, kLightInk);
    image.DrawText(text, state->Subject, fw * 0.05f, fh * 0.48f, fw * 0.95f, fh * 0.53f, body, kLightInk);
    // A negative remaining time means no countdown line. Rounding up shows 4.2 as 5, and 0 appears
    // only once no time is left.
    if (state->RemainingSeconds >= 0) {
        std::string left = "closes in " + std::to_string(static_cast<int>(std::ceil(state->RemainingSeconds))) + " s";
        image.DrawText(text, left, 0, fh * 0.54f, fw, fh * 0.59f, body, kLightInk);
    }
    Button(image, text, CloseButton(w, h), kClose, "X");
}

bool OverlayView::Click(Vector2 point, int width, int height) {
    auto state = Outside::Overlay::Current();
    if (!state) return false;
    if (state->Kind == Outside::OverlayKind::PurchaseConfirm) {
        if (ConfirmButton(width, height).Contains(point)) Outside::Store::ConfirmShownPurchase();
        else if (DeclineButton(width, height).Contains(point)) Outside::Store::DeclineShownPurchase();
    } else if (CloseButton(width, height).Contains(point)) {
        Outside::AdMediation::CloseShowingAd();
    }
    // A click that misses every button is still reported as taken, so the caller can keep it from
    // the game underneath.
    return true;
}

}  // namespace Engine
