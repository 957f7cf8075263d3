# Runs one libFuzzer target for a bounded time over a fresh copy of its seeds.
#   cmake -DFUZZER=<exe> -DSEEDS=<dir> -DCORPUS=<dir> -DARTIFACTS=<dir> -DSECONDS=<n>
#         [-DDICT=<file>] -P run_fuzz.cmake
# Fails when the target reports a finding; the input that caused it is left
# in ARTIFACTS, and running the target on that file alone repeats it.
foreach(variable FUZZER SEEDS CORPUS ARTIFACTS SECONDS)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "run_fuzz.cmake: ${variable} is not set")
  endif()
endforeach()

file(REMOVE_RECURSE "${CORPUS}" "${ARTIFACTS}")
file(MAKE_DIRECTORY "${CORPUS}" "${ARTIFACTS}")
file(GLOB seeds "${SEEDS}/*")
if(NOT seeds)
  message(FATAL_ERROR "run_fuzz.cmake: no seed files in ${SEEDS}")
endif()
file(COPY ${seeds} DESTINATION "${CORPUS}")

set(options
  -max_total_time=${SECONDS}
  -runs=1000000000     # never the limit: the run ends on time
  -max_len=4096
  -timeout=10          # seconds for one input
  -rss_limit_mb=2048
  -print_final_stats=1
  -artifact_prefix=${ARTIFACTS}/)
if(DEFINED DICT)
  list(APPEND options -dict=${DICT})
endif()

execute_process(COMMAND "${FUZZER}" ${options} "${CORPUS}" RESULT_VARIABLE result)
if(NOT result STREQUAL "0")
  file(GLOB findings "${ARTIFACTS}/*")
  message(FATAL_ERROR "${FUZZER} reported a finding (exit ${result}). Inputs kept: ${findings}\n"
                      "Repeat one with: ${FUZZER} <input>")
endif()
