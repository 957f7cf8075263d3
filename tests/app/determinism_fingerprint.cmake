# The game's determinism fingerprint: a seeded headless run through all thirty
# levels, with a trip to the background and every advertisement filling, hashed
# over everything it prints (the bot's lines and the event trace). The same
# build inputs give the same hash on every run, in every build type and under
# the sanitizers; a change of behaviour shows as a changed hash. When a change
# is meant, put the new hash below and say in the commit what changed.
#
#   cmake -DTIMESEEK=<executable> -DDATA_DIR=<scratch folder> -P determinism_fingerprint.cmake
set(EXPECTED_FINGERPRINT "0609ee42494ea4bb8f75c06710f020b2595d450ae8029d366ddd296d8b2c4fe5")

if(NOT TIMESEEK OR NOT DATA_DIR)
  message(FATAL_ERROR "determinism_fingerprint.cmake needs -DTIMESEEK=... and -DDATA_DIR=...")
endif()
# A fresh profile each time: saved progress would change the run.
file(REMOVE_RECURSE "${DATA_DIR}")
file(MAKE_DIRECTORY "${DATA_DIR}")
execute_process(
  COMMAND "${TIMESEEK}" --headless --autoplay 30 --seed 7 --trace --background 300:120
          --ads-fill full --data-dir "${DATA_DIR}"
  OUTPUT_VARIABLE bot_lines
  ERROR_VARIABLE trace
  RESULT_VARIABLE exit_code)
if(NOT exit_code EQUAL 0)
  message(FATAL_ERROR "the seeded run exited with ${exit_code}:\n${trace}")
endif()
string(SHA256 fingerprint "${bot_lines}${trace}")
if(NOT fingerprint STREQUAL EXPECTED_FINGERPRINT)
  message(FATAL_ERROR "the determinism fingerprint changed:\n  expected ${EXPECTED_FINGERPRINT}\n"
                      "  got      ${fingerprint}\n"
                      "If the change of behaviour is meant, put the new value in ${CMAKE_CURRENT_LIST_FILE}.")
endif()
message(STATUS "determinism fingerprint ${fingerprint}")
