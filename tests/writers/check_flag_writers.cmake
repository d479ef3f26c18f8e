# Fails when a file other than kinematics/model_change.cpp lowers a result
# flag (Calc_Done, Dynamics_Done, Balance_Done, Synth_Done, FFT_Done) or
# clears Saved: there a flag is only ever set to true, by the command whose
# results are in (or by a save, for Saved). Calc_Done is raised by the drives
# alone (kinematics/drives.cpp), which know whether the run solved a position.
# Changed_Since_Loaded, whether the model holds the user's work, is written in
# kinematics/model_change.cpp alone, either way.
#   cmake -DSRC=<source>/src -P check_flag_writers.cmake
#
# Any assignment whose value is not the literal true may lower the flag: false,
# 0, a variable, another assignment in a chain. A member's initial value in
# its declaration is a new model's state, not a change of one.

set(flags "(Calc_Done|Dynamics_Done|Balance_Done|Synth_Done|FFT_Done|Saved)")
set(faults "")
file(GLOB_RECURSE sources RELATIVE ${SRC} ${SRC}/*.h ${SRC}/*.cpp)
foreach(file ${sources})
  if(file STREQUAL "kinematics/model_change.cpp")
    continue()
  endif()
  file(STRINGS ${SRC}/${file} lines)
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    string(REGEX REPLACE "//.*$" "" code "${line}")
    if(code MATCHES "bool[ \t]+${flags}[ \t]*=")
      continue()
    endif()
    if(code MATCHES "Changed_Since_Loaded[ \t]*=[^=]" AND NOT code MATCHES "bool[ \t]+Changed_Since_Loaded")
      string(STRIP "${code}" shown)
      string(APPEND faults "\n  ${file}:${number}: writes Changed_Since_Loaded: ${shown}")
    endif()
    set(rest "${code}")
    while(rest MATCHES "${flags}[ \t]*&?=([^=].*)$")
      set(flag ${CMAKE_MATCH_1})
      set(value "${CMAKE_MATCH_2}")
      string(STRIP "${code}" shown)
      if(NOT value MATCHES "^[ \t]*true[ \t]*([;,)]|$)")
        string(APPEND faults "\n  ${file}:${number}: lowers ${flag}: ${shown}")
      elseif(flag STREQUAL "Calc_Done" AND NOT file STREQUAL "kinematics/drives.cpp")
        string(APPEND faults "\n  ${file}:${number}: raises Calc_Done: ${shown}")
      endif()
      set(rest "${value}")
    endwhile()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "Only kinematics/model_change.cpp lowers a result flag, clears Saved or writes Changed_Since_Loaded, and only kinematics/drives.cpp raises Calc_Done:${faults}")
endif()
