# Runs `cardgame --check-data` over a copy of the shipped tables whose catalogue is broken and
# checks that it fails and names the bad catalogue exactly once (the battle check reads the same
# catalogue and must not report it again).
#   cmake -DCARDGAME=<program> -DDATA=<source data folder> -DWORK=<scratch folder> -P check_data_reports_once.cmake
file(REMOVE_RECURSE "${WORK}")
file(COPY "${DATA}" DESTINATION "${WORK}")
file(READ "${WORK}/data/cards/catalogue.csv" catalogue)
string(REGEX REPLACE "\n([0-9]+),([^,]*),([0-9]+)," "\n\\1,\\2,99," catalogue "${catalogue}")
file(WRITE "${WORK}/data/cards/catalogue.csv" "${catalogue}")
execute_process(COMMAND ${CMAKE_COMMAND} -E env CARDGAME_ASSETS=${WORK} ${CARDGAME} --check-data
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(code EQUAL 0)
  message(FATAL_ERROR "--check-data passed a broken catalogue:\n${out}${err}")
endif()
string(REGEX MATCHALL "catalogue\\.csv" mentions "${out}${err}")
list(LENGTH mentions count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "the broken catalogue is reported ${count} times, not once:\n${out}${err}")
endif()
