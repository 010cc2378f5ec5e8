#pragma once

#include "engine/scene/Component.h"

/// Base of the framework's scene components. A class that overrides OnDestroy calls its base's too.
class BaseBehaviour : public Engine::Component {};
