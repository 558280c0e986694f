#pragma once
// Every tutorial's page list under its name, for tests that go through them all.
#include <string>
#include <vector>

#include "scenes/TutorialPages.h"

namespace testsupport {

struct TutorialCase {
  const char* name;
  const std::vector<std::string>* pages;
};

inline const TutorialCase kTutorials[] = {
    {"kTutorialImage1", &scenes::kTutorialImage1}, {"kTutorialImage2", &scenes::kTutorialImage2},
    {"kTutorialImage3", &scenes::kTutorialImage3}, {"kTutorialImage4", &scenes::kTutorialImage4},
    {"kTutorialImage7", &scenes::kTutorialImage7}, {"kTutorialImage8", &scenes::kTutorialImage8},
};

}  // namespace testsupport
