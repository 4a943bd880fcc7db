#include "engine/base/fields/fields.h"
#include "engine/base/log.h"
#include "engine/platform/services/analytics.h"
#include "game/online/analytics/metrica_manager.h"

namespace online {

/// Checks at start-up that the parameter service can run. Nothing waits for the answer.
class AnalyticsSetting : public engine::Component {
  void Start() override {
    const std::string status =
        engine::GetSystem<engine::Analytics>().CheckDependencies(sinks::kParameters);
    if (status != engine::Analytics::kAvailable) {
      engine::LogError("The analytics service cannot run: {}", status);
    }
  }
};

ENGINE_REGISTER(AnalyticsSetting);

}  // namespace online
