// Restoring the terminal on every way out. Ctrl-C, Ctrl-\, SIGTERM and
// SIGHUP are noted and wake the backend's wait, which ends the program in
// order; a crash restores the terminal at once and dies of the same signal;
// Ctrl-Z gives the terminal back while the program is stopped.
#pragma once

#include <string>

namespace con {

// Saves the terminal modes of `tty_fd` and takes the signals over.
void guard_install(int tty_fd);
// Bytes that put the terminal back (normal screen, cursor, colours), sent
// when the program crashes.
void guard_set_reset_bytes(const std::string& bytes);
// Bytes that take the terminal again after a stop (Ctrl-Z): the alternate
// screen.
void guard_set_resume_bytes(const std::string& bytes);
// True once after the program was stopped and let go on: the terminal's
// screen must be drawn whole again.
bool guard_take_resumed();
// Read end of the pipe a stop signal writes to; -1 when not installed.
int guard_wake_fd();
// The stop signal received, or 0.
int guard_stop_signal();
// Gives the signals back and puts the saved terminal modes back.
void guard_release();
// Releases the guard and dies of `sig` as if it had never been caught.
[[noreturn]] void guard_die_of(int sig);

}  // namespace con
