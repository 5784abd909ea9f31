// The Backend on a real terminal: ncursesw for the keys and the terminal's
// modes, ScreenUpdates for the screen. It keeps a copy of the last screen
// it showed and sends only the cells that changed, each update in one write.
#pragma once

#include <poll.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "console.h"
#include "datagrams.h"
#include "peer_watch.h"
#include "terminal/screen_updates.h"

struct screen;  // ncurses' own terminal record

namespace con {

class NcursesBackend : public Backend {
 public:
  // Takes over the terminal on `out` and `in`; `term_type` null means the
  // one the environment names. Check `ready()` afterwards.
  NcursesBackend(FILE* out, FILE* in, const char* term_type = nullptr);
  ~NcursesBackend() override;
  NcursesBackend(const NcursesBackend&) = delete;
  NcursesBackend& operator=(const NcursesBackend&) = delete;

  bool ready() const { return term_ != nullptr; }
  // Gives the terminal back and leaves `last` on its normal screen.
  void finish(const Screen& last);
  // Ends the program in order when a stop signal (Ctrl-C, SIGTERM, SIGHUP)
  // has come: the terminal is given back, then the signal takes its course.
  void stop_if_signalled();

  void present(const Screen& screen) override;
  std::string read_key(double max_wait) override;
  void sleep(double seconds) override;
  double now() override;
  void tone(int hz, int ticks) override;
  void short_beep() override;
  void printer_write(std::string_view bytes) override;
  std::string listen_datagrams(const std::string& address, int port,
                               const std::string& interface) override;
  std::vector<Datagram> take_datagrams() override;
  void send_datagram(const DatagramSender& to, std::string_view bytes) override;
  bool watch(int fd, short events) override;
  void unwatch(int fd) override;
  std::vector<ReadyPeer> take_ready() override;
  void stop_listening() override;
  unsigned long long datagrams_dropped() override { return listener_.dropped(); }

 private:
  void send(std::string_view bytes);
  bool fits() const;
  void show_too_small();
  void after_resize();
  // Waits until the keyboard has input, a datagram came or a watched peer
  // is ready (while waiting for keys), a stop signal came, or `seconds`
  // passed (forever when negative). True when datagrams were received or a
  // peer was found ready.
  bool wait_input(double seconds, bool keyboard);
  std::string next_key();

  FILE* out_;
  FILE* in_;
  ::screen* term_ = nullptr;
  bool finished_ = false;
  std::optional<ScreenUpdates> updates_;  // once the terminal is known
  bool too_small_ = false;
  Screen last_;   // the screen the program last presented
  Screen drawn_;  // what is on the terminal now
  bool drawn_valid_ = false;
  int printer_fd_ = -1;
  UdpListener listener_;
  std::vector<Datagram> received_;  // not yet taken by the program
  PeerWatch peers_;
  std::vector<pollfd> polled_;  // the descriptors of one wait
};

}  // namespace con
