#pragma once

#include <string>
#include <string_view>

#include "engine/base/values/rect.h"
#include "engine/scene/system.h"

namespace engine {

/// What the game asks of the device outside its own window. This one does nothing; a program
/// provides the one for its platform.
class Device : public System {
 public:
  /// In the player's browser.
  virtual void OpenAddress(const std::string& /*url*/) {}
  virtual void Vibrate() {}
  /// At once. `NoticeSchedule` is for those that are due later.
  virtual void ShowNotice(const std::string& /*title*/, const std::string& /*text*/) {}

  virtual bool HasPermission(std::string_view /*name*/) const { return true; }
  virtual void RequestPermission(std::string_view /*name*/) {}

  /// The part of the screen that no notch or system bar covers, in fractions of its size.
  virtual Rect SafeArea() const { return {{0, 0}, {1, 1}}; }
};

/// Opens addresses and shows notices through the desktop. It cannot vibrate.
class DesktopDevice : public Device {
 public:
  explicit DesktopDevice(std::string applicationName) : name(std::move(applicationName)) {}

  void OpenAddress(const std::string& url) override;
  void ShowNotice(const std::string& title, const std::string& text) override;

 private:
  std::string name;
};

/// Writes each request as a line of JSON into a file of the data folder, and does no more.
class RecordingDevice : public Device {
 public:
  static constexpr std::string_view kFileName = "recorded/device.jsonl";

  void OpenAddress(const std::string& url) override;
  void Vibrate() override;
  void ShowNotice(const std::string& title, const std::string& text) override;
};

inline Device& GetDevice() { return GetSystem<Device>(); }

}  // namespace engine
