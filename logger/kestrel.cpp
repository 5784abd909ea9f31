// The logger's stages in their fixed order: start-up, logging, the print
// menu and the end of the run.
#include "kestrel.h"

#include <memory>

#include "closing.h"
#include "logging/digital_qsos.h"
#include "logging/logging.h"
#include "print/print_menu.h"
#include "run.h"
#include "startup/startup.h"

namespace kestrel {

int kestrel_main(con::Console& c) {
  return run_kestrel(c, DigitalOptions{});
}

int run_kestrel(con::Console& c, const DigitalOptions& digital, const NetOptions& net,
                const RigOptions& rig) {
  auto run = std::make_unique<Run>(c);  // the QSO table is large: keep it off the stack
  run->digital.options = digital;
  run->station_net.options = net;
  run->rig.options = rig;
  // QSOs from WSJT-X are taken from the start on, before a log is chosen.
  start_listening(*run);
  const StartupEnd started = run_startup(*run);
  if (started.next == StartupEnd::Next::kStop) return started.status;
  if (started.next == StartupEnd::Next::kLogging) {
    const LoggingEnd ended = run_logging(*run);
    run_print_menu(*run, ended == LoggingEnd::kFormFeed);
  }
  return close_run(*run);
}

}  // namespace kestrel
