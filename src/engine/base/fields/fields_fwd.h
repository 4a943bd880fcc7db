#pragma once

namespace engine {

template <class T>
class Fields;

}  // namespace engine
