/*
 * Unpacks a store receipt, which is JSON carried as text inside JSON, and returns the four values
 * the purchase report needs. Each record holds the text of the next, so the parsing order is
 * fixed.
 */
#include "Project/Scripts/AppEvent/Helper_Billing.h"

#include "engine/core/Log.h"

namespace Vorn::AppEvent {

std::string Data_Order_Signed::Json() const { return Engine::Json::Serialize(*this); }

AOSOrder::AOSOrder(const std::string& receipt) {
    newReceipt = Engine::Json::Deserialize<NewOrder>(receipt);
    payload = Engine::Json::Deserialize<Payload>(newReceipt.Payload);
    payLoadJson = Engine::Json::Deserialize<Load_Json_Format_Pay>(payload.json);
    for (const std::string& text : payload.skuDetails) {
        SKUData details = Engine::Json::Deserialize<SKUData>(text);
        // The first matching entry wins and later ones are not parsed, so a malformed text throws
        // only when it comes before the match.
        if (details.productId == payLoadJson.productId) {
            skuDetail = std::move(details);
            break;
        }
    }
    if (!skuDetail) Engine::Log::Info("[Receipt] SkuDetails is Nill");
}

std::optional<Data_Order_Signed> AOSOrder::GetSignedData() const {
    if (!skuDetail) return std::nullopt;
    return Data_Order_Signed{payLoadJson.orderId,      payLoadJson.packageName,   skuDetail->productId,
                             payLoadJson.purchaseTime, payLoadJson.purchaseState, payLoadJson.purchaseToken};
}

Info_Receipt Helper_Billing::GetReceiptInfo(const Outside::Product& product) {
    const AOSOrder order(product.Receipt);
    (void)order.GetSignedData();
    // None of these values comes from skuDetail, so a receipt without matching details still gives
    // a full result.
    return {order.payLoadJson.orderId, order.payload.json, order.payload.signature, order.payLoadJson.purchaseToken};
}

}  // namespace Vorn::AppEvent
