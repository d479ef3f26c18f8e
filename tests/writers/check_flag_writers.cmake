# Fails when a file other than kinematics/model_change.cpp lowers a result
# flag (Calc_Done, Dynamics_Done, Balance_Done, Synth_Done, FFT_Done): there a
# flag is only ever set to true, by the command whose results are in. Calc_Done
# is raised by the drives alone (kinematics/drives.cpp), which know whether the
# run solved a position. A file that raises Calc_Done, Dynamics_Done or
# Balance_Done also hands the results in (Results_In): they are the user's
# work. Saved, which a save raises and a change lowers, and
# Changed_Since_Loaded, whether the model holds the user's work, are written
# in kinematics/model_change.cpp alone, either way.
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
  set(raised "")
  set(handedIn FALSE)
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    string(REGEX REPLACE "//.*$" "" code "${line}")
    if(code MATCHES "bool[ \t]+${flags}[ \t]*=")
      continue()
    endif()
    foreach(flag Changed_Since_Loaded Saved)
      if(code MATCHES "(^|[^A-Za-z0-9_])${flag}[ \t]*&?=([^=]|$)" AND NOT code MATCHES "bool[ \t]+${flag}")
        string(STRIP "${code}" shown)
        string(APPEND faults "\n  ${file}:${number}: writes ${flag}: ${shown}")
      endif()
    endforeach()
    if(code MATCHES "Results_In[ \t]*\\(")
      set(handedIn TRUE)
    endif()
    set(rest "${code}")
    while(rest MATCHES "${flags}[ \t]*&?=([^=].*)$")
      set(flag ${CMAKE_MATCH_1})
      set(value "${CMAKE_MATCH_2}")
      string(STRIP "${code}" shown)
      if(flag STREQUAL "Saved")
        # Reported above, raised or lowered.
      elseif(NOT value MATCHES "^[ \t]*true[ \t]*([;,)]|$)")
        string(APPEND faults "\n  ${file}:${number}: lowers ${flag}: ${shown}")
      elseif(flag STREQUAL "Calc_Done" AND NOT file STREQUAL "kinematics/drives.cpp")
        string(APPEND faults "\n  ${file}:${number}: raises Calc_Done: ${shown}")
      elseif(flag MATCHES "^(Calc_Done|Dynamics_Done|Balance_Done)$" AND NOT raised)
        set(raised "${file}:${number}: raises ${flag} and hands no results in (Results_In): ${shown}")
      endif()
      set(rest "${value}")
    endwhile()
  endforeach()
  if(raised AND NOT handedIn)
    string(APPEND faults "\n  ${raised}")
  endif()
endforeach()

if(faults)
  message(FATAL_ERROR "Only kinematics/model_change.cpp lowers a result flag or writes Saved or Changed_Since_Loaded, only kinematics/drives.cpp raises Calc_Done, and a command that raises its results' flag hands them in:${faults}")
endif()
