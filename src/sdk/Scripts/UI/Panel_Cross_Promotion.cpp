/*
 * Plays a cached promotional video with its offer's texts and reports impressions and clicks. Show
 * fills the labels and starts PlayRoutine, which reveals the panel, waits for the player and
 * starts it; the player's events come back to OnPlayerStarted and OnPlayerError. The offer is not
 * stored here but read from the cache again at each use. Failures in Show or the player end in
 * Hide, while those in reporting are only logged.
 */
#include "sdk/Scripts/UI/Panel_Cross_Promotion.h"

#include <stdexcept>

#include "engine/core/SceneObject.h"
#include "engine/media/VideoPlayer.h"
#include "engine/outside/UrlOpener.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RichText.h"
#include "sdk/Scripts/Analytics/Analytics_VESTRA.h"
#include "sdk/Scripts/Core/Log.h"
#include "sdk/Scripts/Internal/Promo_VESTRA_Cross.h"
#include "sdk/Scripts/Internal/Storage_Unity.h"
#include "sdk/Scripts/Internal/Utils/Constants.h"

namespace VESTRA::UI {

namespace {

using Internal::Promo_VESTRA_Cross;

Core::Log& Logger() { return Core::Log::Instance(); }

/// The cache's offer; throws without one.
const Promo_VESTRA_Cross::Offer& CurrentOffer() {
    auto* cache = Promo_VESTRA_Cross::Instance();
    if (!cache || !cache->Game()) throw std::runtime_error("No cross promo offer in the cache");
    // Not a copy, so callers use it at once and do not keep it.
    return *cache->Game();
}

}  // namespace

void Panel_Cross_Promotion::Awake() {
    Mono_Auto_Singleton::Awake();
    // Keeps the whole root across scene loads, and with it whatever else sits under that root.
    GetTransform().Root().GetSceneObject().DontDestroyOnLoad();
    const Engine::Handle<Panel_Cross_Promotion> self(this);
    if (auto* player = Player.Get()) {
        // The subscriptions are kept in members, and the handle makes an event for a destroyed
        // panel do nothing.
        _started = player->Started().Subscribe([self](Engine::VideoPlayer&) {
            if (auto* panel = self.Get()) panel->OnPlayerStarted();
        });
        _error = player->ErrorReceived().Subscribe([self](Engine::VideoPlayer&, const std::string& message) {
            if (auto* panel = self.Get()) panel->OnPlayerError(message);
        });
    }
    if (auto* button = PlayButton.Get())
        button->OnClick().AddListener([self] {
            if (auto* panel = self.Get()) panel->OnPlayClick();
        });
    if (auto* button = CloseButton.Get())
        button->OnClick().AddListener([self] {
            if (auto* panel = self.Get()) panel->Hide();
        });
}

void Panel_Cross_Promotion::Show() {
    if (!Internal::Storage_Unity::Instance().HasKey(Internal::Utils::Constants::CrossPromotionData)) return;
    try {
        Logger().Info("Showing Cross Promotion panel...", "Show");
        // Ends a PlayRoutine still waiting from an earlier Show, which would otherwise drive the
        // same player beside the new one.
        StopAllRoutines();
        const Promo_VESTRA_Cross::Offer& offer = CurrentOffer();
        const auto video = Promo_VESTRA_Cross::Instance()->VideoPath();
        // Thrown to reach the catch below, so a missing path is logged and hides the panel like
        // other failures.
        if (!video) throw std::runtime_error("The cross promo offer names no video file");
        if (auto* player = Player.Get()) player->SetUrl("file://" + video->string());
        if (auto* headline = HeadlineText.Get()) headline->SetText(offer.Text);
        if (auto* button = ButtonText.Get()) button->SetText(offer.ButtonText);
        StartRoutine(PlayRoutine());
    } catch (const std::exception& e) {
        Logger().Exception(e, "Show");
        Hide();
    }
}

Engine::Routine Panel_Cross_Promotion::PlayRoutine() {
    // Shown before the video is ready, so the headline and button are already there while the
    // player prepares.
    if (auto* root = CrossPromoGO.Get()) root->SetActive(true);
    auto* player = Player.Get();
    if (!player) co_return;
    player->Prepare();
    while (!player->IsPrepared()) co_await Engine::NextFrame{};
    // Set between preparing and playing, so the image already has the player's texture when the
    // video starts.
    if (auto* image = Image.Get()) image->SetTexture(player->GetTexture());
    player->Play();
}

void Panel_Cross_Promotion::Hide() {
    if (auto* root = CrossPromoGO.Get()) root->SetActive(false);
    // A routine still waiting for the video would otherwise start it behind the hidden panel.
    StopAllRoutines();
    if (auto* player = Player.Get()) player->Stop();
}

void Panel_Cross_Promotion::OnPlayerStarted() {
    Logger().Debug("VideoPlayer: started", "PlayerOnStarted");
    try {
        // Reported when the video starts rather than in Show, so a video that fails to load counts
        // no impression.
        const Promo_VESTRA_Cross::Offer& offer = CurrentOffer();
        if (auto* analytics = Analytics::Analytics_VESTRA::Instance())
            analytics->LogCrossPromoImpression(offer.GameId, offer.GameName, offer.Creative);
    } catch (const std::exception& e) {
        Logger().Exception(e, "PlayerOnStarted");
    }
}

void Panel_Cross_Promotion::OnPlayerError(const std::string& message) {
    Logger().Debug("VideoPlayer: error: " + message, "PlayerOnError");
    Hide();
}

void Panel_Cross_Promotion::OnPlayClick() {
    try {
        const Promo_VESTRA_Cross::Offer& offer = CurrentOffer();
        // Logged before the store address is looked up, so a click on an offer without one still
        // counts.
        if (auto* analytics = Analytics::Analytics_VESTRA::Instance())
            analytics->LogCrossPromoClick(offer.GameId, offer.GameName, offer.Creative);
        if (const auto store = Promo_VESTRA_Cross::StoreAddress(offer)) Outside::UrlOpener::OpenUrl(*store);
    } catch (const std::exception& e) {
        Logger().Exception(e, "OnPlayClick");
    }
}

}  // namespace VESTRA::UI
