#pragma once
// The picture book ("picture_book"), opened from the side menu over the shop floor.
#include "engine/core/Scene.h"

namespace scenes {

void buildPictureBookScene(eng::Scene& s);

}  // namespace scenes
