/*
 * Keeps the screen's picture in a renderbuffer that buffer swaps do not touch, and blits it onto
 * the window. Framebuffer makes it on demand and again when the size changes; Holds calls
 * Framebuffer first, so merely asking can also replace the picture.
 */
#include "platform/window/KeptPicture.h"

#include <GLES3/gl31.h>

#include <utility>

namespace Platform {

KeptPicture::~KeptPicture() {
    Release();
}

unsigned KeptPicture::Framebuffer(glm::ivec2 size) {
    if (size == m_size) {
        return m_framebuffer;
    }
    Release();
    m_size = size;
    // Read-backs must give what the window shows, so the picture has an alpha channel only where the window does.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    GLint alphaBits = 0;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_BACK, GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE, &alphaBits);
    glGenRenderbuffers(1, &m_pixels);
    glBindRenderbuffer(GL_RENDERBUFFER, m_pixels);
    glRenderbufferStorage(GL_RENDERBUFFER, alphaBits > 0 ? GL_RGBA8 : GL_RGB8, size.x, size.y);
    glGenFramebuffers(1, &m_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_pixels);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Release();
        // Release has cleared the size. Putting it back makes the next call with this size return
        // 0 at once instead of trying again every frame.
        m_size = size;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    return m_framebuffer;
}

bool KeptPicture::Holds(glm::ivec2 size) {
    // The exchange returns the old value, so a new picture gives false once and true from then on.
    return Framebuffer(size) != 0 && std::exchange(m_told, true);
}

void KeptPicture::CopyToWindow() const {
    if (m_framebuffer == 0) {
        return;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // A scissor box left on from drawing would clip the blit.
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, m_size.x, m_size.y, 0, 0, m_size.x, m_size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void KeptPicture::Release() {
    // GL ignores the name 0 here, so this also works before anything was made.
    glDeleteFramebuffers(1, &m_framebuffer);
    glDeleteRenderbuffers(1, &m_pixels);
    m_framebuffer = 0;
    m_pixels = 0;
    m_size = glm::ivec2(0);
    m_told = false;
}

} // namespace Platform
