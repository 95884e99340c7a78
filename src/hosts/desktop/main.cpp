/*
 * Runs the desktop game from its command line and turns a std::exception into one complaint and an
 * exit code.
 */
#include <cstdlib>
#include <exception>

#include "hosts/desktop/DesktopHost.h"
#include "hosts/desktop/Options.h"
#include "hosts/desktop/TerminalDiagnostics.h"

int main(int argc, char** argv) {
  using namespace Halcyra;
  constexpr int kExitBadOption = 2;

  bool hasOptions = false;
  try {
    const auto options = Options::Parse(argc, argv);
    // Stays false if Parse throws, which exits with 2; a later exception exits with EXIT_FAILURE.
    hasOptions = true;
    if (options) DesktopHost(*options).Run();
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    TerminalDiagnostics::Complain(error.what());
    return hasOptions ? EXIT_FAILURE : kExitBadOption;
  }
}
