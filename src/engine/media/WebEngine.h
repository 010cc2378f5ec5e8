#pragma once

#include "engine/render/Bitmap.h"
#include "engine/runtime/Input.h"

namespace Engine {

/// Hears what a page does, while the services are polled. None of these may throw or destroy the page.
class WebPageListener {
public:
    /// A script added now runs before the page's own.
    virtual void OnPageStarted() = 0;
    virtual void OnPageFinished() = 0;

    /// The page could not be loaded, or its process has died.
    virtual void OnPageFailed(const std::string& reason) = 0;

    /// The page called `window.webkit.messageHandlers.host.postMessage(text)`.
    virtual void OnPageMessage(const std::string& text) = 0;

    /// The page looks different now.
    virtual void OnPagePainted(const Bitmap& picture) = 0;

protected:
    virtual ~WebPageListener() = default;
};

/// One page of the web engine, with one CSS pixel to a screen pixel. It can reach no local file, and keeps nothing
/// beyond the process. Its media may play without a gesture.
class WebPage {
public:
    virtual ~WebPage() = default;

    /// Anything but an http or https address fails, inside this call.
    virtual void Load(const std::string& url) = 0;
    virtual void LoadDocument(const std::string& html) = 0;
    virtual void Reload() = 0;

    /// Runs `script` at the start of each page from now on.
    virtual void AddScript(const std::string& script) = 0;
    virtual void Evaluate(const std::string& script) = 0;

    virtual void Resize(glm::ivec2 size) = 0;

    /// A page that is not visible is silent and is not painted.
    virtual void SetVisible(bool visible) = 0;

    /// `position` is in pixels from the page's upper-left corner.
    virtual void SendPointer(Touch::Phase phase, glm::ivec2 position) = 0;
};

/// Runs web pages, in real time and outside the game's process. A run without one shows none.
class WebEngine : public Service {
public:
    /// Null when the engine cannot be started. The page must not outlive `listener`.
    virtual std::unique_ptr<WebPage> OpenPage(glm::ivec2 size, WebPageListener& listener) = 0;
};

} // namespace Engine
