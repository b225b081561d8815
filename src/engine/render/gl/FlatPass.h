#pragma once

#include "engine/render/FlatBatch.h"
#include "engine/render/View.h"
#include "engine/render/gl/Device.h"

namespace engine::gl {

/// Draws a batch of flat triangles.
class FlatPass {
public:
    explicit FlatPass(Device& i_Device);

    void Draw(const FlatBatch& i_Batch, const View& i_View);

private:
    Device& m_Device;
    Program m_Program;
    Triangles m_Triangles;
};

}  // namespace engine::gl
