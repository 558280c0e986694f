/*
 * Maps attribute codes to string literals, which stay valid for the whole run.
 */
#include "game/data/Attribute.h"

const char* attributeName(int attribute) {
  switch (attribute) {
    case 0:
      return "無属性";
    case 1:
      return "火属性";
    case 2:
      return "風属性";
    case 3:
      return "水属性";
    case 4:
      return "すべて";
    // Check for null before making a std::string from the result.
    default:
      return nullptr;
  }
}
