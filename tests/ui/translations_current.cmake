# SPDX-FileCopyrightText: 2026 Prognoz pogody authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Fails when a translation file is not finished or not current: an entry still unfinished, one
# whose text the program no longer has (obsolete or vanished), or a text marked for translation in
# SOURCES that the file lacks. lupdate brings a copy of each file up to date, as a translator's
# update would; the copy must come out with nothing left to do.
# cmake -DLUPDATE=... -DSOURCES=<folder> -DWORK=<folder> "-DTS_FILES=a.ts|b.ts" -P translations_current.cmake

string(REPLACE "|" ";" TS_FILES "${TS_FILES}")
set(failed "")
foreach(ts IN LISTS TS_FILES)
  get_filename_component(name "${ts}" NAME)
  file(MAKE_DIRECTORY "${WORK}")
  configure_file("${ts}" "${WORK}/${name}" COPYONLY)
  execute_process(COMMAND "${LUPDATE}" "${SOURCES}" -locations none -ts "${WORK}/${name}"
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "lupdate failed on ${name} (status ${status}):\n${output}")
  endif()
  foreach(file IN ITEMS "${ts}" "${WORK}/${name}")
    if(file STREQUAL ts)
      set(which "${name} in the tree")
    else()
      set(which "${name} brought up to date with the sources")
    endif()
    file(READ "${file}" text)
    # Each entry, as <source>text</source> and its translation's type, on one line.
    string(REGEX MATCHALL "<source>[^<]*</source>[ \t\r\n]*(<comment>[^<]*</comment>[ \t\r\n]*)?<translation type=\"(unfinished|obsolete|vanished)\"" entries "${text}")
    foreach(entry IN LISTS entries)
      string(REGEX REPLACE "[\r\n]+" "\\\\n" entry "${entry}")
      string(APPEND failed "  ${which}: ${entry}\n")
    endforeach()
  endforeach()
endforeach()
if(failed)
  message(FATAL_ERROR "Translations to finish (update with `cmake --build <build> --target update_translations`, "
                      "translate in Qt Linguist; see the README):\n${failed}")
endif()
list(LENGTH TS_FILES count)
message(STATUS "${count} translation file(s) finished and current")
