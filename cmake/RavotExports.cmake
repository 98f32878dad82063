# ravot_write_def(HEADER OUTPUT)
# Writes the module definition file of ravot.dll from its header: every
# function that ravot.h declares with RAVOT_FUNCTION(type, Name, (parameters)),
# in the header's order and under its groups, as the compiler decorates a
# __stdcall function (Name@ and the bytes of its arguments: 8 for a double, 4
# for anything else). So the header is the one list of the exports.
function(ravot_write_def header output)
  file(READ ${header} text)
  # Semicolons would split CMake's lists: they become a mark of their own.
  string(REPLACE ";" "<end>" text "${text}")
  string(REGEX MATCHALL "/\\* ---- [^\n]* ---- \\*/|\nRAVOT_FUNCTION\\([^<]*<end>" items "${text}")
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
  set(count 0)
  foreach(item IN LISTS items)
    if(item MATCHES "^/\\* ---- (.*) ---- \\*/$")
      string(APPEND def "  ; ${CMAKE_MATCH_1}\n")
    elseif(item MATCHES "RAVOT_FUNCTION\\([^,]+,[ \n]*([A-Za-z0-9_]+),[ \n]*\\((.*)\\)\\)<end>$")
      set(name ${CMAKE_MATCH_1})
      string(REGEX REPLACE "[ \n]+" " " parameters "${CMAKE_MATCH_2}")
      set(bytes 0)
      if(NOT parameters STREQUAL "void")
        string(REPLACE "," ";" parameters "${parameters}")
        foreach(parameter IN LISTS parameters)
          if(parameter MATCHES "(^| )double ")
            math(EXPR bytes "${bytes} + 8")
          else()
            math(EXPR bytes "${bytes} + 4")
          endif()
        endforeach()
      endif()
      string(APPEND def "  ${name}@${bytes}\n")
      math(EXPR count "${count} + 1")
    else()
      message(FATAL_ERROR "ravot.h: cannot read the declaration ${item}")
    endif()
  endforeach()
  if(count EQUAL 0)
    message(FATAL_ERROR "ravot.h declares no function")
  endif()
  file(WRITE ${output}.new "${def}")
  file(COPY_FILE ${output}.new ${output} ONLY_IF_DIFFERENT)
  file(REMOVE ${output}.new)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header})
endfunction()
