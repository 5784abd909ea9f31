// Reading the logger's command-line options, and what --help says of them.
#include "command_line.h"

#include <arpa/inet.h>

#include <optional>

#include "console.h"
#include "data/log_tables.h"
#include "datagrams.h"
#include "net/station_client.h"
#include "records.h"

namespace kestrel {
namespace {

// Starts from a fresh CommandLine, so the options read before the bad one are dropped and only the
// error is handed back.
CommandLine refused(std::string why) {
  CommandLine line;
  line.error = std::move(why);
  return line;
}

// The value of "--name VALUE" or "--name=VALUE"; nullopt when `arg` is not
// the option. A value that is missing is "".
std::optional<std::string> value_of(const std::string& name, const std::vector<std::string>& args,
                                    size_t& i) {
  const std::string& arg = args[i];
  // The equals sign is part of the comparison, and the other form must match whole, so
  // "--transverter" does not catch "--transverters" or "--transverters=FILE".
  if (arg.rfind(name + "=", 0) == 0) return arg.substr(name.size() + 1);
  if (arg != name) return std::nullopt;
  if (i + 1 == args.size()) return std::string();
  // Moves the caller's index on, so the loop does not read the value again as an option. The next
  // argument is taken whatever it looks like, even when it starts with a dash.
  return args[++i];
}

// Adds a transverter; "" when taken, else why not.
std::string add_transverter(RigOptions& rig, const Transverter& t) {
  // A band may have one transverter only, since the lookup goes by band. File and command line
  // both add through here, so a band given once in each is refused too.
  if (transverter_of(t.band_index, rig.transverters) != nullptr) {
    return "a second transverter for the " +
           std::to_string(static_cast<int>(band_row(t.band_index).mhz)) + " band";
  }
  rig.transverters.push_back(t);
  return "";
}

}  // namespace

// Reads the arguments from left to right and stops at the first one refused. Rules that tie
// options together wait until the loop is done, so their order on the line does not matter:
// "--rig-qsy --rig" is accepted.
CommandLine parse_command_line(const std::vector<std::string>& args) {
  CommandLine line;
  bool transverters_given = false;
  std::string credentials_file;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    std::optional<std::string> value;
    if (arg == "--help" || arg == "-h") {
      // Help does not end the reading; a bad option after it still gives an error.
      line.help = true;
    } else if (arg == "--no-wsjtx") {
      line.digital.listen = false;
    } else if (arg == "--no-highlights") {
      line.digital.highlights = false;
    } else if ((value = value_of("--wsjtx", args, i))) {
      if (value->empty()) return refused("--wsjtx needs an address and port");
      if (!con::parse_address_and_port(*value, line.digital.address, line.digital.port))
        return refused("--wsjtx takes an IPv4 address and a port, such as 127.0.0.1:2237");
      // Switches listening on again after an earlier --no-wsjtx, so the later of the two options
      // wins.
      line.digital.listen = true;
    } else if ((value = value_of("--wsjtx-interface", args, i))) {
      // The parsed form serves only as a check and the text itself is kept. Host names and an
      // empty value fail here, so no separate test for a missing value is needed.
      in_addr parsed{};
      if (inet_pton(AF_INET, value->c_str(), &parsed) != 1)
        return refused("--wsjtx-interface takes an IPv4 address, such as 192.168.1.10");
      line.digital.interface = *value;
    } else if (arg == "--rig" || arg.rfind("--rig=", 0) == 0) {
      // The value is optional, so value_of, which always takes the next argument, cannot be used.
      // The test for "--rig=" leaves "--rig-qsy" to its own branch.
      line.rig.use = true;
      // Alone (or before another option) it is the daemon's own default.
      std::string where = arg == "--rig" ? "" : arg.substr(6);
      // The next argument counts as the address only when it does not start with a dash: in "--rig
      // --rig-qsy" the second stays an option and the address keeps its default.
      if (arg == "--rig" && i + 1 < args.size() && args[i + 1].rfind("-", 0) != 0)
        where = args[++i];
      if (!where.empty() && !con::parse_address_and_port(where, line.rig.address, line.rig.port))
        return refused("--rig takes an IPv4 address and a port, such as 127.0.0.1:4532");
    } else if (arg == "--rig-qsy") {
      line.rig.qsy = true;
    } else if ((value = value_of("--transverters", args, i))) {
      if (value->empty()) return refused("--transverters needs a file name");
      const std::optional<std::string> text = con::read_file(*value);
      if (!text) return refused("--transverters: " + *value + " cannot be read");
      std::string why;
      // An empty optional means the text was refused, with the reason in why; the option and file
      // name are put in front of it for the operator.
      const auto listed = parse_transverters_file(*text, why);
      if (!listed) return refused("--transverters: " + *value + ": " + why);
      for (const Transverter& t : *listed) {
        why = add_transverter(line.rig, t);
        if (!why.empty()) return refused("--transverters: " + *value + ": " + why);
      }
      // Records that the option was given, whatever the number of transverters listed, for the
      // check after the loop that --rig is there too.
      transverters_given = true;
    } else if ((value = value_of("--transverter", args, i))) {
      std::string why;
      const std::optional<Transverter> t = parse_transverter(*value, why);
      if (!t) return refused("--transverter: " + why);
      why = add_transverter(line.rig, *t);
      if (!why.empty()) return refused("--transverter: " + why);
      transverters_given = true;
    } else if (arg == "--net" || arg == "--position" || arg == "--net-credentials") {
      // These three are compared whole and take their value from the next argument only;
      // "--net=URL" falls through to the unknown option refusal.
      if (i + 1 == args.size()) return refused(arg + " needs a value");
      const std::string value = args[++i];
      if (arg == "--net") {
        line.net.urls = net_urls(value);
        if (line.net.urls.empty())
          return refused(
              "--net takes nats://HOST:PORT or tls://HOST:PORT, several separated by commas");
      } else if (arg == "--position") {
        // Put in capitals before the check, so "6m" and "6M" name the same position.
        line.net.position = con::upper_case(value);
        if (!is_position_name(line.net.position))
          return refused("--position takes a name of 1 to 8 letters and digits, as 6M");
      } else {
        // Only the name is kept here; the file is read after the loop, once it is certain that
        // --net was given. A second --net-credentials replaces the first.
        credentials_file = value;
      }
    } else {
      return refused("unknown option " + arg + " (kestrel --help lists the options)");
    }
  }
  if (!line.rig.use && (line.rig.qsy || transverters_given))
    return refused("--rig-qsy and the transverters need --rig");
  // The two sides differ when exactly one of the options was given. Neither means no net, and both
  // together pass.
  if (line.net.urls.empty() != line.net.position.empty())
    return refused("--net and --position go together");
  if (!credentials_file.empty()) {
    if (line.net.urls.empty()) return refused("--net-credentials goes with --net");
    std::string error;
    // The reader's own error text follows the option name in the refusal, so it has to make sense
    // after it.
    const std::optional<NetCredentials> credentials = read_credentials(credentials_file, error);
    if (!credentials) return refused("--net-credentials " + error);
    line.net.credentials = *credentials;
  }
  return line;
}

// One literal, returned for the caller to print. The defaults are written out by hand, while the
// parser merely leaves the fields of CommandLine untouched when an option is absent, so a changed
// default must be changed here as well. In the transverter example the offset is added to the
// dial: 28.200 plus 404 gives 432.200.
std::string help_text() {
  return "Usage: kestrel [--wsjtx ADDRESS:PORT | --no-wsjtx] [--no-highlights]\n"
         "               [--rig [ADDRESS:PORT] [--rig-qsy] [--transverters FILE]\n"
         "                [--transverter BAND=IF_LOW-IF_HIGH:OFFSET ...]]\n"
         "               [--net URL[,URL...] --position NAME [--net-credentials FILE]]\n"
         "\n"
         "The contest logger. Start it in the directory of your contest files;\n"
         "everything else is asked on the screen.\n"
         "\n"
         "In real-time logging it takes the QSOs that WSJT-X logs, as WSJT-X\n"
         "announces them over UDP, and logs each as if it had been typed. The\n"
         "journal BASENAME.DIG beside the LOG file keeps every one received, with\n"
         "its mode, frequency, reports and what became of it, on disk from the\n"
         "moment it arrives: one the logger was stopped before it could log is\n"
         "logged when the log is next retrieved in real time.\n"
         "\n"
         "It also judges every station WSJT-X decodes against the log on the band\n"
         "of WSJT-X's dial: the command FT lists the last two periods' decodes,\n"
         "new grids first, and WSJT-X colours them (new grid, new call, dupe)\n"
         "when its \"Accept UDP requests\" setting is ticked.\n"
         "\n"
         "  --wsjtx ADDRESS:PORT  listen there for WSJT-X (its \"UDP Server\"\n"
         "                        setting); default 127.0.0.1:2237. A multicast\n"
         "                        group such as 224.0.0.1:2237 is joined.\n"
         "  --wsjtx-interface ADDRESS  join that group on the interface of this\n"
         "                        address; default 127.0.0.1, the loopback\n"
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
         "\n"
         "With --rig, in real-time logging, it reads the radio through its control\n"
         "daemon (rigctld) twice a second: at the call-sign prompt with nothing\n"
         "typed the band follows the rig, as if the band had been typed; row 24\n"
         "shows the rig's frequency and mode, or since when it is lost; and each\n"
         "typed QSO keeps the rig's frequency and mode in the QSO journal\n"
         "BASENAME.QSO, for the submission's modes. The LOG file stays as ever.\n"
         "\n"
         "  --rig [ADDRESS:PORT]  read the rig there; alone, 127.0.0.1:4532\n"
         "  --rig-qsy             a band typed at the prompt moves the rig to the\n"
         "                        band's calling frequency (144.200, 432.100 ...);\n"
         "                        without it the logger never sets the rig\n"
         "  --transverter BAND=IF_LOW-IF_HIGH:OFFSET\n"
         "                        a band worked through a transverter, in MHz: with\n"
         "                        432=28-30:404 a dial of 28.200 is 432.200 on the\n"
         "                        air, on the band typed among those sharing the IF;\n"
         "                        once a band, as often as there are transverters\n"
         "  --transverters FILE   the transverters from a file, one a line as\n"
         "                        above; lines starting with # are comments\n"
         "  --help                this text\n";
}

}  // namespace kestrel
