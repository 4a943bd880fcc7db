#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/content/steps.h"

namespace content {

struct Step {
  StepCode code;
  std::string version;
};

/// The steps of all kinds that are registered under `name`.
const std::vector<Step>& StepsNamed(std::string_view name);

/// `FindStep<Importer>(".svg")`; null when there is none.
template <class Kind>
Kind FindStep(std::string_view name) {
  for (const Step& step : StepsNamed(name)) {
    if (const Kind* code = std::get_if<Kind>(&step.code)) return *code;
  }
  return nullptr;
}

/// The hash of the sources in tools/content/<topic>/, as they were when this program was built.
std::string_view TopicHash(std::string_view topic);

}  // namespace content
