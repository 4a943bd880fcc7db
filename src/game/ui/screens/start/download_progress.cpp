/*
 * Turns a download's fraction and byte count into text, and puts that text and the bar on a panel.
 */
#include "game/ui/screens/start/download_progress.h"

#include <fmt/format.h>

#include "engine/assets/localization.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/text/label.h"

namespace ui {

namespace {

/// Such as "1,024.50".
std::string Grouped(float number) {
  std::string text = fmt::format("{:.2f}", number);
  constexpr int kGroup = 3;
  // Works leftwards from the point, so an insertion never shifts a place still to come:
  // "1234567.00" becomes "1234,567.00", then "1,234,567.00".
  for (int at = static_cast<int>(text.find('.')) - kGroup; at > 0; at -= kGroup) {
    text.insert(at, ",");
  }
  return text;
}

}  // namespace

std::string DownloadText(float value, std::int64_t allSize) {
  const float total = static_cast<float>(allSize) / 1024 / 1024;
  // Rounded down, so 0.999 shows 99 and not 100.
  return engine::Translate("UI", "DownloadProgress", engine::FloorToInt(value * 100),
                           Grouped(total * value), Grouped(total));
}

void ShowDownloadProgress(engine::Node& view, engine::Label& text, engine::Picture& fill,
                          float value, std::int64_t allSize) {
  text.SetText(DownloadText(value, allSize));
  fill.SetFillAmount(value);
  view.SetActive(true);
}

}  // namespace ui
