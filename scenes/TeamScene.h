#pragma once
// The team screen ("unit_organization"): every succubus who has joined, on cards.
#include "engine/core/Scene.h"

namespace scenes {

void buildTeamScene(eng::Scene& s);

}  // namespace scenes
