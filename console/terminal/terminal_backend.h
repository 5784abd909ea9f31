// The terminal backend: the screen model shown on a real terminal with
// ncursesw, keys read with a timeout so an idle program sleeps, the
// terminal restored on every way out and the last screen left readable.
#pragma once

#include <functional>
#include <string>

#include "console.h"

namespace con {

// Runs a program on the terminal of standard input; returns its exit status.
// Standard input that is not a terminal gives a one-line error and status 1.
int run_in_terminal(const char* program_name, const std::function<int(Console&)>& program);
// The same for a program whose only option is --help: given any argument it
// answers it as answer_help_option does, and does not start.
int run_in_terminal(const char* program_name, int argc, char** argv, const std::string& help_text,
                    const std::function<int(Console&)>& program);

}  // namespace con
