#pragma once

#include <string>
#include <tuple>

#include "engine/json/JsonField.h"

namespace VESTRA::Data {

/// The cross-promotion offer the panel shows, as cached from its request.
struct Response_Get_Cross_Promotion {
    std::string AndroidBundleId;
    std::string AppStoreId;
    std::string ButtonText;
    int Format = 0;
    std::string Text;
    std::string Url;
    std::string ImpressionUrl;
    std::string ClickUrl;
    std::string GameId;
    std::string GameName;
    std::string Creative;

    /// "GameName: … Url: … Text: … Format: … ImpUrl: … ClickUrl: … Game: … Text: … ButtonText: …
    /// Android Bundle: … Creative: …", for diagnostics.
    std::string ToString() const;

    static constexpr auto JsonFields() {
        using R = Response_Get_Cross_Promotion;
        return std::tuple{
            Engine::JsonKey("android_bundle_id", &R::AndroidBundleId),
            Engine::JsonKey("app_store_id", &R::AppStoreId),
            Engine::JsonKey("button_text", &R::ButtonText),
            Engine::JsonKey("format", &R::Format),
            Engine::JsonKey("text", &R::Text),
            Engine::JsonKey("url", &R::Url),
            Engine::JsonKey("impression_url", &R::ImpressionUrl),
            Engine::JsonKey("click_url", &R::ClickUrl),
            Engine::JsonKey("game_id", &R::GameId),
            Engine::JsonKey("game_name", &R::GameName),
            Engine::JsonKey("creative", &R::Creative),
        };
    }
};

}  // namespace VESTRA::Data
