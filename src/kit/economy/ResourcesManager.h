#pragma once

#include "core/behaviours/MonoSingleton.h"
#include "engine/base/Event.h"

#include <map>

namespace LmGameplay {

/// Long integers and flags in the preference store.
namespace PreferenceExtension {

/// A stored text that is not a number reads as 0.
std::int64_t GetLong(std::string_view key, std::int64_t defaultValue = 0);
void SetLong(std::string_view key, std::int64_t value);
bool GetBool(std::string_view key, bool defaultValue = false);
void SetBool(std::string_view key, bool value);

} // namespace PreferenceExtension

/// Named amounts, such as wood or gems, kept in the preference store. They saturate. Using an id that has not been
/// registered is a mistake, and throws.
class ResourcesManager final : public MonoSingleton<ResourcesManager> {
public:
    static constexpr std::string_view PREFS_RESOURCE = "Resource_";

    /// Gives the resource's id and its new amount.
    static inline Engine::Event<const std::string&, std::int64_t> ResourceValueChanged;
    static void SendResourceValueChanged(const std::string& resource, std::int64_t newValue) {
        ResourceValueChanged.Raise(resource, newValue);
    }

    /// Loads the stored amount and announces it.
    void RegisterResource(const std::string& resourceId);

    std::int64_t GetResource(const std::string& resourceId) const { return m_resourcesValues.at(resourceId); }
    bool CanAfford(const std::string& resourceId, std::int64_t cost) const { return GetResource(resourceId) >= cost; }

    void Add(const std::string& resourceId, std::int64_t value);
    void OverrideValue(const std::string& resourceId, std::int64_t newValue);

    /// False, and nothing changes, when the amount is too low.
    bool Purchase(const std::string& resourceId, std::int64_t cost);

private:
    std::map<std::string, std::int64_t> m_resourcesValues;
};

} // namespace LmGameplay
