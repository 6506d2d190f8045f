# The real program's start-up: a first run as a new player reaches the first screen. (Every shipped
# table's fault stopping it is tests/home/startup/shipped_table_registry_test.cpp, over the table list.)
add_test(NAME app.new_player_first_screen
  COMMAND cardgame --screenshot ${CMAKE_CURRENT_BINARY_DIR}/app-first-screen.png --frames 900
          --data-dir ${CMAKE_CURRENT_BINARY_DIR}/app-new-player)
set_tests_properties(app.new_player_first_screen PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy"
  FIXTURES_SETUP new_player)
add_test(NAME app.new_player_clean
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${CMAKE_CURRENT_BINARY_DIR}/app-new-player)
set_tests_properties(app.new_player_clean PROPERTIES FIXTURES_SETUP new_player_clean)
set_tests_properties(app.new_player_first_screen PROPERTIES FIXTURES_REQUIRED new_player_clean)
# A headless run starts the kit's social advertising and second attribution sinks.
add_test(NAME app.kit_sinks_start
  COMMAND cardgame --headless --frames 300 --data-dir ${CMAKE_CURRENT_BINARY_DIR}/app-kit-sinks)
set_tests_properties(app.kit_sinks_start PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy;CARDGAME_LOG_INFO=1"
  PASS_REGULAR_EXPRESSION "FacebookManager: Initializing.*TiktokManager: Initializing")
# The data folder and the terminal: a settings file that is not a regular file, a second copy on
# a folder in use and a --font that is no font each stop start-up with one line; information
# lines go to the data folder's log file unless asked for on the terminal.
foreach(case settings_fifo second_copy not_a_font terminal)
  add_test(NAME app.data_folder_${case}
    COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/app/data_folder_guards.sh $<TARGET_FILE:cardgame> ${PROJECT_SOURCE_DIR} ${case})
  set_tests_properties(app.data_folder_${case} PROPERTIES TIMEOUT 120 ENVIRONMENT "SDL_AUDIODRIVER=dummy")
endforeach()
