# Fails when a file writes what the screens' headers name of the model
# (User_Name, Design_No, Model_Name, File_Path) other than through its way in,
# Renamed in kinematics/model_change.cpp, which has every header follow. The
# builders of another linkage (model/initialize.cpp, model/examples.cpp) name
# the model they build; Another_Linkage then takes it in and the headers
# follow it.
#   cmake -DSRC=<source>/src -P check_header_writers.cmake
#
# A write is an assignment to the item of an object (m.Model_Name = ...,
# file->File_Path = ...); a designated initializer ({.Model_Name = ...}) names
# what a way in is given, and a member's initial value in its declaration is a
# new model's state.

set(items "(User_Name|Design_No|Model_Name|File_Path)")
set(allowed "kinematics/model_change.cpp" "model/initialize.cpp" "model/examples.cpp")
set(faults "")
file(GLOB_RECURSE sources RELATIVE ${SRC} ${SRC}/*.h ${SRC}/*.cpp)
foreach(file ${sources})
  list(FIND allowed "${file}" allowedAt)
  if(NOT allowedAt EQUAL -1)
    continue()
  endif()
  file(STRINGS ${SRC}/${file} lines)
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    string(REGEX REPLACE "//.*$" "" code "${line}")
    if(code MATCHES "([]A-Za-z0-9_)]\\.|->)${items}[ \t]*=([^=]|$)")
      string(STRIP "${code}" shown)
      string(APPEND faults "\n  ${file}:${number}: writes ${CMAKE_MATCH_2}: ${shown}")
    endif()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "Only Renamed (kinematics/model_change.cpp) changes what the headers name of the model:${faults}")
endif()
