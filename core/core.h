// The core every subsystem shares, about nothing in particular of the client:
// the one text conversion, the one clock, the one wait and its limits, scoped
// handles and GDI objects, twips.
#pragma once
#include "core/clock.h"
#include "core/limits.h"
#include "core/scoped_gdi.h"
#include "core/scoped_handle.h"
#include "core/text_convert.h"
#include "core/twips.h"
#include "core/wait.h"
