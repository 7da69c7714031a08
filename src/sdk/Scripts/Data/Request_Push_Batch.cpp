/*
 * Turns the events of a push batch into one JSON array.
 */
#include "sdk/Scripts/Data/Request_Push_Batch.h"

namespace VESTRA::Data {

Engine::JsonValue Request_Push_Batch::DataJson() const {
    Engine::JsonValue list = Engine::JsonValue::array();
    // Null entries are skipped, so the array can be shorter than Data.
    for (const auto& item : Data)
        if (item) list.push_back(item->ToJson());
    return list;
}

}  // namespace VESTRA::Data
