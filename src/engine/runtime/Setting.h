#pragma once

#include "engine/resources/Fields.h"

namespace Engine {

/// The configuration file: what a phone build would have as build settings.
namespace Configuration {

/// Sets the settings that `yaml` names, until the run ends. Nested maps give the dotted names. Throws DataError for
/// malformed text, an unknown name or a value of the wrong kind.
void Apply(const std::string& yaml, const std::string& fileName);

void Declare(std::string_view name, std::function<void(const Node&)> set, Action reset);

} // namespace Configuration

/// One entry of the configuration file, declared at namespace scope beside the code that reads it:
///
///     const Engine::Setting<std::string> LIVE_ADDRESS("server.liveAddress", "https://localhost:8743");
template <class T>
class Setting {
public:
    Setting(std::string_view name, const T& fallback) : m_value(fallback) {
        Configuration::Declare(
            name, [this](const Node& node) { ReadValue(node, Scope(), m_value); },
            [this, fallback] { m_value = fallback; });
    }
    Setting(const Setting&) = delete;
    Setting& operator=(const Setting&) = delete;

    const T& operator*() const { return m_value; }
    const T* operator->() const { return &m_value; }

private:
    mutable T m_value;
};

} // namespace Engine
