// The core every subsystem shares, about nothing in particular of the client:
// the one text conversion, the one clock, the one wait and its limits, scoped
// handles and GDI objects, twips, and the messages to and the text of the
// program's own windows.
#pragma once
#include "core/clock.h"
#include "core/limits.h"
#include "core/own_window_send.h"
#include "core/own_window_text.h"
#include "core/scoped_gdi.h"
#include "core/scoped_handle.h"
#include "core/text_convert.h"
#include "core/twips.h"
#include "core/wait.h"
