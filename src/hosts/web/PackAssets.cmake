# Packs the files of FOLDERS into two gzipped tar archives in SITE, for page/assets.js.

# What is read before the main scene loads. The player waits for these without a loading bar, so keep them few.
set(start_up_patterns
    data/* fonts/* sprites/slices.json
    # The loader.
    backgrounds/lobby.jpg sprites/bar_*.png sprites/logo.png sprites/rays.png
    # The consent form and the ads.
    sprites/disc.png sprites/icon_close.png sprites/icon_video.png sprites/rounded.png)

file(REMOVE_RECURSE staging)
foreach(folder ${FOLDERS})
  file(COPY ${folder}/ DESTINATION staging)
endforeach()
file(REAL_PATH staging staging)

function(pack name)
  execute_process(COMMAND ${CMAKE_COMMAND} -E tar czf ${SITE}/${name}.pack --format=gnutar -- ${ARGN}
                  WORKING_DIRECTORY ${staging} COMMAND_ERROR_IS_FATAL ANY)
endfunction()

list(TRANSFORM start_up_patterns PREPEND ${staging}/)
file(GLOB start_up LIST_DIRECTORIES false RELATIVE ${staging} ${start_up_patterns})
file(GLOB_RECURSE rest RELATIVE ${staging} ${staging}/*)
list(REMOVE_ITEM rest ${start_up})
pack(start-up ${start_up})
pack(main ${rest})
