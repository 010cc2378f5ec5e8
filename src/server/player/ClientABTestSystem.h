#pragma once

#include "core/json/Json.h"
#include "engine/resources/Fields.h"

class ServerInterface;

/// One arm of a test.
struct ClientABTestGroup {
    static void Describe(Engine::Fields<ClientABTestGroup>& fields);

    /// What the game calls the group. The server knows it by a letter: "A" for the first, "B" for the second.
    std::string clientID;
    float weight = 0;
};

/// A test whose groups are drawn on the device.
struct ClientABTest {
    static void Describe(Engine::Fields<ClientABTest>& fields);

    bool assignPlayers = true;
    /// What the server calls the test.
    std::string solvaneID;
    std::vector<ClientABTestGroup> groups;
};

/// The asset that lists the tests.
struct ClientABTestScriptable {
    static void Describe(Engine::Fields<ClientABTestScriptable>& fields);

    std::vector<ClientABTest> clientABTests;
};

/// Puts an installation into one group of each test, once and for good, just before its player is created.
class ClientABTestSystem : public Engine::Tracked {
public:
    struct Selection {
        /// Empty when the test has no groups.
        std::string clientID;
        std::string letter;
    };

    /// `host` may be null.
    void Initialise(const ServerInterface* host);

    /// Draws and saves a group for each test that has none. Gives their letters by test, or none when none was drawn.
    std::optional<Json::Table> AssignGroups() const;

    /// Draws a group by weight.
    static Selection SelectGroupForTest(const ClientABTest& test);

    /// The `clientID` of the saved group; empty when there is none.
    std::string GetGroupIDFromTestID(const std::string& solvaneID) const;

private:
    Engine::Asset<ClientABTestScriptable> m_clientAB;
};
