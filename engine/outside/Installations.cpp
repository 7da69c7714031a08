/*
 * Answers requests for the installation id and token from a small shared state, through the
 * scheduler and with a journal entry before each callback.
 */
#include "engine/outside/Installations.h"

#include <utility>

#include "engine/outside/Journal.h"
#include "engine/outside/Scheduler.h"

namespace Outside {
namespace {

constexpr const char* kService = "Installations";
constexpr double kAnswerDelay = 0.1;

struct State {
    std::string Id = "standin-installation-0001";
    std::string Token = "standin-installation-token-0001";
};

State& S() {
    static State state;
    return state;
}

}  // namespace

void Installations::GetId(std::function<void(const std::string&)> onDone) {
    Journal::Record(kService, "GetId");
    Scheduler::After(kAnswerDelay, [onDone = std::move(onDone)] {
        // Read when the answer is due, so a SetId made in the meantime shows. The local copy keeps
        // the callback's text unchanged even if the callback itself sets a new id.
        const std::string id = S().Id;
        Journal::RecordCallback(kService, "IdReceived", {id});
        if (onDone) onDone(id);
    });
}

void Installations::GetToken(bool forceRefresh, std::function<void(const std::string&)> onDone) {
    Journal::Record(kService, "GetToken", {forceRefresh ? "true" : "false"});
    // forceRefresh is only journalled; both values lead to the same stored token.
    Scheduler::After(kAnswerDelay, [onDone = std::move(onDone)] {
        const std::string token = S().Token;
        Journal::RecordCallback(kService, "TokenReceived", {Mask(token)});
        if (onDone) onDone(token);
    });
}

void Installations::Test::SetId(const std::string& id) { S().Id = id; }
void Installations::Test::SetToken(const std::string& token) { S().Token = token; }

void Installations::Reset() { S() = State{}; }

}  // namespace Outside
