// ADIF records: the tagged "<NAME:LENGTH>value" fields that logging
// programs exchange QSOs in, written and read back. Pure text work.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kestrel {

// The ADIF version a file of the suite declares: the one whose enumerations
// hold every MODE and SUBMODE written. FT4 came as a submode of MFSK in
// 3.1.1, after the 3.1.0 export files once named; FST4, FST4W and Q65 came
// later still, and 3.1.4 holds them all.
constexpr const char* kAdifVersion = "3.1.4";

// Fields of one record in their order; names in upper case.
using AdifRecord = std::vector<std::pair<std::string, std::string>>;

// "<CALL:4>Q1AW " for a field; an empty value writes nothing.
std::string adif_field(std::string_view name, std::string_view value);
// The fields of a record and its "<EOR>", on one line ending in CR LF.
std::string adif_record_text(const AdifRecord& record);

// The records of an ADIF text: after its header when it has one (a text
// that does not start with "<" does), each ended by <EOR>. A field whose
// length runs past the text ends the reading; a record not ended is
// dropped; a "<" that starts no tag of at most 64 characters is free text.
// At most `max_records` are read, in one pass over the text.
std::vector<AdifRecord> read_adif(std::string_view text, size_t max_records);

// Where the records of an ADIF text start: 0, or just past the <EOH> of
// its header; nothing when a header never ends.
std::optional<size_t> adif_records_start(std::string_view text);
// Just past the first <EOH> (any case) of a header's bytes; nothing when
// they hold none.
std::optional<size_t> adif_header_end(std::string_view bytes);
// The records from `at` on (no header there), each handed to `each` with
// the offset of its first tag, as read_adif reads them. Returns the offset
// just past the last record ended: a reader of a file in parts goes on from
// there once more of the file is at hand.
size_t read_adif_records(std::string_view text, size_t at, size_t max_records,
                         const std::function<void(AdifRecord&&, size_t)>& each);

// The value of a field, "" when the record has none.
std::string adif_value(const AdifRecord& record, std::string_view name);

}  // namespace kestrel
