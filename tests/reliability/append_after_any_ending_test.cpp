// A record added to a file whose last line was left by an editor, a cut or
// a crash in any state, or that a power cut left grown with zero bytes:
// each program's append leaves a file that reads as the records it held
// plus the new one, and loses no byte that was written to it.
#include <gtest/gtest.h>

#include <functional>

#include "harness/program_run.h"
#include "headings.h"
#include "kestrel.h"
#include "records.h"
#include "rigroll.h"

namespace {

using Items = std::vector<std::string>;

struct Program {
  const char* file;
  Items held;  // the fields of the whole records in the file
  size_t fields_a_record;
  std::function<int(con::Console&)> main;
  con::Script adds_one;  // the keys that add one record
};

// The last field's closing quote and what follows it in the file; what
// stands there once the record is added; what is left behind the record.
struct Ending {
  const char* name;
  std::string last_line;
  const char* mended;
  const char* behind;
};

TEST(AppendAfterAnyEnding, EachProgramsFileReadsAsItsRecordsPlusTheNewOne) {
  const Program programs[] = {
      {"T.LOG",
       {"1993 June QSO Party", "06/12", "2", "144", "FN311802 1 - 144", "Q1AW", "50",
        "FN991151 16 - 50", "K6RACE", "144", "FN201805 2 - 144", "W9TEST"},
       3,
       kestrel::kestrel_main,
       // Retrieve the log in real-time logging, then one QSO.
       con::Script{}.enter().enter().line("t").type("1").type("2").line("q9zz").line("fn31").line(
           "y")},
      {"BEAM.DAT",
       {"Q1AW", "45", "W9TEST", "270"},
       2,
       headings::headings_main,
       con::Script{}.type("2").line("w5new").line("225")},
      {"EQUIP.DAT",
       {"50 MHz", "TX: a", "RX: b", "Ant: W9TEST"},
       4,
       rigroll::rigroll_main,
       con::Script{}.type(" ").type("2").line("144").line("c").line("d").line("e")},
  };
  const Ending endings[] = {
      {"CR LF", "\"\r\n", "\"\r\n", ""},
      {"no line end", "\"", "\"\r\n", ""},
      {"LF only", "\"\n", "\"\n", ""},
      {"lone CR", "\"\r", "\"\r\n", ""},
      {"blanks after the quote", "\"  ", "\"  \r\n", ""},
      {"blanks on a last line", "\"\r\n  ", "\"\r\n  \r\n", ""},
      {"no closing quote", "", "\r\n", ""},
      {"end-of-file mark", "\"\r\n\x1a", "\"\r\n", "\x1a"},
      {"mark right after the quote, text behind it", "\"\x1a\"Q0OLD\"\r\n", "\"\r\n",
       "\x1a\"Q0OLD\"\r\n"},
      // A power cut while a record was added: the file grown, never written.
      {"zero bytes a power cut left", "\"\r\n" + std::string(24, '\0'), "\"\r\n", ""},
  };
  for (const Program& program : programs) {
    const std::string whole = harness::quoted_lines(program.held);
    // Up to the last field's text, without its closing quote.
    const std::string body = whole.substr(0, whole.size() - 3);
    std::string record;
    for (const Ending& ending : endings) {
      SCOPED_TRACE(std::string(program.file) + ", " + ending.name);
      harness::ProgramRun run = harness::run_program(
          program.main, {{program.file, body + ending.last_line}}, program.adds_one);
      const std::string after = run.file(program.file);
      if (record.empty()) {
        // The first ending is the one the programs write: the record is
        // added to the bytes as they stand.
        ASSERT_EQ(after.substr(0, whole.size()), whole) << run.screen_dump();
        record = after.substr(whole.size());
        ASSERT_EQ(con::parse_items(record).size(), program.fields_a_record) << record;
      }
      EXPECT_EQ(after, body + ending.mended + record + ending.behind);
      Items expected = program.held;
      for (std::string& item : con::parse_items(record)) expected.push_back(std::move(item));
      EXPECT_EQ(con::parse_items(after), expected);
    }
  }
}

}  // namespace
