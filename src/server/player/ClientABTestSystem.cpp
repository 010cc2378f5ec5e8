/*
 * Draws a group for the tests that have no saved one yet and keeps the choice under the test's id.
 * AssignGroups walks the tests of the asset that Initialise took from the host, draws through
 * SelectGroupForTest, saves the group's clientID and returns the letters, which PlayerHandler
 * sends along when it creates the player. GetGroupIDFromTestID reads the same saved entries, and
 * AssignGroups relies on it to skip a test that already has a group.
 */
#include "server/player/ClientABTestSystem.h"

#include "core/facade/CoreAccess.h"
#include "core/save/Buckets.h"
#include "engine/runtime/Random.h"
#include "server/ServerInterface.h"

void ClientABTestGroup::Describe(Engine::Fields<ClientABTestGroup>& fields) {
    fields.Add("clientID", &ClientABTestGroup::clientID);
    fields.Add("weight", &ClientABTestGroup::weight);
}

void ClientABTest::Describe(Engine::Fields<ClientABTest>& fields) {
    fields.Add("assignPlayers", &ClientABTest::assignPlayers);
    fields.Add("solvaneID", &ClientABTest::solvaneID);
    fields.Add("groups", &ClientABTest::groups);
}

void ClientABTestScriptable::Describe(Engine::Fields<ClientABTestScriptable>& fields) {
    fields.Add("clientABTests", &ClientABTestScriptable::clientABTests);
}

void ClientABTestSystem::Initialise(const ServerInterface* host) {
    if (host) {
        m_clientAB = host->GetClientAB();
    }
}

std::optional<Json::Table> ClientABTestSystem::AssignGroups() const {
    if (!m_clientAB) {
        return std::nullopt;
    }
    Json::Table letters;
    for (const ClientABTest& test : m_clientAB->clientABTests) {
        if (test.assignPlayers && !test.solvaneID.empty() && GetGroupIDFromTestID(test.solvaneID).empty()) {
            const Selection group = SelectGroupForTest(test);
            letters[test.solvaneID] = group.letter;
            Vovaduva::Core()->SetString(BucketClientAB::AB_TEST_GROUP, group.clientID, test.solvaneID);
        }
    }
    return letters.empty() ? std::nullopt : std::optional(std::move(letters));
}

ClientABTestSystem::Selection ClientABTestSystem::SelectGroupForTest(const ClientABTest& test) {
    float sum = 0;
    for (const ClientABTestGroup& group : test.groups) {
        sum += group.weight;
    }
    const float draw = Engine::Random::Range(0.0f, sum);
    float runningTotal = 0;
    char letter = 'A';
    for (const ClientABTestGroup& group : test.groups) {
        runningTotal += group.weight;
        // With weights 1 and 3 the sum is 4: a draw of 0.8 stops at the first group, letter A,
        // while a draw of 2.5 passes 1 and stops at 4, letter B. The weights need not add up to 1.
        if (runningTotal >= draw) {
            return {group.clientID, {letter}};
        }
        ++letter;
    }
    return {{}, {letter}};
}

std::string ClientABTestSystem::GetGroupIDFromTestID(const std::string& solvaneID) const {
    return solvaneID.empty() ? "" : Vovaduva::Core()->GetString(BucketClientAB::AB_TEST_GROUP, {}, solvaneID);
}
