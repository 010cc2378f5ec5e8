/*
 * Keeps a register of declared tests, sorts copies of them into edit-mode and play-mode groups,
 * runs the edit-mode ones in turn and writes results as JSON. An attribute enters its test when
 * constructed and takes it out when destroyed. A manager copies the register once, in its
 * constructor, so later declarations do not reach it and its results are its own.
 */
#include "core/tools/LmUnitTest.h"

#include "core/utils/DictionaryOrder.h"
#include "core/utils/FileUtils.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace {

using DeclaredTests = Engine::OrderedMap<const LmUnitTestAttribute*, LmUnitTestNodeInfo>;

/// A function, because tests declare themselves during static initialisation.
DeclaredTests& Declared() {
    // Built inside the first attribute's constructor and so before that attribute is complete,
    // which means it outlives attributes at namespace scope and their destructors can still use
    // it.
    static DeclaredTests s_tests;
    return s_tests;
}

// The groups are taken by value so that the coroutine keeps the nodes alive by itself. The copy
// shares the nodes with the manager, which therefore sees the results.
Engine::Routine RunInTurn(LmUnitTestNodeManager::Groups groups) {
    for (const auto& group : groups) {
        for (const auto& node : group.second) {
            LmUnitTestCallback callback;
            callback.Initialise(node);
            // Must be cleared before the call, since a test may report at once. Clearing it
            // afterwards would lose that report and the wait would not end.
            node->onFinishedCallback = false;
            node->method.invoke(callback);
            while (!node->onFinishedCallback) {
                co_await Engine::NextFrame();
            }
        }
    }
}

} // namespace

void LmUnitTestCallback::Success(const std::source_location& caller) const {
    if (const auto del = m_delegate.lock()) {
        del->OnSuccess(caller);
    }
}

void LmUnitTestCallback::Failed(const std::source_location& caller) const {
    if (const auto del = m_delegate.lock()) {
        del->OnFailure(caller);
    }
}

LmUnitTestAttribute::LmUnitTestAttribute(UnitTestType testType, std::string groupName, std::string testName,
                                         int priority, LmUnitTestMethod method) {
    LmUnitTestNodeInfo& node = Declared()[this];
    node.priority = priority;
    node.groupName = std::move(groupName);
    node.testName = std::move(testName);
    node.method = std::move(method);
    node.unitTestType = testType;
}

LmUnitTestAttribute::~LmUnitTestAttribute() {
    Declared().Erase(this);
}

LmUnitTestNodeManager::LmUnitTestNodeManager() {
    std::vector<std::shared_ptr<LmUnitTestNodeInfo>> nodes;
    for (const auto& declared : Declared()) {
        nodes.push_back(std::make_shared<LmUnitTestNodeInfo>(declared.second));
    }
    // Sorting by priority first works because the second sort is stable. B1, A2, A1 become B1, A1,
    // A2 and then A1, A2, B1, and equal tests keep their declared order.
    std::ranges::stable_sort(nodes, {}, &LmUnitTestNodeInfo::priority);
    std::ranges::stable_sort(nodes, DictionaryOrder(), &LmUnitTestNodeInfo::groupName);
    for (const auto& node : nodes) {
        Groups& groups = node->unitTestType == UnitTestType::EDIT_MODE ? m_nodeInfoGroupEDIT : m_nodeInfoGroupPLAY;
        groups[node->groupName].push_back(node);
    }
}

Engine::Routine LmUnitTestNodeManager::RunAllMethodsEdit() const {
    return RunInTurn(m_nodeInfoGroupEDIT);
}

bool LmUnitTestNodeManager::SaveToJson(const Groups& groups, std::string_view modeText) {
    nlohmann::ordered_json rows;
    for (const auto& group : groups) {
        for (const auto& node : group.second) {
            // A test that has not reported yet is written with the result false.
            rows.push_back({{"GroupName", node->groupName},
                            {"TestName", node->testName},
                            {"Priority", node->priority},
                            {"Result", node->outputCallback}});
        }
    }
    const nlohmann::ordered_json results{{"UnitTestInfo", rows}};
    // Without a test the rows are still a JSON null, which counts as empty, so no file is written.
    return !rows.empty() && FileUtils::CreateWriteTextFile(
                                "LmTools/tmp", fmt::format("LumoraUnitTestResults_{}.json", modeText), results.dump(4));
}
