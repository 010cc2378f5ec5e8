/*
 * Holds named 64-bit amounts in a map and mirrors them in the preference store as decimal text
 * under a prefixed key. RegisterResource has to come first for an id, as it creates the map entry
 * that the other methods look up. Add and Purchase work out a new amount and hand it to
 * OverrideValue, which updates the map, the store and the listeners in that order.
 */
#include "kit/economy/ResourcesManager.h"

#include "engine/base/Strings.h"
#include "engine/io/Preferences.h"

namespace LmGameplay {
namespace {

const Engine::Registration<ResourcesManager> RESOURCES_MANAGER("LmGameplay.ResourcesManager");

std::string PreferenceKey(const std::string& resourceId) {
    return std::string(ResourcesManager::PREFS_RESOURCE) + resourceId;
}

} // namespace

std::int64_t PreferenceExtension::GetLong(std::string_view key, std::int64_t defaultValue) {
    const std::string text = Engine::Preferences::GetString(key);
    return text.empty() ? defaultValue : Engine::Strings::Parse<std::int64_t>(text).value_or(0);
}

void PreferenceExtension::SetLong(std::string_view key, std::int64_t value) {
    Engine::Preferences::SetString(key, std::to_string(value));
}

bool PreferenceExtension::GetBool(std::string_view key, bool defaultValue) {
    // A stored number other than 1 reads as false, even when the default is true.
    return Engine::Preferences::GetInt(key, defaultValue ? 1 : 0) == 1;
}

void PreferenceExtension::SetBool(std::string_view key, bool value) {
    Engine::Preferences::SetInt(key, value ? 1 : 0);
}

void ResourcesManager::RegisterResource(const std::string& resourceId) {
    const std::int64_t amount = PreferenceExtension::GetLong(PreferenceKey(resourceId));
    m_resourcesValues[resourceId] = amount;
    SendResourceValueChanged(resourceId, amount);
}

void ResourcesManager::Add(const std::string& resourceId, std::int64_t value) {
    OverrideValue(resourceId, Engine::SaturatingAdd(GetResource(resourceId), value));
}

void ResourcesManager::OverrideValue(const std::string& resourceId, std::int64_t newValue) {
    // For an unregistered id, at() throws here, before anything is stored or announced.
    m_resourcesValues.at(resourceId) = newValue;
    PreferenceExtension::SetLong(PreferenceKey(resourceId), newValue);
    SendResourceValueChanged(resourceId, newValue);
}

bool ResourcesManager::Purchase(const std::string& resourceId, std::int64_t cost) {
    if (!CanAfford(resourceId, cost)) {
        return false;
    }
    OverrideValue(resourceId, Engine::SaturatingSubtract(GetResource(resourceId), cost));
    return true;
}

} // namespace LmGameplay
