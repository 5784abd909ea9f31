// The colours of the logger's own screens, named for what they show; the
// colours all programs share are in the console layer.
#pragma once

#include "console.h"

namespace kestrel {

// The status line, the contest title, the band line and the screen note.
constexpr con::Colours kTitleLine{con::kBrightWhite, con::kRed};
// "New Grid" and "Alarm sounded": blinking white on black.
constexpr con::Colours kWarning{con::kBlink + con::kWhite, con::kBlack};
// The call-sign prompt's ">" and its typing cursor: blinking yellow on blue.
constexpr con::Colours kPromptMarker{con::kBlink + con::kYellow, con::kBlue};
// The prompt's field painted afresh after a Backspace: blinking green on black.
constexpr con::Colours kPromptField{con::kBlink + con::kGreen, con::kBlack};

}  // namespace kestrel
