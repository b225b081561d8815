#pragma once

namespace engine {
class VirtualCamera;
}

namespace hall {

/// After a breath, switches the camera on for long enough to see what it shows.
void Glance(engine::VirtualCamera* i_Camera);

}  // namespace hall
