// Driving tmux for the terminal tests. tmux is started without a shell in
// between, on a socket named after the run's own temporary directory, so
// runs in parallel never meet.
#include "terminal/tmux_run.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <thread>
#include <vector>

#include "harness/wsjtx_datagrams.h"

// Runs a built program inside a detached tmux session so that a test can work it as an operator
// would. The constructor writes the files and starts the server; each later action, such as typing
// or capturing, is a separate short tmux client started through run_command on the same socket.
// Typing returns before the program has reacted, so a test types, polls with wait_for until the
// expected text shows, and then reads the screen or files. Coloured captures pass through
// pane_cells and apply_sgr to become cells. run_without_terminal uses run_command directly, with
// no tmux.
extern char** environ;

namespace terminal {
namespace {

namespace fs = std::filesystem;

// The pane's shell runs the program, then reports how it ended and whether
// the terminal modes were given back.
constexpr const char* kPaneScript =
    "trap : INT TERM HUP\n"
    "\"$0\" \"$@\"\n"
    "status=$?\n"
    "case \"$(stty -a)\" in *-icanon*|*' -echo '*) mode=raw;; *) mode=sane;; esac\n"
    // A killed program leaves the cursor anywhere: the report starts a line
    // of its own, so that it is never folded at the pane's edge.
    "[ \"$mode\" = raw ] && printf '\\r\\n'\n"
    "printf '[exit %s, terminal %s]\\n' \"$status\" \"$mode\"\n";

// With the status line off, all 25 rows belong to the pane. remain-on-exit keeps the pane after
// its shell ends, so the "[exit ...]" report can still be captured.
constexpr const char* kConfig =
    "set -g status off\n"
    "set -g remain-on-exit on\n"
    "set -g default-terminal xterm-256color\n"
    "set -g history-limit 200\n";

// Dropping TMUX keeps a test started from within tmux from counting as a nested session. The
// locale is replaced by a UTF-8 one so that box characters come through whatever the machine's own
// setting; the program in the pane inherits it from the server.
std::vector<std::string> tmux_environment() {
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    std::string_view entry(*e);
    if (entry.starts_with("TMUX=") || entry.starts_with("LC_") || entry.starts_with("LANG="))
      continue;
    env.emplace_back(entry);
  }
  env.emplace_back("LANG=C.UTF-8");
  env.emplace_back("LC_ALL=C.UTF-8");
  return env;
}

// The pointers lead into `texts`, which must stay alive and unchanged until the spawn is done. The
// closing null marks the end of the list for posix_spawnp.
std::vector<char*> pointers(std::vector<std::string>& texts) {
  std::vector<char*> out;
  for (std::string& t : texts) out.push_back(t.data());
  out.push_back(nullptr);
  return out;
}

// Runs a command without a shell; returns its standard output.
// A command that starts the tmux server gets `stdin_fd` on all three
// standard streams: the server stays and would hold an output pipe open.
std::string run_command(std::vector<std::string> args, std::vector<std::string> env, int stdin_fd,
                        int* status, std::string* error_text, bool starts_server = false) {
  int out_pipe[2], err_pipe[2];
  if (::pipe(out_pipe) != 0 || ::pipe(err_pipe) != 0) throw std::runtime_error("pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // A negative `stdin_fd` leaves the child with the caller's own standard input.
  if (stdin_fd >= 0) posix_spawn_file_actions_adddup2(&actions, stdin_fd, 0);
  // Both write ends are swapped for /dev/null, so nobody holds the pipes open: the reads below end
  // at once and the returned texts are empty.
  if (starts_server) {
    ::close(out_pipe[1]);
    ::close(err_pipe[1]);
    out_pipe[1] = ::open("/dev/null", O_WRONLY);
    err_pipe[1] = ::open("/dev/null", O_WRONLY);
  }
  posix_spawn_file_actions_adddup2(&actions, out_pipe[1], 1);
  posix_spawn_file_actions_adddup2(&actions, err_pipe[1], 2);
  posix_spawn_file_actions_addclose(&actions, out_pipe[0]);
  posix_spawn_file_actions_addclose(&actions, err_pipe[0]);
  std::vector<char*> argv = pointers(args);
  std::vector<char*> envp = pointers(env);
  pid_t pid = 0;
  int failed = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  ::close(out_pipe[1]);
  ::close(err_pipe[1]);
  // The parent has closed its copies of the write ends by now; otherwise the reads below would
  // never see the end of the output.
  std::string out, err;
  char buf[4096];
  // Standard error is small; read it after standard output ends.
  for (ssize_t n; (n = ::read(out_pipe[0], buf, sizeof buf)) > 0;)
    out.append(buf, static_cast<size_t>(n));
  for (ssize_t n; (n = ::read(err_pipe[0], buf, sizeof buf)) > 0;)
    err.append(buf, static_cast<size_t>(n));
  ::close(out_pipe[0]);
  ::close(err_pipe[0]);
  int wait_status = 0;
  if (failed == 0) ::waitpid(pid, &wait_status, 0);
  // A failed spawn gives 127 and a death by signal 128 plus its number, as a shell reports them: a
  // program ended by signal 9 gives 137.
  if (status)
    *status = failed != 0              ? 127
              : WIFEXITED(wait_status) ? WEXITSTATUS(wait_status)
                                       : 128 + WTERMSIG(wait_status);
  if (error_text) *error_text = err;
  return out;
}

// The screen's colour number of a terminal colour number: blue and red,
// cyan and brown trade places.
int screen_colour(int terminal) {
  // Terminal red is 1 and becomes 4, terminal blue is 4 and becomes 1; 3 and 6 swap likewise, the
  // other four stay.
  constexpr int kSwap[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  return kSwap[terminal & 7];
}

// Changes only what the codes name, so the pen builds up over successive sequences. Codes not
// handled here leave it as it is.
void apply_sgr(const std::string& params, PaneCell& pen) {
  std::vector<int> codes;
  size_t start = 0;
  for (;;) {
    size_t end = params.find(';', start);
    // An empty parameter reads as 0, so a bare "ESC[m" resets the pen just as "ESC[0m" does. For
    // the last parameter `end` is npos and substr stops at the end of the text.
    codes.push_back(std::atoi(params.substr(start, end - start).c_str()));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  for (size_t i = 0; i < codes.size(); ++i) {
    int code = codes[i];
    if (code == 0) {
      pen = PaneCell{};
    } else if (code == 5) {
      pen.blink = true;
    } else if (code == 25) {
      pen.blink = false;
    } else if (code >= 30 && code <= 37) {
      pen.fg = screen_colour(code - 30);
    } else if (code >= 90 && code <= 97) {
      pen.fg = 8 + screen_colour(code - 90);
    } else if (code == 39) {
      pen.fg = -1;
    } else if (code >= 40 && code <= 47) {
      pen.bg = screen_colour(code - 40);
    } else if (code == 49) {
      // The indexed form, 38;5;n or 48;5;n. With "38;5;12", n is 12, so the foreground becomes 8 +
      // screen_colour(4) = 9; numbers from 16 up are kept unchanged. Skipping two codes keeps the
      // 5 from being taken for blink.
      pen.bg = -1;
    } else if ((code == 38 || code == 48) && i + 2 < codes.size() && codes[i + 1] == 5) {
      int n = codes[i + 2];
      int colour = n < 8 ? screen_colour(n) : n < 16 ? 8 + screen_colour(n - 8) : n;
      (code == 38 ? pen.fg : pen.bg) = colour;
      i += 2;
    }
  }
}

}  // namespace

// The pen lives across line ends, since a colour set on one row holds until a later code changes
// it. A capture that ends in a newline yields an empty last row.
std::vector<std::vector<PaneCell>> pane_cells(const std::string& captured) {
  std::vector<std::vector<PaneCell>> rows(1);
  PaneCell pen;
  for (size_t i = 0; i < captured.size();) {
    unsigned char ch = static_cast<unsigned char>(captured[i]);
    if (ch == '\x1b' && i + 1 < captured.size() && captured[i + 1] == '[') {
      // A sequence ends at its first letter. Those ending in anything but 'm' are skipped without
      // making a cell; one cut off at the end of the capture stops the parsing.
      size_t end =
          captured.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", i + 2);
      if (end == std::string::npos) break;
      if (captured[end] == 'm') apply_sgr(captured.substr(i + 2, end - i - 2), pen);
      i = end + 1;
    } else if (ch == '\n') {
      rows.emplace_back();
      ++i;
    } else {
      // The first byte tells the length of a UTF-8 character: the box corner U+2554 starts with
      // E2, so three bytes make one cell. Stepping by single bytes would shift every column after
      // it.
      size_t length = ch < 0x80 ? 1 : ch < 0xE0 ? 2 : ch < 0xF0 ? 3 : 4;
      PaneCell cell = pen;
      cell.text = captured.substr(i, length);
      rows.back().push_back(cell);
      i += length;
    }
  }
  return rows;
}

std::vector<std::string> kestrel_args() {
  return {"--wsjtx", "127.0.0.1:" + std::to_string(harness::free_udp_port())};
}

// Returns once tmux has started the session, which may be before the program has drawn anything,
// so a test begins with a wait. The result of the start is not checked here; if it fails, the
// first wait_for returns false.
TmuxRun::TmuxRun(const std::string& binary, const harness::Files& files,
                 const std::vector<std::string>& args) {
  for (const auto& [name, bytes] : files) dir_.write(name, bytes);
  socket_ = "kestrel-" + fs::path(dir_.path()).filename().string();
  std::string config = dir_.path() + "/.tmux.conf";
  // The temporary stream is closed at the end of this statement, so the file is complete before
  // tmux reads it.
  std::ofstream(config) << kConfig;
  // After "-c kPaneScript" the shell takes the binary as $0 and the appended `args` as "$@", so
  // blanks in them need no quoting. The path is made absolute because the pane starts in the
  // temporary directory, not in the test's own.
  std::vector<std::string> start{
      "tmux", "-u",        "-L", socket_, "-f", config,      "new-session",
      "-d",   "-s",        "t",  "-x",    "80", "-y",        "25",
      "-c",   dir_.path(), "--", "sh",    "-c", kPaneScript, fs::absolute(binary).string()};
  start.insert(start.end(), args.begin(), args.end());
  int null_fd = ::open("/dev/null", O_RDONLY);
  run_command(start, tmux_environment(), null_fd, nullptr, nullptr, true);
  ::close(null_fd);
}

// The body runs before the members are destroyed, so `socket_` is still there to name the server
// to end.
TmuxRun::~TmuxRun() {
  tmux({"kill-server"});
}

// The client's status and error text are dropped: a failed command shows only as missing output.
std::string TmuxRun::tmux(std::initializer_list<std::string> args) const {
  std::vector<std::string> all{"tmux", "-u", "-L", socket_};
  all.insert(all.end(), args);
  return run_command(all, tmux_environment(), -1, nullptr, nullptr);
}

// With -l tmux takes the text literally; without it, typing "Enter" would press the key instead of
// five letters.
void TmuxRun::type(std::string_view text) {
  tmux({"send-keys", "-t", "t", "-l", std::string(text)});
}

void TmuxRun::keys(std::initializer_list<std::string> names) {
  for (const std::string& name : names) tmux({"send-keys", "-t", "t", name});
}

// Stops at the first text that fails to come, so later answers are not typed into the wrong
// question. An answer with nothing typed and no Enter just waits, as for the opening banner.
std::string give_answers(TmuxRun& run, const std::vector<Answer>& answers) {
  for (const Answer& a : answers) {
    run.type(a.typed);
    if (a.enter) run.keys({"Enter"});
    if (!run.wait_for(a.next))
      return "no \"" + a.next + "\" after \"" + a.typed + "\":\n" + run.screen();
  }
  return "";
}

// The menu shows the file name in capitals: "june93" is awaited as "2 - Retrieve file JUNE93.LOG".
std::string retrieve_for_real_time(TmuxRun& run, const std::string& base_name) {
  std::string upper = base_name;
  for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return give_answers(run, {
                               {"", false, "Printer being used"},
                               {"", true, "Do you want to change any of the above"},
                               {"", true, "Enter Disk Filename"},
                               {base_name, true, "1 - Real time logging"},
                               {"1", false, "2 - Retrieve file " + upper + ".LOG"},
                               {"2", false, "Call sign >"},
                           });
}

std::string new_real_time_log(TmuxRun& run, const std::string& base_name, const std::string& band) {
  return give_answers(run, {
                               {"", false, "Printer being used"},
                               {"", true, "Do you want to change any of the above"},
                               {"", true, "Enter Disk Filename"},
                               {base_name, true, "1 - Real time logging"},
                               {"1", false, "1 - Start Logging Program"},
                               {"1", false, "Enter which contest"},
                               {"2", false, "Band in MHz ="},
                               {band, true, "The last 5 QSOs will appear here...."},
                           });
}

// Polls `seen` until it holds or `timeout` seconds have passed.
template <class Check>
bool poll_until(double timeout, Check seen) {
  // The check comes before the clock, so even a zero timeout looks once. The steady clock keeps a
  // change of the system time from stretching or cutting the wait.
  auto give_up = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeout);
  for (;;) {
    if (seen()) return true;
    if (std::chrono::steady_clock::now() > give_up) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
  }
}

// Searches the scrolled-off lines too, so text that passed quickly is still found. For the same
// reason a text shown earlier matches at once: wait for one that is new at this step.
bool TmuxRun::wait_for(std::string_view text, double timeout) {
  return poll_until(timeout, [&] { return screen(true).find(text) != std::string::npos; });
}

// The whole reading must equal `value`; a part of it is not enough.
bool TmuxRun::wait_for_format(const std::string& format, const std::string& value, double timeout) {
  return poll_until(timeout, [&] { return pane_format(format) == value; });
}

std::string TmuxRun::screen(bool history) const {
  if (history) return tmux({"capture-pane", "-p", "-t", "t", "-S", "-"});
  return tmux({"capture-pane", "-p", "-t", "t"});
}

std::string TmuxRun::screen_with_colours(bool history) const {
  if (history) return tmux({"capture-pane", "-p", "-e", "-t", "t", "-S", "-"});
  return tmux({"capture-pane", "-p", "-e", "-t", "t"});
}

PaneCell TmuxRun::cell(int row, int col) const {
  std::vector<std::vector<PaneCell>> rows = pane_cells(screen_with_colours());
  // A row outside the capture gives a cell with empty text, which differs from a blank.
  if (row < 1 || row > static_cast<int>(rows.size())) return {};
  const std::vector<PaneCell>& cells = rows[row - 1];
  // tmux leaves out blanks at the end of a row, so a column past the captured text reads as a
  // space in default colours.
  if (col < 1 || col > static_cast<int>(cells.size())) return {" ", -1, -1, false};
  return cells[col - 1];
}

void TmuxRun::resize(int cols, int rows) {
  tmux({"resize-window", "-t", "t", "-x", std::to_string(cols), "-y", std::to_string(rows)});
}

std::string TmuxRun::pane_format(const std::string& format) const {
  std::string text = tmux({"display-message", "-p", "-t", "t", format});
  // display-message ends its output with a newline, which would spoil the comparison in
  // wait_for_format.
  if (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

// Looks through /proc for a process whose parent is the pane's shell. Call it while the program
// runs; once the shell has ended too, no child is left to find.
int TmuxRun::program_pid() const {
  int shell_pid = std::atoi(pane_format("#{pane_pid}").c_str());
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator("/proc", ec)) {
    std::ifstream stat(entry.path() / "stat");
    std::string line;
    // Entries of /proc that are not processes give no readable stat line and are passed over.
    if (!std::getline(stat, line)) continue;
    // pid (name) state ppid: the name may hold blanks, so read after ')'.
    size_t close = line.rfind(')');
    if (close == std::string::npos) continue;
    int parent = 0;
    char state = 0;
    if (std::sscanf(line.c_str() + close + 1, " %c %d", &state, &parent) == 2 &&
        parent == shell_pid) {
      return std::atoi(entry.path().filename().c_str());
    }
  }
  return -1;
}

int run_without_terminal(const std::string& binary, std::string& error_text) {
  std::string output;
  return run_without_terminal({binary}, output, error_text);
}

// The environment is passed on unchanged, unlike that of a tmux run. None of the three standard
// streams is a terminal here, and the status follows run_command: 127 when the program could not
// be started.
int run_without_terminal(const std::vector<std::string>& command, std::string& output,
                         std::string& error_text) {
  int null_fd = ::open("/dev/null", O_RDONLY);
  int status = 0;
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) env.emplace_back(*e);
  output = run_command(command, env, null_fd, &status, &error_text);
  ::close(null_fd);
  return status;
}

}  // namespace terminal
