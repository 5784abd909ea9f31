// The directory listing the programs show (the files of one extension in the
// current directory), done in-process: no command interpreter is started.
#pragma once

#include <string_view>

#include "console.h"

namespace con {

// Prints one line a file (name, extension, size, date and time of the last
// change) and a closing count line, at the cursor, scrolling as needed.
void list_directory(Console& c, std::string_view ext);

}  // namespace con
