# ravot_read_header(HEADER PREFIX)
# Reads every function that ravot.h declares with RAVOT_FUNCTION(type, Name,
# (parameters)), in the header's order, so that the header is the one list of
# the exports. Sets PREFIX_COUNT and, for each function i from 0,
# PREFIX_<i>_NAME, PREFIX_<i>_TYPE (what it answers), PREFIX_<i>_PARAMETERS
# (as declared, on one line: "void" for none), PREFIX_<i>_SECTION (the title
# of the last "/* ---- Title ---- */" above it) and PREFIX_<i>_COMMENT (the
# comment right above it, "" when that is the section's title). Comments are
# cut out of the text, never split as lists, so what they hold stays whole.
function(ravot_read_header header prefix)
  file(READ ${header} rest)
  set(section "")
  set(count 0)
  while(1)
    string(FIND "${rest}" "\nRAVOT_FUNCTION(" at)
    if(at EQUAL -1)
      break()
    endif()
    string(SUBSTRING "${rest}" 0 ${at} before)
    math(EXPR at "${at} + 1")
    string(SUBSTRING "${rest}" ${at} -1 rest)
    string(FIND "${rest}" ");" end)
    if(end EQUAL -1)
      message(FATAL_ERROR "ravot.h: a declaration without its end")
    endif()
    string(SUBSTRING "${rest}" 0 ${end} declaration)
    math(EXPR end "${end} + 2")
    string(SUBSTRING "${rest}" ${end} -1 rest)

    string(REGEX MATCHALL "/\\* ---- [^\n]* ---- \\*/" titles "${before}")
    if(titles)
      list(GET titles -1 title)
      string(REGEX REPLACE "^/\\* ---- (.*) ---- \\*/$" "\\1" section "${title}")
    endif()
    set(comment "")
    string(FIND "${before}" "/*" open REVERSE)
    if(NOT open EQUAL -1)
      string(SUBSTRING "${before}" ${open} -1 comment)
      string(STRIP "${comment}" comment)
      if(comment MATCHES "^/\\* ---- ")
        set(comment "")
      endif()
    endif()

    string(REGEX REPLACE "[ \t\r\n]+" " " declaration "${declaration}")
    if(NOT declaration MATCHES "^RAVOT_FUNCTION\\(([^,]+), ([A-Za-z0-9_]+), \\((.*)\\)$")
      message(FATAL_ERROR "ravot.h: cannot read the declaration ${declaration}")
    endif()
    set(${prefix}_${count}_TYPE "${CMAKE_MATCH_1}" PARENT_SCOPE)
    set(${prefix}_${count}_NAME "${CMAKE_MATCH_2}" PARENT_SCOPE)
    set(${prefix}_${count}_PARAMETERS "${CMAKE_MATCH_3}" PARENT_SCOPE)
    set(${prefix}_${count}_SECTION "${section}" PARENT_SCOPE)
    set(${prefix}_${count}_COMMENT "${comment}" PARENT_SCOPE)
    math(EXPR count "${count} + 1")
  endwhile()
  if(count EQUAL 0)
    message(FATAL_ERROR "ravot.h declares no function")
  endif()
  set(${prefix}_COUNT ${count} PARENT_SCOPE)
endfunction()

# ravot_write_def(HEADER OUTPUT [X64])
# Writes the module definition file of ravot.dll from its header: every
# function of ravot_read_header, in the header's order and under its groups,
# as the compiler decorates a __stdcall function (Name@ and the bytes of its
# arguments: 8 for a double, 4 for anything else). With X64, that of the
# 64-bit ravot.dll: there is one calling convention and names are not
# decorated.
function(ravot_write_def header output)
  cmake_parse_arguments(D "X64" "" "" ${ARGN})
  ravot_read_header(${header} f)
  if(D_X64)
    set(def [=[; The exports of the 64-bit ravot.dll: every operation under its own name, made
; from ravot.h. A 64-bit program has one calling convention, and its names
; carry no decoration.
;
; An import library of your own from this file, for a linker that cannot read
; ravot.lib:
;   MinGW-w64:  x86_64-w64-mingw32-dlltool -d ravot.def -l libravot.a
;   LLVM:       llvm-dlltool -m i386:x86-64 -d ravot.def -l ravot.lib
LIBRARY ravot.dll
EXPORTS
]=])
  else()
    set(def [=[; The exports of ravot.dll: every operation under its own name, made from
; ravot.h. The names are written as the compiler decorates a __stdcall function
; (@ and the size of its arguments); the link strips the decoration from what is
; exported, while the import library keeps it for programs that link against
; ravot.lib.
;
; An import library of your own from this file, for a linker that cannot read
; ravot.lib, keeps the decoration on the names it binds and imports the plain
; ones ("kill at"):
;   MinGW-w64:  i686-w64-mingw32-dlltool -k -d ravot.def -l libravot.a
;   LLVM:       llvm-dlltool -m i386 -k -d ravot.def -l ravot.lib
LIBRARY ravot.dll
EXPORTS
]=])
  endif()
  set(section "")
  math(EXPR last "${f_COUNT} - 1")
  foreach(i RANGE ${last})
    if(NOT f_${i}_SECTION STREQUAL section)
      set(section "${f_${i}_SECTION}")
      string(APPEND def "  ; ${section}\n")
    endif()
    set(bytes 0)
    if(NOT f_${i}_PARAMETERS STREQUAL "void")
      string(REPLACE "," ";" parameters "${f_${i}_PARAMETERS}")
      foreach(parameter IN LISTS parameters)
        if(parameter MATCHES "(^| )double ")
          math(EXPR bytes "${bytes} + 8")
        else()
          math(EXPR bytes "${bytes} + 4")
        endif()
      endforeach()
    endif()
    if(D_X64)
      string(APPEND def "  ${f_${i}_NAME}\n")
    else()
      string(APPEND def "  ${f_${i}_NAME}@${bytes}\n")
    endif()
  endforeach()
  file(WRITE ${output}.new "${def}")
  file(COPY_FILE ${output}.new ${output} ONLY_IF_DIFFERENT)
  file(REMOVE ${output}.new)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header})
endfunction()

# ravot_write_js(HEADER OUTPUT)
# Writes ravot.js, the declarations of ravot.dll for Node.js through koffi,
# from its header: every function of ravot_read_header, in the header's order
# and under its groups, with the comment above it, as koffi's prototype text
# "type __stdcall Name(parameters)". The header's types are koffi's own but
# two: BOOL, a 4-byte int (koffi's bool is a single byte), is int, and HWND is
# void *, an opaque pointer.
function(ravot_write_js header output)
  ravot_read_header(${header} f)
  set(js [=[// ravot.js: ravot.dll for Node.js, through koffi (an FFI for Node.js, from
// npm: npm install koffi). Made from ravot.h: every function of the DLL under
// its own name, declared as the header declares it, with the header's types
// in koffi's words: BOOL is int (4 bytes; koffi's bool is one byte, which
// misreads a BOOL), HWND is void * (an opaque pointer: koffi gives it as a
// BigInt, or null for a window that was not found, and takes it back).
//
//   const ravot = require('./ravot.js').load(path.join(__dirname, 'ravot.dll'));
//   ravot.PostChatLine('hello from Node.js');
//
// Texts in are strings. A text out goes into a Buffer of yours with its size
// in characters, UTF-16 units of two bytes each: Buffer.alloc(2 * size); the
// answer is the whole length, and buffer.toString('utf16le', 0, 2 * length)
// reads it. README.txt tells the rules, ravot.h what each function does.
'use strict';
const koffi = require('koffi');

// Every function of ravot.h, in its order.
const declarations = [
]=])
  set(section "")
  math(EXPR last "${f_COUNT} - 1")
  foreach(i RANGE ${last})
    if(NOT f_${i}_SECTION STREQUAL section)
      if(i GREATER 0)
        string(APPEND js "\n")
      endif()
      set(section "${f_${i}_SECTION}")
      string(APPEND js "  // ---- ${section} ----\n")
    endif()
    if(f_${i}_COMMENT)
      string(REGEX REPLACE "^/\\*[ ]*" "" comment "${f_${i}_COMMENT}")
      string(REGEX REPLACE "[ ]*\\*/$" "" comment "${comment}")
      string(REGEX REPLACE "\n[ ]*\\*[ ]?" "\n" comment "${comment}")
      string(REPLACE "\n" "\n  // " comment "${comment}")
      string(APPEND js "  // ${comment}\n")
    endif()
    set(prototype "${f_${i}_TYPE} __stdcall ${f_${i}_NAME}(${f_${i}_PARAMETERS})")
    string(REGEX REPLACE "(^|[^A-Za-z0-9_])BOOL([^A-Za-z0-9_]|$)" "\\1int\\2" prototype "${prototype}")
    string(REGEX REPLACE "(^|[^A-Za-z0-9_])HWND([^A-Za-z0-9_]|$)" "\\1void *\\2" prototype "${prototype}")
    string(APPEND js "  '${prototype}',\n")
  endforeach()
  string(APPEND js [=[];

// Loads ravot.dll from its full path and gives every function of it, by name.
function load(path) {
  const dll = koffi.load(path);
  const ravot = {};
  for (const declaration of declarations) ravot[declaration.match(/(\w+)\(/)[1]] = dll.func(declaration);
  return ravot;
}

module.exports = { load, declarations };
]=])
  file(WRITE ${output}.new "${js}")
  file(COPY_FILE ${output}.new ${output} ONLY_IF_DIFFERENT)
  file(REMOVE ${output}.new)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header})
endfunction()
