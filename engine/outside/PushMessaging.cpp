/*
 * Hands delivered tokens and messages to subscribers through two signals kept in one static state.
 * Each delivery is journaled first and raised second, so its journal line comes before anything
 * the handlers record.
 */
#include "engine/outside/PushMessaging.h"

#include "engine/outside/Journal.h"

namespace Outside {
namespace {

constexpr const char* kService = "PushMessaging";

struct State {
    Signal<const std::string&> Token;
    Signal<const PushMessage&> Message;
};

State& S() {
    static State state;
    return state;
}

}  // namespace

Signal<const std::string&>& PushMessaging::TokenReceived() { return S().Token; }
Signal<const PushMessage&>& PushMessaging::MessageReceived() { return S().Message; }

void PushMessaging::Test::DeliverToken(const std::string& token) {
    Journal::RecordCallback(kService, "TokenReceived", {Mask(token)});
    S().Token.Raise(token);
}

void PushMessaging::Test::DeliverMessage(const PushMessage& message) {
    Journal::RecordCallback(kService, "MessageReceived", {message.From, message.MessageId, message.Data.ToJson()});
    S().Message.Raise(message);
}

// Assigns into the same static object, so references handed out earlier by TokenReceived and
// MessageReceived stay valid.
void PushMessaging::Reset() { S() = State{}; }

}  // namespace Outside
