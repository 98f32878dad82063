// Every export of ravot.dll, as testing/soak/generate_exports.cmake made the
// table from ravot.h: its name, the header's section, the comment above it,
// and a function that draws its arguments, calls it and gives its answer.
#pragma once
#include <windows.h>

#include <cstddef>

namespace soak {

class Arguments;

enum class Result { None, Number, Bool, Window };

struct Answer {
  Result result = Result::None;
  long long value = 0;
};

using CallFunction = Answer (*)(FARPROC address, Arguments& arguments);

struct Export {
  const char* name;
  const char* section;
  const char* comment;
  CallFunction call;
};

const Export* ExportsBegin();
size_t ExportCount();

}  // namespace soak
