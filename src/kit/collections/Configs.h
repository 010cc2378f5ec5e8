#pragma once

#include "core/behaviours/MonoSingleton.h"

#include <filesystem>

namespace LmGameplay {

/// What all configs share.
class ConfigBase {
public:
    static constexpr std::string_view CONFIG_LOCATION = "Configs";

    /// Runs when there is no asset. A config that can stand in for one hides this with its own, which sets the
    /// instance.
    static void CreateConfig() {}

    /// Creates the folder when it is missing. A failure is logged.
    static void ValidateDirectory(const std::filesystem::path& directory);
};

/// Base of a designer's settings T, which describes its fields and is loaded when it is first asked for.
template <class T>
class GenericConfig : public ConfigBase {
public:
    /// May be null.
    static Engine::Asset<T> Instance() {
        if (!*s_instance) {
            Load();
        }
        if (!*s_instance) {
            T::CreateConfig();
        }
        return *s_instance;
    }

    static void SetInstance(Engine::Asset<T> instance) { *s_instance = std::move(instance); }
    static void Load() { SetInstance(Engine::LoadData<T>(CONFIG_LOCATION)); }

private:
    static inline Engine::RunStatic<Engine::Asset<T>> s_instance;
};

/// Base of a game's palettes. It has no fields of its own.
struct SimplePaletteScriptable {
    static void Describe(Engine::Fields<SimplePaletteScriptable>&) {}

    virtual ~SimplePaletteScriptable() = default;
};

/// Hands out its palettes level by level, starting over after the last.
class SimplePaletteManager : public MonoSingleton<SimplePaletteManager> {
public:
    static void Describe(Engine::Fields<SimplePaletteManager>& fields);

    /// Null when there are no palettes.
    virtual Engine::Asset<SimplePaletteScriptable> GetPaletteForLevel(int levelIndex) const;

protected:
    std::vector<Engine::Asset<SimplePaletteScriptable>> m_palettes;
};

} // namespace LmGameplay
