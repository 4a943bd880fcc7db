#pragma once

#include <string_view>

#include "game/core/events/shell_handlers.h"
#include "game/core/singleton.h"

namespace online {

/// The names of the five analytics services.
namespace sinks {
inline constexpr std::string_view kEventStream = "event_stream";
inline constexpr std::string_view kParameters = "parameters";
inline constexpr std::string_view kEngine = "engine";
inline constexpr std::string_view kAttribution = "attribution";
inline constexpr std::string_view kSession = "session";
}  // namespace sinks

/// Forwards the game's events to every analytics service, each in its own form. Reports that come
/// before `Init` are dropped.
class MetricaManager : public core::Singleton<MetricaManager>, public core::IMetricaHandler {
 public:
  /// Starts the services, once in a run.
  void Init();

  void OnLoadingScene() override;
  void ReportEvent(std::string_view message) override;
  void ReportEvent(std::string_view message, std::string_view json) override;
  void ReportEventLevelStart(std::string_view value) override;
  void ReportEventLevelEnd(std::string_view value) override;

 private:
  void AwakeSingletone() override;
  void Update() override;
  void OnQuit() override;

  bool isInit = false;
  bool checkFirstEnterTime = false;
  float firstEnterTime = 0;  ///< Seconds from `Init` to the first scene after it.
};

}  // namespace online
