/*
 * Turns the JSON catalogue into typed skin objects and answers lookups over them. Each row goes
 * through a RowReader, which checks types and records the keys it was asked for. MakeKind picks
 * the class from the row's "kind" and reads that kind's own fields, then FromText reads the shared
 * ones and rejects keys left over. A bad row or a missing default skin throws, so a caller gets a
 * complete catalogue or none. The lookups scan the list from the front and hand out shared
 * pointers to the same objects.
 */
#include "Project/Scripts/Items/Provider_Items.h"

#include <algorithm>
#include <functional>
#include <set>

#include "Project/Scripts/Configs/Asset_Files.h"
#include "Project/Scripts/Configs/Config_Error.h"
#include "Project/Scripts/Items/Skins/BalloonItems/Attempts_Balloon_For.h"
#include "Project/Scripts/Items/Skins/BalloonItems/Count_Balloon_For_Balloon.h"
#include "Project/Scripts/Items/Skins/BalloonItems/Default_Balloon.h"
#include "Project/Scripts/Items/Skins/BalloonItems/League_Balloon_For_Leaderboard.h"
#include "Project/Scripts/Items/Skins/BalloonItems/Premium_Balloon.h"
#include "Project/Scripts/Items/Skins/BalloonItems/Reward_Balloon_For.h"
#include "Project/Scripts/Items/Skins/BalloonItems/Score_Balloon_For_Best.h"
#include "Project/Scripts/Items/Skins/ProtectorItems/Default_Protector.h"
#include "Project/Scripts/Items/Skins/ProtectorItems/Premium_Protector.h"
#include "Project/Scripts/Items/Skins/ProtectorItems/Reward_Protector_For.h"
#include "engine/core/SceneObject.h"
#include "engine/json/Json.h"

namespace Vorn::Items {

namespace {

using Configs::Config_Error;
using namespace Skins;
using namespace Skins::BalloonItems;
using namespace Skins::ProtectorItems;

// Reads one row and remembers the keys asked for, present or not, so that Done can find those
// nobody read. It keeps a reference to the row, so the parsed JSON has to outlive it.
class RowReader {
public:
    RowReader(const Engine::JsonValue& row, std::string where) : _row(row), _where(std::move(where)) {
        if (!row.is_object()) Fail("", "a row must be an object");
    }
    // An empty key leaves the field part out. Row 2 without an id gives:
    // Configs/Provider_Items.json row 2 field "_id": is required. If row 2 is not an object, the
    // message reads: Configs/Provider_Items.json row 2: a row must be an object.
    [[noreturn]] void Fail(const std::string& key, const std::string& what) const {
        throw Config_Error(_where + (key.empty() ? "" : " field \"" + key + "\"") + ": " + what);
    }
    // Only a missing key may fall back to an empty text; a value of the wrong type, null included,
    // fails even when the field is optional.
    std::string Text(const std::string& key, bool required) {
        _used.insert(key);
        if (!_row.contains(key)) {
            if (required) Fail(key, "is required");
            return "";
        }
        if (!_row[key].is_string()) Fail(key, "a text is required");
        return _row[key].get<std::string>();
    }
    bool Bool(const std::string& key) {
        _used.insert(key);
        if (!_row.contains(key)) return false;
        if (!_row[key].is_boolean()) Fail(key, "true or false is required");
        return _row[key].get<bool>();
    }
    // The fallback serves only an absent key. With a fallback of 3, no key gives 3 and a written 0
    // gives 0, while -1, 2.5 or "5" fails.
    int Threshold(const std::string& key, int fallback) {
        _used.insert(key);
        if (!_row.contains(key)) return fallback;
        if (!_row[key].is_number_integer() || _row[key].get<int>() < 0)
            Fail(key, "a whole number of 0 or more is required");
        return _row[key].get<int>();
    }
    // Has to come after all reads, since a key not yet asked for counts as unknown. Without this
    // check a misspelt optional setting would silently get its default. A threshold on a
    // Default_Balloon row is an error too, because that kind never asks for it.
    void Done() const {
        for (const auto& [key, value] : _row.items())
            if (!_used.count(key)) Fail(key, "is not a setting of this kind");
    }

private:
    const Engine::JsonValue& _row;
    std::string _where;
    std::set<std::string> _used;
};

template <class T>
std::shared_ptr<T> Balloon(RowReader& r) {
    auto item = std::make_shared<T>();
    item->_sprite = Engine::Sprite::Named(r.Text("_sprite", true));
    return item;
}

template <class T>
std::shared_ptr<T> Protector(RowReader& r) {
    auto item = std::make_shared<T>();
    item->_prefab = r.Text("_prefab", true);
    return item;
}

// Reads only what differs by kind; FromText fills the shared fields afterwards. The two reward
// kinds use a count of 3 when the row gives none, the other thresholds fall back to 0.
std::shared_ptr<SkinItem> MakeKind(const std::string& kind, RowReader& r) {
    if (kind == "Default_Balloon") return Balloon<Default_Balloon>(r);
    if (kind == "Premium_Balloon") return Balloon<Premium_Balloon>(r);
    if (kind == "League_Balloon_For_Leaderboard") return Balloon<League_Balloon_For_Leaderboard>(r);
    if (kind == "Reward_Balloon_For") {
        auto item = Balloon<Reward_Balloon_For>(r);
        item->_needWatchRewardsCount = r.Threshold("_needWatchRewardsCount", 3);
        return item;
    }
    if (kind == "Attempts_Balloon_For") {
        auto item = Balloon<Attempts_Balloon_For>(r);
        item->_needAttemptsCount = r.Threshold("_needAttemptsCount", 0);
        return item;
    }
    if (kind == "Score_Balloon_For_Best") {
        auto item = Balloon<Score_Balloon_For_Best>(r);
        item->_needBestScoreToOpen = r.Threshold("_needBestScoreToOpen", 0);
        return item;
    }
    if (kind == "Count_Balloon_For_Balloon") {
        auto item = Balloon<Count_Balloon_For_Balloon>(r);
        item->_needGetBalloonsCount = r.Threshold("_needGetBalloonsCount", 0);
        return item;
    }
    if (kind == "Default_Protector") return Protector<Default_Protector>(r);
    if (kind == "Premium_Protector") return Protector<Premium_Protector>(r);
    if (kind == "Reward_Protector_For") {
        auto item = Protector<Reward_Protector_For>(r);
        item->_needWatchRewardsCount = r.Threshold("_needWatchRewardsCount", 3);
        return item;
    }
    // Fail always throws, so this path needs no return value.
    r.Fail("kind", "unknown skin kind \"" + kind + "\"");
}

}  // namespace

Provider_Items Provider_Items::FromText(std::string_view text, const std::string& source) {
    const Engine::JsonValue root = Configs::Asset_Files::ParseJson(text, source);
    if (!root.is_object() || !root.contains("_items") || !root["_items"].is_array())
        throw Config_Error(source + " field \"_items\": a list of items is required");
    Provider_Items provider;
    // Rows are counted from 0 in messages, so the first entry of the list is "row 0".
    size_t index = 0;
    for (const auto& row : root["_items"]) {
        RowReader r(row, source + " row " + std::to_string(index++));
        const std::string kind = r.Text("kind", true);
        auto item = MakeKind(kind, r);
        item->_id = r.Text("_id", true);
        item->_canBeGift = r.Bool("_canBeGift");
        item->_shopLocalizationKey = r.Text("_shopLocalizationKey", false);
        r.Done();
        provider._items.push_back(std::move(item));
    }
    // Goes through GetItem and its first match, so with two "balloon_0" rows it is the first one
    // that must be of the default kind. It runs after the loop because the defaults may stand
    // anywhere in the list.
    auto requireDefault = [&](const char* id, const std::function<bool(const Item&)>& isDefault, const char* kind) {
        auto item = provider.GetItem(id);
        if (!item || !isDefault(*item))
            throw Config_Error(source + " field \"_items\": \"" + id + "\" must exist and be a " + kind);
    };
    requireDefault(
        DefaultBalloonId, [](const Item& i) { return dynamic_cast<const Default_Balloon*>(&i) != nullptr; },
        "Default_Balloon");
    requireDefault(
        DefaultProtectorId, [](const Item& i) { return dynamic_cast<const Default_Protector*>(&i) != nullptr; },
        "Default_Protector");
    return provider;
}

Provider_Items Provider_Items::Load() { return FromText(Configs::Asset_Files::ReadText(AssetPath), AssetPath); }

std::vector<std::shared_ptr<Item>> Provider_Items::GetAllGiftItems() const {
    std::vector<std::shared_ptr<Item>> out;
    for (const auto& item : _items)
        if (item->CanBeGift()) out.push_back(item);
    return out;
}

std::vector<std::shared_ptr<SkinItem>> Provider_Items::GetAllSkinsItem() const {
    std::vector<std::shared_ptr<SkinItem>> out;
    // The cast gives null for an item that is not a skin, which leaves it out.
    for (const auto& item : _items)
        if (auto skin = std::dynamic_pointer_cast<SkinItem>(item)) out.push_back(skin);
    return out;
}

std::shared_ptr<Item> Provider_Items::GetItem(const std::string& id) const {
    for (const auto& item : _items)
        if (item->Id() == id) return item;
    return nullptr;
}

// The outer loop runs over the catalogue, so order and repeats in ids do not matter: for items a,
// b, c and ids c, a, c, x the result is a, c, and the unknown x is ignored.
std::vector<std::shared_ptr<Item>> Provider_Items::GetItems(const std::vector<std::string>& ids) const {
    std::vector<std::shared_ptr<Item>> out;
    for (const auto& item : _items)
        if (std::find(ids.begin(), ids.end(), item->Id()) != ids.end()) out.push_back(item);
    return out;
}

}  // namespace Vorn::Items
