// succubus-cafe: see app/App.h.
#if defined(__linux__)
#include <malloc.h>
#endif

#include <iostream>

#include "app/App.h"
#include "app/CommandLine.h"

int main(int argc, char** argv) {
#if defined(__linux__)
  // Pictures come and go with the screens, a few megabytes each. glibc raises its threshold for
  // giving such blocks their own mapping after the first ones are freed, and from then on keeps
  // them in a heap it never gives back, so the process would only grow; a fixed threshold keeps
  // returning them.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
  app::Options options;
  try {
    options = app::parseCommandLine(argc, argv);
  } catch (const app::UsageError& e) {
    std::cerr << "succubus-cafe: " << e.what() << '\n' << app::usageLine() << '\n';
    return 2;
  }
  if (options.help) {
    std::cout << app::helpText();
    return 0;
  }
  return app::run(options, std::cout, std::cerr);
}
