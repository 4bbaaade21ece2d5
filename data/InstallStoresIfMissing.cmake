# Copies the freshly generated game stores from STAGING_DIR into RUNTIME_DIR,
# each only when RUNTIME_DIR has no store of that name yet: a store there may
# hold a player's own games and is never overwritten.
foreach(store IN ITEMS Quorvane.bak JackPotCrd.bak)
  if(NOT EXISTS "${RUNTIME_DIR}/${store}")
    file(COPY "${STAGING_DIR}/${store}" DESTINATION "${RUNTIME_DIR}")
    message(STATUS "Installed the game store ${RUNTIME_DIR}/${store}")
  endif()
endforeach()
