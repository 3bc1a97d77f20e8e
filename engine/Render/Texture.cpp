/*
 * Uploads an image to GL when it is first bound and again after the context has changed. The first
 * bind in a context goes through upload, later ones just bind the stored name. A texture with a
 * file drops its pixels after the upload and reads them again if needed.
 */
#include "engine/Render/Texture.h"

#include "engine/Render/Gl.h"

#include <GLES2/gl2.h>
#include <SDL.h>

namespace engine {
namespace {

// Rows are packed without padding, two bytes a pixel.
std::vector<std::uint16_t> to16Bits(const Image& image, Uint32 format) {
    const int width = image.getWidth();
    std::vector<std::uint16_t> packed(static_cast<std::size_t>(width) * image.getHeight());
    SDL_ConvertPixels(width, image.getHeight(), SDL_PIXELFORMAT_RGBA32, image.getPixels().data(), width * 4, format,
                      packed.data(), width * 2);
    return packed;
}

}  // namespace

// The size is taken from the image given here, and upload leaves it alone when it drops the
// pixels.
Texture::Texture(Image image, std::string name, std::string file, PixelFormat format)
    : m_image(std::move(image)), m_name(std::move(name)), m_file(std::move(file)),
      m_size(m_image.getWidth(), m_image.getHeight()), m_format(format) {}

Texture::~Texture() {
    gl::discardTexture(m_handle, m_context);
}

unsigned Texture::bind() {
    if (m_context == gl::currentContext()) {
        glBindTexture(GL_TEXTURE_2D, m_handle);
    } else {
        upload();
    }
    return m_handle;
}

void Texture::upload() {
    if (m_image.isEmpty() && !m_file.empty()) m_image = Image::load(m_file).value_or(Image());
    // If nothing could be loaded, one transparent pixel stands in, so that drawing can go on.
    if (m_image.isEmpty()) m_image = Image(1, 1);

    m_context = gl::currentContext();
    glGenTextures(1, &m_handle);
    glBindTexture(GL_TEXTURE_2D, m_handle);
    // The default minifying filter needs mipmaps, which are not made here, and OpenGL ES 2.0
    // samples sides that are no powers of two only with clamping.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // A 16-bit row 3 pixels wide has 6 bytes; with the default alignment of 4, GL would expect 8.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const auto store = [this](GLenum channels, GLenum type, const void* pixels) {
        glTexImage2D(GL_TEXTURE_2D, 0, channels, m_image.getWidth(), m_image.getHeight(), 0, channels, type, pixels);
    };
    if (m_format == PixelFormat::rgba4444) {
        store(GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4, to16Bits(m_image, SDL_PIXELFORMAT_RGBA4444).data());
    } else if (m_format == PixelFormat::rgb565) {
        store(GL_RGB, GL_UNSIGNED_SHORT_5_6_5, to16Bits(m_image, SDL_PIXELFORMAT_RGB565).data());
    } else {
        store(GL_RGBA, GL_UNSIGNED_BYTE, m_image.getData());
    }
    // Without a file these pixels are the only copy, so they are kept for the next context.
    if (!m_file.empty()) m_image = Image();
}

}  // namespace engine
