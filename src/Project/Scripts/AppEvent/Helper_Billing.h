#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/json/Json.h"
#include "engine/outside/Store.h"

namespace Vorn::AppEvent {

// The store receipt's records, read with the keys equal to the field names; absent keys keep the
// defaults and keys without a field are ignored.

/// The outer receipt.
struct NewOrder {
    std::string Store;
    std::string TransactionID;
    /// The next record's JSON.
    std::string Payload;
    void Log() const {}
    static constexpr auto JsonFields() {
        return std::tuple{Engine::JsonKey("Store", &NewOrder::Store),
                          Engine::JsonKey("TransactionID", &NewOrder::TransactionID),
                          Engine::JsonKey("Payload", &NewOrder::Payload)};
    }
};

struct Payload {
    /// The purchase record's JSON.
    std::string json;
    std::string signature;
    /// Product-details JSON texts.
    std::vector<std::string> skuDetails;
    bool isPurchaseHistorySupported = false;
    void Log() const {}
    static constexpr auto JsonFields() {
        return std::tuple{Engine::JsonKey("json", &Payload::json), Engine::JsonKey("signature", &Payload::signature),
                          Engine::JsonKey("skuDetails", &Payload::skuDetails),
                          Engine::JsonKey("isPurchaseHistorySupported", &Payload::isPurchaseHistorySupported)};
    }
};

/// The purchase record.
struct Load_Json_Format_Pay {
    std::string orderId;
    std::string packageName;
    std::string productId;
    std::int64_t purchaseTime = 0;
    std::int32_t purchaseState = 0;
    std::string purchaseToken;
    std::int32_t quantity = 0;
    bool acknowledged = false;
    void Log() const {}
    static constexpr auto JsonFields() {
        using P = Load_Json_Format_Pay;
        return std::tuple{Engine::JsonKey("orderId", &P::orderId),
                          Engine::JsonKey("packageName", &P::packageName),
                          Engine::JsonKey("productId", &P::productId),
                          Engine::JsonKey("purchaseTime", &P::purchaseTime),
                          Engine::JsonKey("purchaseState", &P::purchaseState),
                          Engine::JsonKey("purchaseToken", &P::purchaseToken),
                          Engine::JsonKey("quantity", &P::quantity),
                          Engine::JsonKey("acknowledged", &P::acknowledged)};
    }
};

/// One product's details.
struct SKUData {
    std::string productId, type, title, name, description, price;
    std::int64_t price_amount_micros = 0;
    std::string price_currency_code, skuDetailsToken;
    void Log() const {}
    static constexpr auto JsonFields() {
        using S = SKUData;
        return std::tuple{Engine::JsonKey("productId", &S::productId),
                          Engine::JsonKey("type", &S::type),
                          Engine::JsonKey("title", &S::title),
                          Engine::JsonKey("name", &S::name),
                          Engine::JsonKey("description", &S::description),
                          Engine::JsonKey("price", &S::price),
                          Engine::JsonKey("price_amount_micros", &S::price_amount_micros),
                          Engine::JsonKey("price_currency_code", &S::price_currency_code),
                          Engine::JsonKey("skuDetailsToken", &S::skuDetailsToken)};
    }
};

struct Data_Order_Signed {
    std::string orderId, packageName, productId;
    std::int64_t purchaseTime = 0;
    std::int32_t purchaseState = 0;
    std::string purchaseToken;
    std::string Json() const;
    static constexpr auto JsonFields() {
        using D = Data_Order_Signed;
        return std::tuple{Engine::JsonKey("orderId", &D::orderId),
                          Engine::JsonKey("packageName", &D::packageName),
                          Engine::JsonKey("productId", &D::productId),
                          Engine::JsonKey("purchaseTime", &D::purchaseTime),
                          Engine::JsonKey("purchaseState", &D::purchaseState),
                          Engine::JsonKey("purchaseToken", &D::purchaseToken)};
    }
};

/// The four records of one store receipt.
class AOSOrder {
public:
    /// Reads the receipt text. Throws Engine::JsonError when a text is missing or not JSON.
    explicit AOSOrder(const std::string& receipt);
    /// Both the purchase record and its product details, or nothing.
    std::optional<Data_Order_Signed> GetSignedData() const;

    NewOrder newReceipt;
    Payload payload;
    Load_Json_Format_Pay payLoadJson;
    /// The details whose product id is the purchase record's.
    std::optional<SKUData> skuDetail;
};

/// What the purchase report takes out of a store receipt. The signature is not verified here.
struct Info_Receipt {
    std::string OrderId;
    std::string PurchaseJson;
    std::string Signature;
    std::string PurchaseToken;
};

class Helper_Billing {
public:
    /// Throws Engine::JsonError when the receipt cannot be read.
    static Info_Receipt GetReceiptInfo(const Outside::Product& product);
};

}  // namespace Vorn::AppEvent
