/*
 * Renders the cameras that have a target texture, and paints the screen in one pass over the
 * gathered scene items. The screen pass uses one shared painter, and each item goes through either
 * the main camera's view or the overlay view, in the order gathered.
 */
#include "engine/render/Renderer.h"

#include "engine/base/Log.h"
#include "engine/base/RunStatic.h"
#include "engine/render/Camera.h"
#include "engine/render/PictureCache.h"
#include "engine/render/View.h"
#include "engine/runtime/Application.h"

namespace Engine::Renderer {

namespace {

RunStatic<Painter> s_painter;

} // namespace

void RenderTargets() {
    for (const Ref<Camera>& camera : Camera::All()) {
        if (camera && camera->IsActiveAndEnabled() && camera->Target()) {
            Guarded([&] {
                camera->Render();
                // A copy, because a handler may give the camera another target.
                const std::shared_ptr<Texture> target = camera->Target();
                camera->Rendered.Raise(target);
            });
        }
    }
}

void DrawScreen() {
    const Ref<Camera> camera = Camera::Main();
    const View world(camera.Get());
    const View overlay(nullptr);

    // The background is made opaque whatever alpha the camera's colour has.
    s_painter->Begin(Screen::Size(), camera ? camera->BackgroundColour().WithAlpha(1) : Colour::Black());
    for (const SceneItem& item : GatherSceneItems()) {
        // Overlay items show even without a main camera; the others are then skipped.
        if (item.overlay) {
            overlay.Draw(*s_painter, item);
        } else if (camera && !item.inkLayer && world.Sees(item)) {
            world.Draw(*s_painter, item);
        }
    }
    s_painter->End(nullptr);
    // Drawing renews the time of use of the rasters it asks for, so idle ones are released
    // afterwards.
    PictureCache::Instance().ReleaseIdle();
}

Bitmap CaptureScreen() {
    // Drawing first makes the capture show the scene as it is now.
    DrawScreen();
    return Services::Get<GraphicsDevice>().Read(nullptr, {0, 0}, Screen::Size());
}

std::int64_t DrawCallCount() {
    return DrawList::DrawCallCount();
}

} // namespace Engine::Renderer
