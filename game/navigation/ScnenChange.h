#pragma once
// A marker component some layouts carry; it has no fields and does nothing.
#include "engine/core/Component.h"

class ScnenChange : public eng::ComponentT<ScnenChange> {};
