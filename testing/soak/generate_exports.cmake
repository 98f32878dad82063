# cmake -DHEADER=ravot.h -DOUTPUT=exports.inc -P generate_exports.cmake
#
# The soak's table of calls, made from the RAVOT_FUNCTION(type, Name,
# (parameters)) lines of ravot.h (read by cmake/RavotExports.cmake, as the
# module definition file is), so that every export is called and none is
# listed by hand. For each export it writes a function that draws each argument
# by its parameter's type and name (see the table of kinds below), calls the
# export through its pointer type and answers what came back; and one row of
# the table: the name, the header's section, the comment above the function
# (it states how long a call may last) and the function.
#
# A parameter that no rule below fills stops the generation with an error
# that names it: a new kind of argument needs a new rule, not a silent guess.

cmake_minimum_required(VERSION 3.25)
if(NOT HEADER OR NOT OUTPUT)
  message(FATAL_ERROR "generate_exports.cmake needs -DHEADER= and -DOUTPUT=")
endif()

# What fills a parameter of a type and a name: the expression that draws it
# (see testing/soak/arguments.h). The window primitives act on the client's
# windows; every other window parameter names one of the calling program's own.
set(client_section "Window primitives and waiting")
function(kind_of type name section out)
  set(kind "")
  if(type STREQUAL "const wchar_t*")
    if(name MATCHES "^(path|fileName)$")
      set(kind "a.Text(Kind::Path, \"${name}\")")
    elseif(name STREQUAL "screenName")
      set(kind "a.Text(Kind::ScreenName, \"${name}\")")
    elseif(name STREQUAL "roomName")
      set(kind "a.Text(Kind::RoomName, \"${name}\")")
    elseif(name STREQUAL "keyword")
      set(kind "a.Text(Kind::Keyword, \"${name}\")")
    elseif(name STREQUAL "recipients")
      set(kind "a.Text(Kind::Recipients, \"${name}\")")
    elseif(name STREQUAL "searchText")
      set(kind "a.Text(Kind::MenuText, \"${name}\")")
    elseif(name MATCHES "^(section|key)$")
      set(kind "a.Text(Kind::ProfileWord, \"${name}\")")
    elseif(name MATCHES "^(text|message|subject|value|find|replacement|first|second)$")
      set(kind "a.Text(Kind::Text, \"${name}\")")
    endif()
  elseif(type STREQUAL "HWND")
    if(section STREQUAL client_section AND name MATCHES "^(window|listBox)$")
      set(kind "a.Window(Kind::ClientWindow, \"${name}\")")
    elseif(NOT section STREQUAL client_section)
      if(name STREQUAL "window")
        set(kind "a.Window(Kind::OwnWindow, \"${name}\")")
      elseif(name MATCHES "^(listBox|firstListBox|secondListBox)$")
        set(kind "a.Window(Kind::OwnListBox, \"${name}\")")
      elseif(name STREQUAL "comboBox")
        set(kind "a.Window(Kind::OwnComboBox, \"${name}\")")
      elseif(name STREQUAL "textBox")
        set(kind "a.Window(Kind::OwnTextBox, \"${name}\")")
      elseif(name STREQUAL "progressWindow")
        set(kind "a.Window(Kind::ProgressWindow, \"${name}\")")
      endif()
    endif()
  elseif(type STREQUAL "int")
    if(name STREQUAL "index")
      set(kind "a.Number(Kind::Index, \"${name}\")")
    elseif(name STREQUAL "lineNumber")
      set(kind "a.Number(Kind::LineNumber, \"${name}\")")
    elseif(name STREQUAL "position")
      set(kind "a.Number(Kind::Position, \"${name}\")")
    elseif(name MATCHES "^(menuPosition|itemPosition)$")
      set(kind "a.Number(Kind::MenuPlace, \"${name}\")")
    elseif(name STREQUAL "iconNumber")
      set(kind "a.Number(Kind::IconNumber, \"${name}\")")
    elseif(name STREQUAL "milliseconds")
      set(kind "a.Number(Kind::Milliseconds, \"${name}\")")
    endif()
  elseif(type STREQUAL "BOOL")
    set(kind "a.Flag(\"${name}\")")
  elseif(type STREQUAL "double" AND name STREQUAL "seconds")
    set(kind "a.Seconds(\"${name}\")")
  endif()
  set(${out} "${kind}" PARENT_SCOPE)
endfunction()

# What a call answers, as the soak keeps it.
function(answer_of type call out)
  if(type STREQUAL "void")
    set(expr "${call}; return Answer{}")
  elseif(type STREQUAL "int")
    set(expr "return Answer{Result::Number, static_cast<long long>(${call})}")
  elseif(type STREQUAL "BOOL")
    set(expr "return Answer{Result::Bool, static_cast<long long>(${call})}")
  elseif(type STREQUAL "HWND")
    set(expr "return Answer{Result::Window, static_cast<long long>(reinterpret_cast<UINT_PTR>(${call}))}")
  else()
    message(FATAL_ERROR "ravot.h: an answer of type \"${type}\" that the soak cannot keep")
  endif()
  set(${out} "${expr}" PARENT_SCOPE)
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/RavotExports.cmake)
ravot_read_header("${HEADER}" f)

set(functions "")
set(rows "")
math(EXPR last "${f_COUNT} - 1")
foreach(i RANGE ${last})
  set(type "${f_${i}_TYPE}")
  set(name "${f_${i}_NAME}")
  set(parameters "${f_${i}_PARAMETERS}")
  set(section "${f_${i}_SECTION}")
  set(comment "${f_${i}_COMMENT}")

  set(draws "")
  set(arguments "")
  set(checks "")
  set(pending "")
  set(n 0)
  if(NOT parameters STREQUAL "void")
    string(REPLACE "," ";" parameter_list "${parameters}")
    foreach(parameter IN LISTS parameter_list)
      string(STRIP "${parameter}" parameter)
      if(NOT parameter MATCHES "^(.*[^A-Za-z0-9_])([A-Za-z0-9_]+)$")
        message(FATAL_ERROR "ravot.h: ${name}: a parameter without a name: ${parameter}")
      endif()
      string(STRIP "${CMAKE_MATCH_1}" ptype)
      set(pname "${CMAKE_MATCH_2}")
      # A buffer's size and a key list's count come right after it.
      if(pending)
        list(GET pending 0 what)
        list(GET pending 1 counted)
        list(GET pending 2 accessor)
        if(NOT (ptype STREQUAL "int" AND pname STREQUAL counted))
          message(FATAL_ERROR "ravot.h: ${name}: the ${what} is not followed by its ${counted}")
        endif()
        string(APPEND arguments ", p${n}.${accessor}()")
        set(pending "")
        math(EXPR n "${n} + 1")
        continue()
      endif()
      if(arguments)
        string(APPEND arguments ", ")
      endif()
      if(ptype STREQUAL "wchar_t*")
        string(APPEND draws "  TextOut& p${n} = a.Out(\"${pname}\");\n")
        string(APPEND arguments "p${n}.Data()")
        string(APPEND checks "  a.Check(p${n}, answer);\n")
        set(pending "buffer ${pname};size;Size")
        continue()
      endif()
      if(ptype STREQUAL "const int*" AND pname STREQUAL "keys")
        string(APPEND draws "  KeyList& p${n} = a.Keys(\"${pname}\");\n")
        string(APPEND arguments "p${n}.Data()")
        set(pending "key list ${pname};keyCount;Count")
        continue()
      endif()
      kind_of("${ptype}" "${pname}" "${section}" draw)
      if(NOT draw)
        message(FATAL_ERROR "ravot.h: ${name}: the soak has no rule to fill the parameter \"${ptype} ${pname}\""
                            " (section \"${section}\"): add one to ${CMAKE_CURRENT_LIST_FILE}")
      endif()
      string(APPEND draws "  const auto p${n} = ${draw};\n")
      string(APPEND arguments "p${n}")
      math(EXPR n "${n} + 1")
    endforeach()
    if(pending)
      message(FATAL_ERROR "ravot.h: ${name}: a buffer or key list without its count")
    endif()
  endif()

  answer_of("${type}" "call(${arguments})" body)
  string(APPEND functions
         "Answer Call${name}(FARPROC address, Arguments& a) {\n"
         "  const auto call = reinterpret_cast<${name}Proc>(reinterpret_cast<void*>(address));\n"
         "${draws}"
         "  const Answer answer = a.Run([&] { ${body}; });\n"
         "${checks}"
         "  return answer;\n"
         "}\n\n")
  string(APPEND rows "    {\"${name}\", R\"ravot(${section})ravot\", R\"ravot(${comment})ravot\", Call${name}},\n")
endforeach()

file(WRITE "${OUTPUT}.new"
     "// Made by testing/soak/generate_exports.cmake from ravot.h: do not edit.\n"
     "// ${f_COUNT} exports.\n\n"
     "${functions}"
     "const Export kExports[] = {\n${rows}};\n")
# Rewritten only when it changed, so a header that changed elsewhere rebuilds nothing.
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
