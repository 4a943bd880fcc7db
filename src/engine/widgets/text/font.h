#pragma once

namespace engine {

enum class Font { Body, Bold, Heading };

}  // namespace engine
