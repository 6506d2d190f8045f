# Lists the symbols of BINARY and looks for the markers of developer-only code
# (CARDGAME_DEVELOPER_ONLY, platform/developer_only.h).
#   cmake -DBINARY=path -P CheckNoDeveloperCode.cmake                  fails when a marker is there
#   cmake -DBINARY=path -DEXPECT_PRESENT=1 -P CheckNoDeveloperCode.cmake fails when none is (the check's own test)
execute_process(COMMAND nm -C "${BINARY}" OUTPUT_VARIABLE symbols ERROR_VARIABLE problem RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cannot list the symbols of ${BINARY}: ${problem}")
endif()
string(REGEX MATCHALL "cardgame_developer_only_[A-Za-z0-9_]+" markers "${symbols}")
list(REMOVE_DUPLICATES markers)
if(EXPECT_PRESENT)
  if(NOT markers)
    message(FATAL_ERROR "${BINARY} holds no developer-only marker: the check would see nothing")
  endif()
  message(STATUS "developer-only code found as expected: ${markers}")
elseif(markers)
  message(FATAL_ERROR "${BINARY} is a player's build but holds developer-only code: ${markers}")
endif()
