#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/render/Batcher.h"
#include "engine/render/PageTextures.h"
#include "engine/render/TextPainter.h"

namespace engine {

/// Draws a display tree with OpenGL ES 2, in the context that is current for the whole of its life.
///
/// It holds nothing that cannot be made again from the asset pack. To recover from a lost context, a device drops its
/// renderer and makes another in the new context.
class Renderer final : private Painter {
public:
    /// Throws when the context is not usable.
    Renderer();
    ~Renderer() override;

    /// Stretches `stageSize` over the whole screen.
    void draw(const DisplayObject& stage, Size stageSize, PixelSize screen);

    /// The two halves of draw: uploading new pages and building the batches, and handing the batches to the driver.
    void prepare(const DisplayObject& stage, Size stageSize, PixelSize screen);
    void submit();

    /// Of the last frame.
    int drawCalls() const { return static_cast<int>(_batcher.batches().size()); }
    size_t textureBytes() const { return _pages.bytes() + _text.textureBytes(); }

private:
    void visit(const DisplayObject& object, DrawState state);
    void paintContent(const DisplayObject& object, const DrawState& state);
    void paintGlow(const DisplayObject& object, const Glow& glow, const DrawState& state);
    void paint(const Image& image) override;
    void paint(const TextField& field) override;

    const GlProgram& programFor(const Batcher::Batch& batch) const;
    void uploadVertices();

    GlProgram _plain;
    GlProgram _tinted;
    GlProgram _shifted;
    GlProgram _recoloured;
    GLint _colorMatrixUniform;
    GLuint _vertexBuffer = 0;
    std::vector<Batcher::Vertex> _vertices;

    PageTextures _pages;
    Batcher _batcher;
    TextPainter _text;
    PixelSize _screen;
    Size _pixelsPerUnit;
    DrawState _state; ///< Of the object being painted.
};

} // namespace engine
