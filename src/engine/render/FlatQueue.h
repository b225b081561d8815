#pragma once

#include "engine/render/FlatRenderer.h"

#include <tuple>

namespace engine {

/// Gathers all that is flat in one view into a batch, in drawing order.
class FlatQueue {
public:
    /// A null camera stands for the overlay. The batch holds until the next call.
    const FlatBatch& Gather(const Camera* i_Camera, const View& i_View);

private:
    /// The sorting order, the nearness and the age.
    using Rank = std::tuple<int, float, int>;

    struct Entry {
        Rank OfGroup;
        Rank Own;
        FlatRenderer* Renderer;
    };

    void addBlobShadows(const Camera& i_Camera, const View& i_View);

    std::vector<Entry> m_Entries;
    FlatBatch m_Batch;
};

}  // namespace engine
