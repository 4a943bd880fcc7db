// Each SVG file is a sprite. Its root element gives the size in a viewBox, and may give the corners
// of a nine-slice picture: <svg viewBox="0 0 96 96" data-border="32 32">.

#include <sstream>

#include "engine/base/error.h"
#include "tools/content/steps.h"

namespace content {
namespace {

using engine::Value;

/// The numbers in the first attribute of that name; none when it is missing.
Value::List NumbersOf(const std::string& svg, const std::string& attribute) {
  const std::size_t start = svg.find(attribute + "=");
  if (start == svg.npos) return {};
  std::istringstream text(svg.substr(svg.find_first_not_of("=\"'", start + attribute.size())));
  Value::List numbers;
  for (double number = 0; text >> number;) numbers.emplace_back(number);
  return numbers;
}

void ImportSvg(Job& job, const std::string& path) {
  const std::string svg = job.ReadSource(path);
  if (svg.find("</svg>") == svg.npos) throw engine::Error("it is not a whole SVG drawing");
  const Value::List viewBox = NumbersOf(svg, "viewBox");
  if (viewBox.size() != 4) throw engine::Error("it needs a viewBox of four numbers");

  Value::Members sprite{
      {"$type", "Sprite"}, {"svg", svg}, {"size", Value::List{viewBox[2], viewBox[3]}}};
  if (Value::List border = NumbersOf(svg, "data-border"); !border.empty()) {
    sprite.emplace_back("border", std::move(border));
  }
  job.AddAsset(job.Name(), sprite);
}

}  // namespace

CONTENT_IMPORTER(".svg", ImportSvg);

}  // namespace content
