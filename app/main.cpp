// succubus-cafe: see app/App.h.
#include <iostream>

#include "app/App.h"
#include "app/CommandLine.h"

// Settles bad arguments (exit code 2, on standard error) and help (0, on standard output) before
// app::run, which otherwise supplies the exit code.
int main(int argc, char** argv) {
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
