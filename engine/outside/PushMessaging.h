#pragma once

#include <string>

#include "engine/outside/Properties.h"
#include "engine/outside/Signal.h"

namespace Outside {

struct PushMessage {
    std::string From;
    std::string MessageId;
    Properties Data;
};

/// Stand-in of the suite's push messaging. Main thread only. Nothing arrives
/// unless a test delivers it.
class PushMessaging {
public:
    static Signal<const std::string&>& TokenReceived();
    static Signal<const PushMessage&>& MessageReceived();

    struct Test {
        /// Raises `TokenReceived`; the journal holds the token masked.
        static void DeliverToken(const std::string& token);
        static void DeliverMessage(const PushMessage& message);
    };

    static void Reset();
};

}  // namespace Outside
