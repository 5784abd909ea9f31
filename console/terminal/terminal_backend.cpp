// Running a program on the terminal of standard input and output: the
// checks before the terminal is taken over, and the way out.
#include "terminal/terminal_backend.h"

#include <langinfo.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstring>
#include <exception>
#include <optional>
#include <vector>

#include "file_calls.h"
#include "help_option.h"
#include "terminal/ncurses_backend.h"
#include "terminal/terminal_guard.h"

namespace con {
namespace {

// Code page 437 needs more than ASCII: a plain "C" locale is taken as UTF-8,
// as every terminal this runs in speaks it.
void use_terminal_locale() {
  std::setlocale(LC_ALL, "");
  if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0 &&
      std::strcmp(nl_langinfo(CODESET), "ANSI_X3.4-1968") == 0) {
    std::setlocale(LC_CTYPE, "C.UTF-8");
  }
}

bool check_terminal(const char* program_name) {
  if (!isatty(STDIN_FILENO)) {
    std::fprintf(stderr, "%s: standard input is not a terminal\n", program_name);
    return false;
  }
  if (!isatty(STDOUT_FILENO)) {
    std::fprintf(stderr, "%s: standard output is not a terminal\n", program_name);
    return false;
  }
  return true;
}

}  // namespace

int run_in_terminal(const char* program_name, const std::function<int(Console&)>& program) {
  if (!check_terminal(program_name)) return 1;
  use_terminal_locale();
  ignore_file_size_signal();
  guard_install(STDIN_FILENO);
  NcursesBackend backend(stdout, stdin);
  if (!backend.ready()) {
    guard_release();
    std::fprintf(stderr, "%s: this terminal type is not known\n", program_name);
    return 1;
  }
  Console console(backend);
  int status = 1;
  try {
    status = run_program(console, program);
  } catch (const std::exception& failure) {
    backend.finish(console.screen);
    guard_release();
    std::fprintf(stderr, "%s: %s\n", program_name, failure.what());
    return 1;
  }
  backend.finish(console.screen);
  guard_release();
  return status;
}

int run_in_terminal(const char* program_name, int argc, char** argv, const std::string& help_text,
                    const std::function<int(Console&)>& program) {
  if (std::optional<int> status = answer_help_option(
          program_name, std::vector<std::string>(argv + 1, argv + argc), help_text, stdout, stderr))
    return *status;
  return run_in_terminal(program_name, program);
}

}  // namespace con
