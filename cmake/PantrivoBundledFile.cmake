# pantrivo_bundled_files(<target> <folder> <what> <file>...)
# Read-only files the program comes with: placed beside the program in the
# build, and installed with the pictures in the data folder, where the
# installed program looks for them; in a folder of that name below both
# places unless <folder> is "". <what> names them in the build's messages.
function(pantrivo_bundled_files target folder what)
  set(placed_dir ${PANTRIVO_PROGRAM_DIR})
  set(install_dir ${PANTRIVO_INSTALL_DATADIR})
  if(folder)
    string(APPEND placed_dir /${folder})
    string(APPEND install_dir /${folder})
  endif()
  set(placed_files)
  foreach(file IN LISTS ARGN)
    set(placed ${placed_dir}/${file})
    add_custom_command(
      OUTPUT ${placed}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${placed_dir}
      COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/${file} ${placed}
      DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${file}
      COMMENT "Placing ${what} in ${placed_dir}"
      VERBATIM)
    list(APPEND placed_files ${placed})
  endforeach()
  add_custom_target(${target} ALL DEPENDS ${placed_files})
  install(FILES ${placed_files} DESTINATION ${install_dir})
endfunction()

# pantrivo_bundled_file(<target> <file> <what>)
# One such file, beside the program itself.
function(pantrivo_bundled_file target file what)
  pantrivo_bundled_files(${target} "" "${what}" ${file})
endfunction()
