// Reading the logger's command-line options, and what --help says of them.
#include "command_line.h"

#include "console.h"
#include "datagrams.h"
#include "net/station_client.h"

namespace kestrel {

CommandLine parse_command_line(const std::vector<std::string>& args) {
  CommandLine line;
  std::string credentials_file;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      line.help = true;
    } else if (arg == "--no-wsjtx") {
      line.digital.listen = false;
    } else if (arg == "--no-highlights") {
      line.digital.highlights = false;
    } else if (arg == "--wsjtx" || arg.rfind("--wsjtx=", 0) == 0) {
      std::string value;
      if (arg == "--wsjtx") {
        if (i + 1 == args.size()) return {{}, {}, false, "--wsjtx needs an address and port"};
        value = args[++i];
      } else {
        value = arg.substr(8);
      }
      if (!con::parse_address_and_port(value, line.digital.address, line.digital.port))
        return {{}, {}, false, "--wsjtx takes an IPv4 address and a port, such as 127.0.0.1:2237"};
      line.digital.listen = true;
    } else if (arg == "--net" || arg == "--position" || arg == "--net-credentials") {
      if (i + 1 == args.size()) return {{}, {}, false, arg + " needs a value"};
      const std::string value = args[++i];
      if (arg == "--net") {
        line.net.urls = net_urls(value);
        if (line.net.urls.empty())
          return {{},
                  {},
                  false,
                  "--net takes nats://HOST:PORT or tls://HOST:PORT, several separated by commas"};
      } else if (arg == "--position") {
        line.net.position = con::upper_case(value);
        if (!is_position_name(line.net.position))
          return {{}, {}, false, "--position takes a name of 1 to 8 letters and digits, as 6M"};
      } else {
        credentials_file = value;
      }
    } else {
      return {{}, {}, false, "unknown option " + arg + " (kestrel --help lists the options)"};
    }
  }
  if (line.net.urls.empty() != line.net.position.empty())
    return {{}, {}, false, "--net and --position go together"};
  if (!credentials_file.empty()) {
    if (line.net.urls.empty()) return {{}, {}, false, "--net-credentials goes with --net"};
    std::string error;
    const std::optional<NetCredentials> credentials = read_credentials(credentials_file, error);
    if (!credentials) return {{}, {}, false, "--net-credentials " + error};
    line.net.credentials = *credentials;
  }
  return line;
}

std::string help_text() {
  return "Usage: kestrel [--wsjtx ADDRESS:PORT | --no-wsjtx] [--no-highlights]\n"
         "               [--net URL[,URL...] --position NAME [--net-credentials FILE]]\n"
         "\n"
         "The contest logger. Start it in the directory of your contest files;\n"
         "everything else is asked on the screen.\n"
         "\n"
         "In real-time logging it takes the QSOs that WSJT-X logs, as WSJT-X\n"
         "announces them over UDP, and logs each as if it had been typed. The\n"
         "journal BASENAME.DIG beside the LOG file keeps every one received, with\n"
         "its mode, frequency, reports and what became of it, on disk from the\n"
         "moment it arrives: one the logger was stopped before it could log, one\n"
         "the disk refused, or one that came after the print menu is logged when\n"
         "the log is next retrieved in real time. It listens from its start: QSOs\n"
         "that come before a log is chosen wait in BEFORE-LOG.DIG for that log.\n"
         "A port another program has is tried again every 4 seconds.\n"
         "\n"
         "It also judges every station WSJT-X decodes against the log on the band\n"
         "of WSJT-X's dial: the command FT lists the last two periods' decodes,\n"
         "new grids first, and WSJT-X colours them (new grid, new call, dupe)\n"
         "when its \"Accept UDP requests\" setting is ticked.\n"
         "\n"
         "  --wsjtx ADDRESS:PORT  listen there for WSJT-X (its \"UDP Server\"\n"
         "                        setting); default 127.0.0.1:2237. A multicast\n"
         "                        group such as 224.0.0.1:2237 is joined.\n"
         "  --no-wsjtx            do not listen for WSJT-X\n"
         "  --no-highlights       do not colour WSJT-X's decodes\n"
         "  --net URL[,URL...]    share this position's QSOs with the station's other\n"
         "                        positions through the NATS servers at the URLs\n"
         "                        (nats://HOST:PORT or tls://HOST:PORT; several for a\n"
         "                        cluster): dupes, worked-before lines, new grids and\n"
         "                        the score are the station's; ST lists the positions\n"
         "  --position NAME       this position's name on the net, 1 to 8 letters and\n"
         "                        digits (6M, OP2)\n"
         "  --net-credentials FILE  the \"user NAME\" and \"password TEXT\" lines, or a\n"
         "                        \"token TEXT\" line, to sign in with; the file must be\n"
         "                        readable by its owner alone (chmod 600)\n"
         "  --help                this text\n";
}

}  // namespace kestrel
