/*
 * Shows web pages through WPE WebKit without a window: the engine draws into shared memory
 * buffers, which are turned into bitmaps and handed to a listener. OpenPage makes the pages, and
 * they share one engine that starts on first use. Load events and script messages reach the same
 * listener, while calls such as Load and SendPointer travel the other way. Poll runs the GLib main
 * context on which the engine's callbacks arrive, so it has to be called regularly. Pages do not
 * own their listener, which must outlive them.
 */
#include "platform/modules/Modules.h"

#include <wayland-server-core.h>
#include <wpe/fdo.h>
#include <wpe/unstable/fdo-shm.h>
#include <wpe/webkit.h>

namespace Platform {

namespace {

// A local document is served from memory under a scheme of its own. With a file address it could embed other files.
constexpr const char* DOCUMENT_SCHEME = "document";
// ServeDocument compares the whole address, so this must keep the form in which the engine reports
// it back, final slash included.
constexpr const char* DOCUMENT_ADDRESS = "document://page/";
constexpr const char* DOCUMENT_KEY = "pictoduel-document";

/// A page that floods the game with messages must not hold up its frame.
constexpr int MAX_DISPATCHES_PER_POLL = 200;

// SetVisible adds and removes these states as one set.
constexpr std::uint32_t VISIBLE_STATE =
    wpe_view_activity_state_visible | wpe_view_activity_state_focused | wpe_view_activity_state_in_window;

// Drops one reference and does not destroy outright, so an object lives on while the engine still
// holds it.
struct Unref {
    void operator()(void* object) const { g_object_unref(object); }
};

// Takes over a reference that the caller already has and adds none of its own.
template <class T>
using Owned = std::unique_ptr<T, Unref>;

bool IsWebAddress(std::string_view url) {
    return url.starts_with("https://") || url.starts_with("http://");
}

void ServeDocument(WebKitURISchemeRequest* request, void*) {
    WebKitWebView* view = webkit_uri_scheme_request_get_web_view(request);
    auto* document = view ? static_cast<GBytes*>(g_object_get_data(G_OBJECT(view), DOCUMENT_KEY)) : nullptr;
    if (!document || std::string_view(webkit_uri_scheme_request_get_uri(request)) != DOCUMENT_ADDRESS) {
        GError* error = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, "There is no such document");
        webkit_uri_scheme_request_finish_error(request, error);
        g_error_free(error);
        return;
    }
    // The stream holds its own reference to the bytes, so a later LoadDocument can replace the
    // view's document while this one is still being read.
    const Owned<GInputStream> stream(g_memory_input_stream_new_from_bytes(document));
    webkit_uri_scheme_request_finish(request, stream.get(), static_cast<gint64>(g_bytes_get_size(document)),
                                     "text/html");
}

// Connected to the context and not to a view, so it covers the downloads of all pages.
void RefuseDownload(WebKitWebContext*, WebKitDownload* download, void*) {
    webkit_download_cancel(download);
}

/// Null when the engine cannot be started.
WebKitWebContext* StartEngine() {
    // The loader has to choose the backend library before anything else uses WPE, and the second
    // call is skipped when the first fails. Shared memory export must be set up here for Surface
    // to receive its buffers.
    if (!wpe_loader_init("libWPEBackend-fdo-1.0.so.1") || !wpe_fdo_initialize_shm()) {
        return nullptr;
    }
    // An ephemeral context keeps cookies, storage and the like in memory only.
    WebKitWebContext* context = webkit_web_context_new_ephemeral();
    // The sandbox can be chosen only while the context has no web process, so this must come
    // before the first view.
    webkit_web_context_set_sandbox_enabled(context, TRUE);
    webkit_web_context_set_cache_model(context, WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
    webkit_web_context_register_uri_scheme(context, DOCUMENT_SCHEME, ServeDocument, nullptr, nullptr);
    g_signal_connect(context, "download-started", G_CALLBACK(RefuseDownload), nullptr);
    return context;
}

/// Receives a view's pictures. The view owns it, and may keep it for longer than the page lives.
class Surface {
public:
    Surface(glm::ivec2 size, Engine::WebPageListener& listener) : m_listener(&listener) {
        // The callbacks are plain function pointers, so one static table serves all surfaces and
        // finds the right one through `self`, the `this` given to the create call.
        static const wpe_view_backend_exportable_fdo_client CLIENT{
            .export_shm_buffer = [](void* self, wpe_fdo_shm_exported_buffer* buffer) {
                static_cast<Surface*>(self)->Receive(buffer);
            }};
        m_exportable = wpe_view_backend_exportable_fdo_create(&CLIENT, this, size.x, size.y);
    }
    // The backend keeps this object's address for its callbacks, so a surface must stay where it
    // was made.
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    // This destroys the view backend too, so it must not run before the view has finished with it.
    // That is why the view's own cleanup deletes the surface.
    ~Surface() { wpe_view_backend_exportable_fdo_destroy(m_exportable); }

    wpe_view_backend* Backend() const { return wpe_view_backend_exportable_fdo_get_view_backend(m_exportable); }
    void ForgetListener() { m_listener = nullptr; }

private:
    // The buffer is released and the frame completed even when nobody listens any more, because
    // the engine waits for both before it goes on drawing.
    void Receive(wpe_fdo_shm_exported_buffer* buffer) {
        if (m_listener) {
            Copy(wpe_fdo_shm_exported_buffer_get_shm_buffer(buffer));
            // The same bitmap is overwritten by the next frame, so a listener that needs the
            // picture for longer must copy it.
            m_listener->OnPagePainted(m_picture);
        }
        // From here on the engine may draw into the buffer again, so the copy has to be finished.
        wpe_view_backend_exportable_fdo_dispatch_release_shm_exported_buffer(m_exportable, buffer);
        wpe_view_backend_exportable_fdo_dispatch_frame_complete(m_exportable);
    }

    /// The buffer is BGRA with its top row first.
    void Copy(wl_shm_buffer* buffer) {
        const std::ptrdiff_t stride = wl_shm_buffer_get_stride(buffer);
        // The stride is in bytes and can include padding. Four bytes make a pixel, so a stride of
        // 400 limits the width to 100 and no row is read past its end.
        m_picture.width = std::min(wl_shm_buffer_get_width(buffer), static_cast<int>(stride / 4));
        m_picture.height = wl_shm_buffer_get_height(buffer);
        // The offset of the row after the last serves as the size. It has to cover width * height
        // * 4 bytes, which is what the loop writes.
        m_picture.pixels.resize(m_picture.Offset(0, m_picture.height));

        // Another process owns this memory and could shrink it during the read. Between the begin
        // and end calls Wayland handles the resulting fault, so every read of the pixels belongs
        // between them.
        wl_shm_buffer_begin_access(buffer);
        const auto* pixels = static_cast<const std::uint8_t*>(wl_shm_buffer_get_data(buffer));
        std::uint8_t* to = m_picture.pixels.data();
        // Rows are written bottom first: with a height of 3, source rows 2, 1 and 0 become rows 0,
        // 1 and 2. Starting each row from `row * stride` skips the padding.
        for (int row = m_picture.height - 1; row >= 0; --row) {
            const std::uint8_t* from = pixels + row * stride;
            for (int x = 0; x < m_picture.width; ++x, from += 4, to += 4) {
                // Red and blue change places and alpha is forced to opaque: the bytes 10, 20, 30,
                // 0 become 30, 20, 10, 255.
                to[0] = from[2];
                to[1] = from[1];
                to[2] = from[0];
                to[3] = UINT8_MAX;
            }
        }
        wl_shm_buffer_end_access(buffer);
    }

    // Null once the page is gone.
    Engine::WebPageListener* m_listener;
    wpe_view_backend_exportable_fdo* m_exportable = nullptr;
    Engine::Bitmap m_picture;
};

class WpePage final : public Engine::WebPage {
public:
    WpePage(WebKitWebContext* context, glm::ivec2 size, Engine::WebPageListener& listener) : m_listener(listener) {
        auto surface = std::make_unique<Surface>(size, listener);
        m_surface = surface.get();
        // The view's backend takes ownership of the surface and deletes it through the callback.
        // Arguments may be evaluated in any order, so Backend is reached through `m_surface`,
        // which stays usable after the release.
        WebKitWebViewBackend* backend = webkit_web_view_backend_new(
            m_surface->Backend(), [](void* owned) { std::default_delete<Surface>()(static_cast<Surface*>(owned)); },
            surface.release());
        const Owned<WebKitSettings> settings(webkit_settings_new_with_settings("default-charset", "utf-8", nullptr));
        const Owned<WebKitWebsitePolicies> policies(
            webkit_website_policies_new_with_policies("autoplay", WEBKIT_AUTOPLAY_ALLOW, nullptr));
        m_view.reset(WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "backend", backend, "web-context", context,
                                                  "user-content-manager", m_content.get(), "settings", settings.get(),
                                                  "website-policies", policies.get(), nullptr)));

        // The swapped form passes `this` first, which is why the handlers take the page as their
        // first parameter and leave out the sender.
        g_signal_connect_swapped(m_view.get(), "load-changed", G_CALLBACK(OnLoadChanged), this);
        g_signal_connect_swapped(m_view.get(), "load-failed", G_CALLBACK(OnLoadFailed), this);
        g_signal_connect_swapped(m_view.get(), "web-process-terminated", G_CALLBACK(OnTerminated), this);
        // The signal is connected before the handler is registered so that no message is missed.
        // Scripts post through `window.webkit.messageHandlers.host`, so the name must agree in
        // both lines.
        g_signal_connect_swapped(m_content.get(), "script-message-received::host", G_CALLBACK(OnMessage), this);
        webkit_user_content_manager_register_script_message_handler(m_content.get(), "host");
    }
    WpePage(const WpePage&) = delete;
    WpePage& operator=(const WpePage&) = delete;

    // The view may outlive this object, so the surface and the signals let go of the page first.
    // Ending the process comes last: with the handlers gone, it is not reported to the listener as
    // a failure.
    ~WpePage() override {
        m_surface->ForgetListener();
        g_signal_handlers_disconnect_by_data(m_view.get(), this);
        g_signal_handlers_disconnect_by_data(m_content.get(), this);
        // A page that is stuck in a script would never notice that it has been closed.
        webkit_web_view_terminate_web_process(m_view.get());
    }

    void Load(const std::string& url) override {
        if (IsWebAddress(url)) {
            webkit_web_view_load_uri(m_view.get(), url.c_str());
        } else {
            // The listener is called from inside Load here, with no OnPageStarted before it.
            m_listener.OnPageFailed("It is not a web address");
        }
    }

    // The bytes are attached before the load because ServeDocument reads them from the view. They
    // are a copy, so `html` need not outlive the call, and attaching a new document releases the
    // one before.
    void LoadDocument(const std::string& html) override {
        g_object_set_data_full(G_OBJECT(m_view.get()), DOCUMENT_KEY, g_bytes_new(html.data(), html.size()),
                               [](void* bytes) { g_bytes_unref(static_cast<GBytes*>(bytes)); });
        webkit_web_view_load_uri(m_view.get(), DOCUMENT_ADDRESS);
    }

    // This works for a local document too, since its bytes stay attached to the view.
    void Reload() override { webkit_web_view_reload(m_view.get()); }

    // The script runs in each document loaded from now on, ahead of the page's own scripts, but
    // not in the one already open. The two null lists leave it unrestricted by address.
    void AddScript(const std::string& script) override {
        WebKitUserScript* added = webkit_user_script_new(script.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                         WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
        webkit_user_content_manager_add_script(m_content.get(), added);
        webkit_user_script_unref(added);
    }

    // Nothing waits for the script: its result and any error it throws are dropped.
    void Evaluate(const std::string& script) override {
        webkit_web_view_run_javascript(m_view.get(), script.c_str(), nullptr, nullptr, nullptr);
    }

    void Resize(glm::ivec2 size) override { wpe_view_backend_dispatch_set_size(m_surface->Backend(), size.x, size.y); }

    void SetVisible(bool visible) override {
        webkit_web_view_set_is_muted(m_view.get(), !visible);
        const auto change = visible ? wpe_view_backend_add_activity_state : wpe_view_backend_remove_activity_state;
        change(m_surface->Backend(), VISIBLE_STATE);
    }

    // Plays a touch as a mouse with one button. BEGAN is a button event with state 1, ENDED one
    // with state 0 and no modifier, and any other phase is a motion with the button held, which a
    // page sees as a drag.
    void SendPointer(Engine::Touch::Phase phase, glm::ivec2 position) override {
        const bool isMove = phase != Engine::Touch::Phase::BEGAN && phase != Engine::Touch::Phase::ENDED;
        const bool isHeld = phase != Engine::Touch::Phase::ENDED;
        // The clock counts microseconds, so dividing by 1000 gives the milliseconds that the event
        // carries. They wrap at 32 bits, after about 49 days.
        wpe_input_pointer_event event{
            .type = isMove ? wpe_input_pointer_event_type_motion : wpe_input_pointer_event_type_button,
            .time = static_cast<std::uint32_t>(g_get_monotonic_time() / 1000),
            .x = position.x,
            .y = position.y,
            .button = 1,
            .state = isHeld ? 1U : 0U,
            .modifiers = isHeld ? static_cast<std::uint32_t>(wpe_input_pointer_modifier_button1) : 0U};
        wpe_view_backend_dispatch_pointer_event(m_surface->Backend(), &event);
    }

private:
    static void OnLoadChanged(WpePage* page, WebKitLoadEvent event) {
        if (event == WEBKIT_LOAD_STARTED) {
            // A finish is reported only if no failure came before it. The exchange also clears the
            // flag, so the next load starts afresh.
            page->m_listener.OnPageStarted();
        } else if (event == WEBKIT_LOAD_FINISHED && !std::exchange(page->m_loadFailed, false)) {
            page->m_listener.OnPageFinished();
        }
    }

    /// A load that another one has replaced is no failure. Either kind is followed by a finish.
    static gboolean OnLoadFailed(WpePage* page, WebKitLoadEvent, const char*, GError* error) {
        // Set for a replaced load as well, so that its finish is not taken for that of the new
        // page.
        page->m_loadFailed = true;
        if (!g_error_matches(error, WEBKIT_NETWORK_ERROR, WEBKIT_NETWORK_ERROR_CANCELLED)) {
            page->m_listener.OnPageFailed(error->message);
        }
        // TRUE marks the failure as handled and keeps the engine from showing its own error page.
        return TRUE;
    }

    static void OnTerminated(WpePage* page) { page->m_listener.OnPageFailed("Its process has ended"); }

    static void OnMessage(WpePage* page, WebKitJavascriptResult* result) {
        JSCValue* value = webkit_javascript_result_get_js_value(result);
        // Messages that are not strings are dropped, so a script has to serialise an object before
        // posting it.
        if (jsc_value_is_string(value)) {
            const std::unique_ptr<char, decltype(&g_free)> text(jsc_value_to_string(value), &g_free);
            page->m_listener.OnPageMessage(text.get());
        }
    }

    Engine::WebPageListener& m_listener;
    // Owned by the view through its backend, so it is valid only while `m_view` is.
    Surface* m_surface = nullptr;
    Owned<WebKitUserContentManager> m_content{webkit_user_content_manager_new()};
    Owned<WebKitWebView> m_view;
    bool m_loadFailed = false;
};

// The engine is started once and kept for the life of the process. A failed start is remembered
// too: every later call returns null without another try.
std::unique_ptr<Engine::WebPage> OpenPage(glm::ivec2 size, Engine::WebPageListener& listener) {
    static WebKitWebContext* const CONTEXT = StartEngine();
    return CONTEXT ? std::make_unique<WpePage>(CONTEXT, size, listener) : nullptr;
}

void Poll() {
    int dispatches = 0;
    // FALSE means that an iteration never waits for work. Whatever is left after the limit stays
    // queued for the next poll.
    while (dispatches < MAX_DISPATCHES_PER_POLL && g_main_context_iteration(nullptr, FALSE)) {
        ++dispatches;
    }
}

} // namespace

} // namespace Platform

const Platform::WebModule PICTODUEL_WEB_MODULE{&Platform::OpenPage, &Platform::Poll};
