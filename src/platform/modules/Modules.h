#pragma once

#include "engine/media/VideoDecoder.h"
#include "engine/media/WebEngine.h"
#include "engine/physics/ConvexShape.h"

// The video decoder, the web engine and the collision detector stand on libraries that would add to every start. Each
// is a module beside the program, built from a folder below this one and loaded on first use. A module shares only the
// engine's interfaces with the program: it can call nothing that is defined in one of the engine's source files.

namespace Platform {

struct CollisionModule {
    std::optional<Engine::Penetration> (*penetrate)(const Engine::ConvexShape& moved, const Engine::ConvexShape& fixed);
};

struct VideoModule {
    std::unique_ptr<Engine::VideoFile> (*open)(const std::filesystem::path& file);
};

struct WebModule {
    std::unique_ptr<Engine::WebPage> (*openPage)(glm::ivec2 size, Engine::WebPageListener& listener);
    void (*poll)();
};

/// Provides the services that the modules stand behind. A module that is missing is logged once and opens nothing.
void ProvideModules();

} // namespace Platform

// What each module exports.
extern "C" [[gnu::visibility("default")]] const Platform::CollisionModule PICTODUEL_COLLISION_MODULE;
extern "C" [[gnu::visibility("default")]] const Platform::VideoModule PICTODUEL_VIDEO_MODULE;
extern "C" [[gnu::visibility("default")]] const Platform::WebModule PICTODUEL_WEB_MODULE;
