/*
 * Turns the shop's JSON catalogue into two typed lists and finds entries in them by id. FromText
 * gives each entry its own EntryReader, which checks and converts the fields, remembers the keys
 * it was asked for and finally rejects the rest in Done. A Config_Error ends the parse, so a
 * catalogue is accepted whole or not at all; Load turns that exception into a log entry and an
 * empty catalogue.
 */
#include "Project/Scripts/Configs/ShopConfig.h"

#include <cstdint>
#include <set>

#include "Project/Scripts/Configs/Asset_Files.h"
#include "Project/Scripts/Configs/Config_Error.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"

namespace Vorn::Configs {

namespace {

/// Reads one entry's fields, each at most once; keys it was not asked for are errors, so a
/// misspelt field is found instead of silently keeping its default.
class EntryReader {
public:
    // Holds a reference to the entry, so the parsed document must outlive the reader.
    EntryReader(const Engine::JsonValue& entry, std::string where) : _entry(entry), _where(std::move(where)) {
        if (!entry.is_object()) Fail("", "an entry must be an object");
    }
    // An empty key marks a fault of the entry as a whole and leaves the field part out of the
    // message. Because this never returns, callers can go on using a value right after a failed
    // check.
    [[noreturn]] void Fail(const std::string& key, const std::string& what) const {
        throw Config_Error(_where + (key.empty() ? "" : " field \"" + key + "\"") + ": " + what);
    }
    // Marks the key as used even when it is absent. Null comes back only for an absent optional
    // field, so callers passing required as true may dereference the result.
    const Engine::JsonValue* Field(const std::string& key, bool required) {
        _used.insert(key);
        if (!_entry.contains(key)) {
            if (required) Fail(key, "is required");
            return nullptr;
        }
        return &_entry[key];
    }
    std::string Text(const std::string& key, bool required) {
        const auto* value = Field(key, required);
        if (!value) return "";
        if (!value->is_string()) Fail(key, "a text is required");
        return value->get<std::string>();
    }
    int WholeNumber(const std::string& key) {
        const auto* value = Field(key, true);
        // The range is tested as long long before narrowing to int: 2147483647 passes, 2147483648
        // is refused.
        if (!value->is_number_integer() || value->get<long long>() < 0 || value->get<long long>() > INT32_MAX)
            Fail(key, "a whole number of 0 or more is required");
        return value->get<int>();
    }
    float Price(const std::string& key) {
        const auto* value = Field(key, true);
        if (!value->is_number() || value->get<double>() < 0.0) Fail(key, "a price of 0 or more is required");
        return value->get<float>();
    }
    // An absent name and an empty one both give a null sprite.
    Engine::SpritePtr Icon(const std::string& key) {
        const std::string name = Text(key, false);
        return name.empty() ? nullptr : Engine::Sprite::Named(name);
    }
    std::vector<Reward> Rewards() {
        const auto* list = Field("Rewards", true);
        if (!list->is_array() || list->empty()) Fail("Rewards", "a list of at least one reward is required");
        std::vector<Reward> rewards;
        for (const auto& row : *list) {
            // Each reward gets its own reader with a longer path, such as "ShopItems entry 2
            // reward 0". The vector's size serves as the row number because each pass adds exactly
            // one reward.
            EntryReader r(row, _where + " reward " + std::to_string(rewards.size()));
            Reward reward;
            const std::string currency = r.Text("CurrencyType", true);
            // Records whether a name matched exactly, since the enum value itself cannot show that
            // none did.
            bool known = false;
            for (const auto& [type, name] : Data::JsonEnumNames(Data::CurrencyType{}))
                if (currency == name) {
                    reward.CurrencyType = type;
                    known = true;
                }
            if (!known) r.Fail("CurrencyType", "one of Gold, Cover, Charge and Revive is required");
            reward.Value = r.WholeNumber("Value");
            r.Done();
            rewards.push_back(reward);
        }
        return rewards;
    }
    Outside::ProductType ProductType() {
        const std::string type = Text("ProductType", true);
        if (type == "Consumable") return Outside::ProductType::Consumable;
        if (type == "NonConsumable") return Outside::ProductType::NonConsumable;
        if (type == "Subscription") return Outside::ProductType::Subscription;
        Fail("ProductType", "one of Consumable, NonConsumable and Subscription is required");
    }
    // Must come after the last read of an entry: a key read later would not yet be in _used and
    // would be reported as foreign.
    void Done() const {
        for (const auto& [key, value] : _entry.items())
            if (!_used.count(key)) Fail(key, "is not a field of this entry");
    }

private:
    const Engine::JsonValue& _entry;
    std::string _where;
    std::set<std::string> _used;
};

// The result refers into root, which must stay alive while the list is walked.
const Engine::JsonValue& List(const Engine::JsonValue& root, const char* key, const std::string& source) {
    if (!root.contains(key) || !root[key].is_array())
        throw Config_Error(source + " field \"" + key + "\": a list of entries is required");
    return root[key];
}

}  // namespace

ShopConfig ShopConfig::FromText(std::string_view text, const std::string& source) {
    const Engine::JsonValue root = Asset_Files::ParseJson(text, source);
    if (!root.is_object()) throw Config_Error(source + ": the catalogue must be an object");
    ShopConfig config;
    for (const auto& entry : List(root, "ShopItems", source)) {
        EntryReader r(entry, source + " ShopItems entry " + std::to_string(config.ShopItems.size()));
        shopItem item;
        item.Id = r.Text("Id", true);
        item.CoinCost = r.WholeNumber("CoinCost");
        item.ItemIcon = r.Icon("ItemIcon");
        item.Rewards = r.Rewards();
        r.Done();
        config.ShopItems.push_back(std::move(item));
    }
    for (const auto& entry : List(root, "ShopIapItems", source)) {
        EntryReader r(entry, source + " ShopIapItems entry " + std::to_string(config.ShopIapItems.size()));
        ShopIapItem item;
        item.Id = r.Text("Id", true);
        item.ProductId = r.Text("ProductId", true);
        item.IosProductId = r.Text("IosProductId", false);
        item.LocalPrice = r.Price("LocalPrice");
        item.ProductType = r.ProductType();
        item.ItemIcon = r.Icon("ItemIcon");
        item.Rewards = r.Rewards();
        r.Done();
        config.ShopIapItems.push_back(std::move(item));
    }
    // Runs last, so faults inside the two lists are reported before an extra top-level key.
    for (const auto& [key, value] : root.items())
        if (key != "ShopItems" && key != "ShopIapItems")
            throw Config_Error(source + " field \"" + key + "\": is not a field of the catalogue");
    return config;
}

// One bad entry is enough to leave the whole shop empty; the lookups then return null.
ShopConfig ShopConfig::Load() {
    try {
        return FromText(Asset_Files::ReadText(AssetPath), AssetPath);
    } catch (const Config_Error& e) {
        Engine::Log::Error(std::string("ShopConfig: the shop has no entries: ") + e.what());
        return {};
    }
}

// A miss returns null without logging. The pointer refers into ShopItems and is valid only while
// that vector stays unchanged.
const shopItem* ShopConfig::GetShopItem(const std::string& targetID) const {
    for (const auto& item : ShopItems)
        if (item.Id == targetID) return &item;
    return nullptr;
}

const ShopIapItem* ShopConfig::GetShopIapItem(const std::string& targetID) const {
    for (const auto& item : ShopIapItems)
        if (item.Id == targetID) return &item;
    return nullptr;
}

// Compares ProductId alone; IosProductId takes no part in the match.
const ShopIapItem* ShopConfig::GetShopIapItem_ProductId(const std::string& targetID) const {
    for (const auto& item : ShopIapItems)
        if (item.ProductId == targetID) return &item;
    return nullptr;
}

}  // namespace Vorn::Configs
