// The signal side of the terminal backend. A signal handler can reach only
// what is stored where it can find it, so the saved terminal state is kept
// in this one file-local record, set up before the terminal is taken over.
#include "terminal/terminal_guard.h"

#include <fcntl.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace con {
namespace {

constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
constexpr int kCrashSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGSYS};

struct SavedTerminal {
  bool installed = false;
  int fd = -1;
  termios modes{};
  bool have_modes = false;
  char reset[256]{};
  size_t reset_length = 0;
  char resume[64]{};
  size_t resume_length = 0;
  int wake[2] = {-1, -1};
  volatile sig_atomic_t stop_signal = 0;
  volatile sig_atomic_t resumed = 0;
};

SavedTerminal saved;

void restore_now() {
  if (saved.reset_length > 0) {
    ssize_t ignored = ::write(saved.fd, saved.reset, saved.reset_length);
    (void)ignored;
  }
  if (saved.have_modes) ::tcsetattr(saved.fd, TCSANOW, &saved.modes);
}

void die_now(int sig) {
  restore_now();
  ::signal(sig, SIG_DFL);
  ::raise(sig);
  ::_exit(128 + sig);
}

void on_stop(int sig) {
  // A second stop while the first is still being handled: the program is
  // not coming back to a wait, so end it here.
  if (saved.stop_signal != 0) die_now(sig);
  saved.stop_signal = sig;
  int saved_errno = errno;
  ssize_t ignored = ::write(saved.wake[1], "x", 1);
  (void)ignored;
  errno = saved_errno;
}

void on_crash(int sig) {
  die_now(sig);
}

// Ctrl-Z: the shell gets the terminal as it was, the program stops; when
// it is let go on, it takes the terminal again and is woken to draw its
// whole screen anew.
void on_suspend(int sig) {
  const int saved_errno = errno;
  termios program{};
  const bool have_program = ::tcgetattr(saved.fd, &program) == 0;
  restore_now();
  ::signal(sig, SIG_DFL);
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, sig);
  ::sigprocmask(SIG_UNBLOCK, &stop, nullptr);
  ::raise(sig);  // stopped here until continued
  if (have_program) ::tcsetattr(saved.fd, TCSANOW, &program);
  if (saved.resume_length > 0) {
    ssize_t ignored = ::write(saved.fd, saved.resume, saved.resume_length);
    (void)ignored;
  }
  struct sigaction again {};
  again.sa_handler = on_suspend;
  sigemptyset(&again.sa_mask);
  ::sigaction(sig, &again, nullptr);
  saved.resumed = 1;
  ssize_t ignored = ::write(saved.wake[1], "x", 1);
  (void)ignored;
  errno = saved_errno;
}

void take_signal(int sig, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  ::sigaction(sig, &action, nullptr);
}

}  // namespace

void guard_install(int tty_fd) {
  saved.fd = tty_fd;
  saved.have_modes = ::tcgetattr(tty_fd, &saved.modes) == 0;
  if (::pipe2(saved.wake, O_CLOEXEC | O_NONBLOCK) != 0) saved.wake[0] = saved.wake[1] = -1;
  saved.stop_signal = 0;
  for (int sig : kStopSignals) take_signal(sig, on_stop);
  for (int sig : kCrashSignals) take_signal(sig, on_crash);
  take_signal(SIGTSTP, on_suspend);
  saved.installed = true;
}

void guard_set_reset_bytes(const std::string& bytes) {
  saved.reset_length = std::min(bytes.size(), sizeof saved.reset);
  std::memcpy(saved.reset, bytes.data(), saved.reset_length);
}

void guard_set_resume_bytes(const std::string& bytes) {
  saved.resume_length = std::min(bytes.size(), sizeof saved.resume);
  std::memcpy(saved.resume, bytes.data(), saved.resume_length);
}

bool guard_take_resumed() {
  if (!saved.installed || saved.resumed == 0) return false;
  saved.resumed = 0;
  return true;
}

int guard_wake_fd() {
  return saved.installed ? saved.wake[0] : -1;
}

int guard_stop_signal() {
  return saved.installed ? static_cast<int>(saved.stop_signal) : 0;
}

void guard_release() {
  if (!saved.installed) return;
  for (int sig : kStopSignals) ::signal(sig, SIG_DFL);
  for (int sig : kCrashSignals) ::signal(sig, SIG_DFL);
  ::signal(SIGTSTP, SIG_DFL);
  if (saved.have_modes) ::tcsetattr(saved.fd, TCSANOW, &saved.modes);
  for (int& fd : saved.wake) {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }
  saved.installed = false;
}

void guard_die_of(int sig) {
  guard_release();
  ::raise(sig);
  ::_exit(128 + sig);
}

}  // namespace con
