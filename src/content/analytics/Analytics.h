#pragma once

namespace engine {
class SceneObject;
}

namespace content {

/// Adds the analytics manager with its four modules and the frame-rate meter, as config/Analytics.json and the name
/// table config/EventsNames.json have them. Throws DataError.
void BuildAnalytics(engine::SceneObject* i_ManagersRoot);

}  // namespace content
