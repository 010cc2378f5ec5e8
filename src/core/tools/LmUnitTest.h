#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/scene/Routine.h"

#include <source_location>
#include <string>
#include <vector>

// A runner for checks that live inside the game and may take several frames. The project's own tests are in tests/.

enum class UnitTestType { EDIT_MODE, PLAY_MODE };

/// Through which a test reports, at once or in a later frame. Without a delegate a report goes nowhere.
class LmUnitTestCallback {
public:
    class IDelegate {
    public:
        virtual ~IDelegate() = default;

        virtual void OnSuccess(const std::source_location& caller) = 0;
        virtual void OnFailure(const std::source_location& caller) = 0;
    };

    void Initialise(std::weak_ptr<IDelegate> del) { m_delegate = std::move(del); }

    void Success(const std::source_location& caller = std::source_location::current()) const;
    void Failed(const std::source_location& caller = std::source_location::current()) const;

private:
    std::weak_ptr<IDelegate> m_delegate;
};

/// The function that carries a test out. It may keep a copy of the callback.
struct LmUnitTestMethod {
    std::string className;
    std::string methodName;
    void (*invoke)(const LmUnitTestCallback&) = nullptr;
};

/// Declares a test for as long as it lives. It usually stands at namespace scope beside the test:
///
///     const LmUnitTestAttribute SAVES(UnitTestType::EDIT_MODE, "Data", "Saves", 1, {"Disk", "Saves", Disk::Saves});
class LmUnitTestAttribute {
public:
    LmUnitTestAttribute(UnitTestType testType, std::string groupName, std::string testName, int priority,
                        LmUnitTestMethod method);
    LmUnitTestAttribute(const LmUnitTestAttribute&) = delete;
    LmUnitTestAttribute& operator=(const LmUnitTestAttribute&) = delete;
    ~LmUnitTestAttribute();
};

/// One test that was found, and what became of it.
struct LmUnitTestNodeInfo final : LmUnitTestCallback::IDelegate {
    int priority = 0;
    std::string groupName;
    std::string testName;
    LmUnitTestMethod method;
    UnitTestType unitTestType = UnitTestType::EDIT_MODE;
    bool outputCallback = false;     ///< Whether it passed.
    bool onFinishedCallback = false; ///< Whether it has reported.

    void OnSuccess(const std::source_location& /*caller*/) override { Finish(true); }
    void OnFailure(const std::source_location& /*caller*/) override { Finish(false); }

private:
    void Finish(bool passed) {
        outputCallback = passed;
        onFinishedCallback = true;
    }
};

/// Collects the declared tests into groups, sorted by name and within each by priority, and runs them.
class LmUnitTestNodeManager {
public:
    using Groups = Engine::OrderedMap<std::string, std::vector<std::shared_ptr<LmUnitTestNodeInfo>>>;

    LmUnitTestNodeManager();

    const Groups& NodeInfoGroupEDIT() const { return m_nodeInfoGroupEDIT; }
    const Groups& NodeInfoGroupPLAY() const { return m_nodeInfoGroupPLAY; }

    /// Runs the edit-mode tests, each once the one before has reported. A test that throws ends the routine.
    Engine::Routine RunAllMethodsEdit() const;

    /// Does nothing.
    void InvokeAllTestMethods() const {}

    /// Writes the results to LmTools/tmp below the working folder. False when there are none or the write fails.
    static bool SaveToJson(const Groups& groups, std::string_view modeText);

private:
    Groups m_nodeInfoGroupEDIT;
    Groups m_nodeInfoGroupPLAY;
};
