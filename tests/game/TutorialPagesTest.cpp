// The tutorial dialog's page lists: every tutorial has pages, none of them twice. That each
// page is drawn at the page window's size is in tests/sdl/TutorialPagesArtTest.cpp.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tests/support/TutorialCases.h"

namespace {

using testsupport::kTutorials;
using testsupport::TutorialCase;

TEST(TutorialPages, EveryTutorialHasPagesAndNoPageTwice) {
  for (const TutorialCase& t : kTutorials) {
    SCOPED_TRACE(t.name);
    EXPECT_FALSE(t.pages->empty());
    // A page listed twice would show the same picture on two turns of the dialog.
    const std::set<std::string> distinct(t.pages->begin(), t.pages->end());
    EXPECT_EQ(distinct.size(), t.pages->size());
  }
}

}  // namespace
