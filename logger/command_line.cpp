// Reading the logger's command-line options, and what --help says of them.
#include "command_line.h"

#include "datagrams.h"

namespace kestrel {

CommandLine parse_command_line(const std::vector<std::string>& args) {
  CommandLine line;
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
        if (i + 1 == args.size()) return {{}, false, "--wsjtx needs an address and port"};
        value = args[++i];
      } else {
        value = arg.substr(8);
      }
      if (!con::parse_address_and_port(value, line.digital.address, line.digital.port))
        return {{}, false, "--wsjtx takes an IPv4 address and a port, such as 127.0.0.1:2237"};
      line.digital.listen = true;
    } else {
      return {{}, false, "unknown option " + arg + " (kestrel --help lists the options)"};
    }
  }
  return line;
}

std::string help_text() {
  return "Usage: kestrel [--wsjtx ADDRESS:PORT | --no-wsjtx] [--no-highlights]\n"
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
         "  --help                this text\n";
}

}  // namespace kestrel
