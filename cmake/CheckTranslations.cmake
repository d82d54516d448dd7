# Fails when a source text has no finished translation, or when the
# translation file keeps a text that no source has any more: lupdate brings the
# sources' texts into a copy of the file, which must then hold nothing unfinished,
# vanished or obsolete.
# Input: LUPDATE, TS (the translation file), MARKS (lupdate's options for the marks the
# sources use), SOURCES (;-list), INCLUDE (their include root), WORK (a folder), STAMP.
file(MAKE_DIRECTORY ${WORK})
get_filename_component(name ${TS} NAME)
set(copy ${WORK}/${name})
file(COPY_FILE ${TS} ${copy})
string(REPLACE ";" "\n" list "${SOURCES}")
file(WRITE ${WORK}/sources.lst "${list}\n")
execute_process(COMMAND ${LUPDATE} -silent -locations none ${MARKS} -I ${INCLUDE} @${WORK}/sources.lst -ts ${copy}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lupdate failed: ${out}${err}")
endif()
file(STRINGS ${copy} lines)
set(problems "")
set(source "")
foreach(line IN LISTS lines)
  if(line MATCHES "<source>(.*)</source>")
    set(source "${CMAKE_MATCH_1}")
  elseif(line MATCHES "type=\"(unfinished|vanished|obsolete)\"")
    string(APPEND problems "  ${CMAKE_MATCH_1}: ${source}\n")
  endif()
endforeach()
if(problems)
  message(FATAL_ERROR "Texts without a finished translation in ${TS} "
                      "(cmake --build <build> --target update_translations, then translate "
                      "them in Qt Linguist or the file):\n${problems}")
endif()
file(TOUCH ${STAMP})
