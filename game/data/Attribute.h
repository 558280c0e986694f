#pragma once
// The words the screens show for an attribute code (0 none, 1 fire, 2 wind, 3 water, 4 all).

// "無属性", "火属性", "風属性", "水属性", "すべて"; null for an unknown code.
const char* attributeName(int attribute);
