# Source lists are written out by hand in each CMakeLists.txt, so a stray file
# never slips into a build. The other way round, a file added to a folder but
# to no list (a test that would then never run) stops the configure step.

# Fails when `folder` holds a .cpp or .h file that is not among the given
# names (relative to `folder`); names to leave out may follow EXCEPT.
function(quorvane_require_listed folder)
  cmake_parse_arguments(ARG "" "" "EXCEPT" ${ARGN})
  file(GLOB on_disk RELATIVE ${folder} ${folder}/*.cpp ${folder}/*.h)
  if(ARG_UNPARSED_ARGUMENTS)
    list(REMOVE_ITEM on_disk ${ARG_UNPARSED_ARGUMENTS})
  endif()
  if(ARG_EXCEPT)
    list(REMOVE_ITEM on_disk ${ARG_EXCEPT})
  endif()
  if(on_disk)
    message(FATAL_ERROR "${folder} holds files that no source list names: ${on_disk}")
  endif()
endfunction()
