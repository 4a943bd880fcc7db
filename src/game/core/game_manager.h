#pragma once

#include "game/core/singleton.h"

namespace core {

/// The host of routines for plain objects, which cannot run their own.
class GameManager : public Singleton<GameManager> {};

}  // namespace core
