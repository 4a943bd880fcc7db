#pragma once

#include "game/core/singleton.h"

namespace session {

/// The host of routines for plain objects, which cannot run their own.
class GameManager : public core::Singleton<GameManager> {};

}  // namespace session
