# SPDX-FileCopyrightText: 2026 Prognoz pogody authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Hardening as Debian builds its packages: a stack protector, and relocations made read-only
# once resolved at start (bind-now), in every build; the C library's checked calls
# (_FORTIFY_SOURCE) where the optimiser can use them, and not beside the sanitizers, which check
# more than they do.
#
# Each is added only where the build would otherwise lack it, and never against a choice the
# build's flags make: a distribution's own level of _FORTIFY_SOURCE stands (a second definition
# would be a redefinition warning), and so does an explicit -fno-stack-protector or -z lazy.
# What the build has is asked of the compiler and the linker themselves, with the flags CMake
# compiles and links with (CMAKE_CXX_FLAGS, CMAKE_EXE_LINKER_FLAGS and their build type's
# variants). Not the environment: CMake reads CXXFLAGS and LDFLAGS into those variables on the
# first configure only, and a reconfigure must not act on flags the build does not use. Not the
# flags' text either: a compiler's own defaults (one that fortifies by itself) and other
# spellings (-Wp,-D_FORTIFY_SOURCE=3) count as well. Asked again on every configure, as the
# flags and the build type can change.

set(prognoz_probe ${PROJECT_BINARY_DIR}/CMakeFiles/prognoz_hardening/probe.cpp)
file(WRITE ${prognoz_probe} "int main() { return 0; }\n")

# Sets `out` to the macros the compiler predefines when compiling with `flags`.
function(prognoz_predefined flags out)
  separate_arguments(arguments UNIX_COMMAND "${flags}")
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} ${arguments} -dM -E ${prognoz_probe}
                  OUTPUT_VARIABLE macros ERROR_VARIABLE errors RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "The compiler refused the flags in force (${flags}):\n${errors}")
  endif()
  set(${out} "${macros}" PARENT_SCOPE)
endfunction()

# Sets `out` to what readelf says of a program linked with `flags` (program headers and the
# dynamic section).
function(prognoz_linked flags out)
  separate_arguments(arguments UNIX_COMMAND "${flags}")
  set(program ${PROJECT_BINARY_DIR}/CMakeFiles/prognoz_hardening/probe)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} ${arguments} ${prognoz_probe} -o ${program}
                  ERROR_VARIABLE errors RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "The compiler could not link with the flags in force (${flags}):\n${errors}")
  endif()
  execute_process(COMMAND ${CMAKE_READELF} --program-headers --dynamic --wide ${program}
                  OUTPUT_VARIABLE described COMMAND_ERROR_IS_FATAL ANY)
  set(${out} "${described}" PARENT_SCOPE)
endfunction()

# Appends `option` to the list `out` unless `has` says the build has it already with `flags`;
# `probe` is prognoz_predefined or prognoz_linked, `has` a regular expression on its answer.
# If the flags lack it even with the option given before them, they turn it off on purpose.
function(prognoz_add_unless_present probe has option flags what out)
  cmake_language(CALL ${probe} "${flags}" answer)
  if(answer MATCHES "${has}")
    return()
  endif()
  cmake_language(CALL ${probe} "${option} ${flags}" answer)
  if(answer MATCHES "${has}")
    list(APPEND ${out} ${option})
    set(${out} ${${out}} PARENT_SCOPE)
  else()
    message(STATUS "Hardening: the flags in force turn ${what} off; left off")
  endif()
endfunction()

# Adds what the build type `config` lacks; `genex` wraps it for a multi-config generator.
function(prognoz_harden config genex)
  string(TOUPPER "${config}" upper)
  set(compile_flags "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${upper}}")
  set(link_flags "${compile_flags} ${CMAKE_EXE_LINKER_FLAGS} ${CMAKE_EXE_LINKER_FLAGS_${upper}}")
  set(compile_options)
  set(link_options)

  prognoz_add_unless_present(prognoz_predefined "#define __SSP(_STRONG|_ALL|_EXPLICIT)?__ "
    -fstack-protector-strong "${compile_flags}" "the stack protector" compile_options)
  prognoz_predefined("${compile_flags}" macros)
  if(NOT PROGNOZ_SANITIZE AND macros MATCHES "#define __OPTIMIZE__ ")
    prognoz_add_unless_present(prognoz_predefined "#define _FORTIFY_SOURCE "
      -D_FORTIFY_SOURCE=2 "${compile_flags}" "_FORTIFY_SOURCE" compile_options)
  endif()
  prognoz_add_unless_present(prognoz_linked "GNU_RELRO"
    -Wl,-z,relro "${link_flags}" "read-only relocations" link_options)
  prognoz_add_unless_present(prognoz_linked "BIND_NOW|FLAGS_1[^\n]* NOW"
    -Wl,-z,now "${link_flags}" "binding at start" link_options)

  if(genex)
    list(TRANSFORM compile_options REPLACE "^(.*)$" "$<$<CONFIG:${config}>:\\1>")
    list(TRANSFORM link_options REPLACE "^(.*)$" "$<$<CONFIG:${config}>:\\1>")
  endif()
  add_compile_options(${compile_options})
  add_link_options(${link_options})
endfunction()

get_property(prognoz_multi_config GLOBAL PROPERTY GENERATOR_IS_MULTI_CONFIG)
if(prognoz_multi_config)
  foreach(config IN LISTS CMAKE_CONFIGURATION_TYPES)
    prognoz_harden(${config} TRUE)
  endforeach()
else()
  prognoz_harden("${CMAKE_BUILD_TYPE}" FALSE)
endif()
