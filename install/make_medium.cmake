cmake_minimum_required(VERSION 3.25)
# Builds the installation medium from the build's runtime folder (run by the
# `medium` target). Files are compressed again only when their source is
# newer than the compressed copy.
function(pack source)
  get_filename_component(name ${source} NAME)
  string(REGEX REPLACE ".$" "_" packed ${name})
  if(NOT EXISTS ${MEDIUM}/${packed} OR ${source} IS_NEWER_THAN ${MEDIUM}/${packed})
    execute_process(COMMAND ${PACK} ${VERSION} ${MEDIUM} ${source} RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "cannot compress ${source}")
    endif()
    set(changed TRUE PARENT_SCOPE)
  endif()
  set(packed_names ${packed_names} ${packed} PARENT_SCOPE)
endfunction()

file(MAKE_DIRECTORY ${MEDIUM} ${ICONS})
set(changed FALSE)
set(packed_names)
file(GLOB help_files ${BIN}/*.html)
foreach(source ${BIN}/marzel ${BIN}/marzel-cli ${BIN}/Marzel_E.rcc ${BIN}/Marzel_F.rcc ${BIN}/Marzel.rcc ${BIN}/Marzel.lib ${BIN}/Marzel.eval ${help_files})
  pack(${source})
endforeach()

# The desktop icons the image generator drew, under the names the installer expects.
file(GLOB icon_files ${ICONS}/marzel-*.png ${ICONS}/marzel.svg)
foreach(source ${icon_files})
  pack(${source})
endforeach()

if(WTHOR)
  file(GLOB wthor_files ${WTHOR}/wthor.trn ${WTHOR}/wthor.jou ${WTHOR}/wth_????.wtb)
  foreach(source ${wthor_files})
    pack(${source})
  endforeach()
endif()

# The installer and the read-me files stay as they are.
foreach(plain ${BIN}/marzel-install ${READMES}/README.html ${READMES}/LISEZMOI.html)
  get_filename_component(name ${plain} NAME)
  if(NOT EXISTS ${MEDIUM}/${name} OR ${plain} IS_NEWER_THAN ${MEDIUM}/${name})
    file(COPY ${plain} DESTINATION ${MEDIUM})
    set(changed TRUE)
  endif()
  list(APPEND packed_names ${name})
endforeach()

# Files of an earlier build that are no longer part of it go.
file(GLOB present RELATIVE ${MEDIUM} ${MEDIUM}/*)
foreach(name ${present})
  if(NOT name IN_LIST packed_names AND NOT IS_DIRECTORY ${MEDIUM}/${name})
    file(REMOVE ${MEDIUM}/${name})
    set(changed TRUE)
  endif()
endforeach()

if(changed OR NOT EXISTS ${TARBALL})
  # The tarball unpacks into one folder named like the medium's.
  get_filename_component(parent ${MEDIUM} DIRECTORY)
  get_filename_component(folder ${MEDIUM} NAME)
  list(TRANSFORM packed_names PREPEND ${folder}/)
  execute_process(COMMAND ${CMAKE_COMMAND} -E tar czf ${TARBALL} ${packed_names}
    WORKING_DIRECTORY ${parent} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "cannot write ${TARBALL}")
  endif()
endif()
