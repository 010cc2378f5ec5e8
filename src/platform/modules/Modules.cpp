/*
 * Puts three services in place whose work is done by shared libraries, loaded when a service is
 * first used. Each class here forwards its calls to a table of functions that LoadModule finds in
 * its library, and answers with nothing when there is no table.
 */
#include "platform/modules/Modules.h"

#include "engine/base/Log.h"
#include "platform/files/ProgramFolder.h"

#include <dlfcn.h>

namespace Platform {

namespace {

/// Null when it cannot be loaded. A module stays for the life of the process, because its libraries start threads.
template <class Module>
const Module* LoadModule(const char* fileName, const char* symbol) {
    // When the file is not found, a path beside the program is tried all the same, so that dlerror
    // has a reason to log.
    const std::filesystem::path file =
        FindProgramFile(fileName, INSTALLED_MODULES).value_or(ProgramFolder() / fileName);
    void* library = dlopen(file.c_str(), RTLD_LAZY | RTLD_LOCAL | RTLD_NODELETE);
    const void* module = library ? dlsym(library, symbol) : nullptr;
    if (!module) {
        Engine::Log::Warning("{} cannot be loaded: {}", fileName, dlerror());
    }
    return static_cast<const Module*>(module);
}

class ModuleCollisionDetector final : public Engine::CollisionDetector {
public:
    std::optional<Engine::Penetration> Penetrate(const Engine::ConvexShape& moved,
                                                 const Engine::ConvexShape& fixed) override {
        // A local static is set once, even with several threads. A failed load is remembered as
        // null, so it is neither tried nor logged again.
        static const auto* const MODULE =
            LoadModule<CollisionModule>("pictoduel-collision.so", "PICTODUEL_COLLISION_MODULE");
        return MODULE ? MODULE->penetrate(moved, fixed) : std::nullopt;
    }
};

class ModuleVideoDecoder final : public Engine::VideoDecoder {
public:
    std::unique_ptr<Engine::VideoFile> Open(const std::filesystem::path& file) override {
        static const auto* const MODULE = LoadModule<VideoModule>("pictoduel-video.so", "PICTODUEL_VIDEO_MODULE");
        return MODULE ? MODULE->open(file) : nullptr;
    }
};

class ModuleWebEngine final : public Engine::WebEngine {
public:
    std::unique_ptr<Engine::WebPage> OpenPage(glm::ivec2 size, Engine::WebPageListener& listener) override {
        static const auto* const MODULE = LoadModule<WebModule>("pictoduel-webview.so", "PICTODUEL_WEB_MODULE");
        // Kept in a member because Poll cannot see the static above.
        m_module = MODULE;
        return m_module ? m_module->openPage(size, listener) : nullptr;
    }

    void Poll() override {
        if (m_module) {
            m_module->poll();
        }
    }

private:
    // Null until the first OpenPage, so polling alone does not load the web engine.
    const WebModule* m_module = nullptr;
};

} // namespace

void ProvideModules() {
    Engine::Services::Provide<Engine::CollisionDetector>(std::make_shared<ModuleCollisionDetector>());
    Engine::Services::Provide<Engine::VideoDecoder>(std::make_shared<ModuleVideoDecoder>());
    Engine::Services::Provide<Engine::WebEngine>(std::make_shared<ModuleWebEngine>());
}

} // namespace Platform
