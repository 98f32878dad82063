// Text effects: the replacement engine (ReplaceAllText), the text art
// decorators built on it, the model of multi-line text and the transforms.
// Pure code in library ravot_text, everywhere; in the Windows build also
// JoinListBoxItems and PostTextLines (library ravot_text_win).
#pragma once
#include "text/decorators.h"
#include "text/lines.h"
#include "text/lower_case.h"
#include "text/replace.h"
#include "text/transforms.h"

#ifdef _WIN32
#include "text/text_win.h"
#endif
