#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/base/values/date_time.h"
#include "engine/base/values/math.h"

namespace engine {
class Camera;
}

namespace core {

/// Small helpers that the whole game shares.
class Utility {
 public:
  /// The form of every stored date. The curly quotation marks are part of it.
  static constexpr std::string_view DATE_FORMAT = "yyyy’-‘MM’-‘dd’T’HH’:’mm’:’ss";
  /// What one coin of each denomination is worth; 0 stands for the rest.
  static constexpr std::array ORDER_MONEY{10000, 100, 0};

  static std::string ConvertToString(engine::DateTime dateTime);
  /// Gives `DateTime()`, which means "never", for an empty text, and for one in any other form than
  /// `DATE_FORMAT`, which is also logged as an error.
  static engine::DateTime ConvertToDateTime(std::string_view value);

  /// Seconds, rounded up, as their two largest units in the current language: "1h 5m", "9s".
  static std::string FloatToTimeFormat(float value);
  /// The same as on a clock: "01:05", "00:09".
  static std::string FloatToTimeShortFormat(float value);

  /// Splits an amount into the denominations of `ORDER_MONEY`: 123456 gives 12, 34, 56.
  static std::array<int, ORDER_MONEY.size()> ConvertMoney(int value);

  /// Where the main camera, or the given one, shows a point of the world.
  static engine::Vector2 WorldToScreenPosition(engine::Vector3 position);
  static engine::Vector2 WorldToScreenPosition(const engine::Camera& camera,
                                               engine::Vector3 position);

  /// Whether a point lies in a rectangle on the ground or on its border. Heights do not count.
  static bool ZoneContainsPoint(engine::Vector3 position, engine::Vector3 center,
                                engine::Vector3 size);
};

}  // namespace core
