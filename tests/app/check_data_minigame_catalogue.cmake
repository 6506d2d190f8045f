# Runs `cardgame --check-data` over a copy of the shipped tables whose catalogue has no card of
# class 5 (every such card moved to class 6) and checks that it fails naming the empty class: the
# mini-games deal classes 0 to 5 and could not build a level with that class.
#   cmake -DCARDGAME=<program> -DDATA=<source data folder> -DWORK=<scratch folder> -P check_data_minigame_catalogue.cmake
file(REMOVE_RECURSE "${WORK}")
file(COPY "${DATA}" DESTINATION "${WORK}")
file(READ "${WORK}/data/cards/catalogue.csv" catalogue)
string(REGEX REPLACE "\n([0-9]+),([^,]*),5," "\n\\1,\\2,6," catalogue "${catalogue}")
file(WRITE "${WORK}/data/cards/catalogue.csv" "${catalogue}")
execute_process(COMMAND ${CMAKE_COMMAND} -E env CARDGAME_ASSETS=${WORK} ${CARDGAME} --check-data
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(code EQUAL 0)
  message(FATAL_ERROR "--check-data passed a catalogue without class 5:\n${out}${err}")
endif()
if(NOT "${out}${err}" MATCHES "class 5 has no card")
  message(FATAL_ERROR "--check-data did not name the empty class:\n${out}${err}")
endif()
