# cmake -DSOURCE=... -DTARGET=... -P PlaceIfAbsent.cmake
# Copies SOURCE to TARGET only when TARGET does not exist: a rebuild never resets data the
# program has written (the password store, settings, archives).
if(NOT EXISTS "${TARGET}")
  get_filename_component(dir "${TARGET}" DIRECTORY)
  file(MAKE_DIRECTORY "${dir}")
  file(COPY_FILE "${SOURCE}" "${TARGET}")
endif()
