# Writes the page's service worker from its template once everything else of
# the page is in the folder, listing every file there with its SHA-256:
#
#   cmake -DSITE=build/web/app -DVERSION=0.1.0 -DTEMPLATE=app/web/service_worker.js.in
#         -P app/web/write_service_worker.cmake
#
# The offline cache is named by the version and by a digest of the list, so
# a rebuilt page always comes with a worker of its own.
cmake_minimum_required(VERSION 3.25)
foreach(required SITE VERSION TEMPLATE)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "write_service_worker.cmake: -D${required}=... is missing")
  endif()
endforeach()
set(worker "service-worker.js")
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${SITE}" "${SITE}/*")
list(REMOVE_ITEM files "${worker}")
list(SORT files)
if(NOT "index.html" IN_LIST files OR NOT "timeseek.wasm" IN_LIST files)
  message(FATAL_ERROR "write_service_worker.cmake: ${SITE} has no built page in it")
endif()
set(TIMESEEK_FILES "")
set(listing "")
foreach(file IN LISTS files)
  file(SHA256 "${SITE}/${file}" digest)
  string(APPEND TIMESEEK_FILES "  [\"${file}\", \"${digest}\"],\n")
  string(APPEND listing "${file} ${digest}\n")
endforeach()
string(SHA256 build "${listing}")
string(SUBSTRING "${build}" 0 12 TIMESEEK_BUILD)
set(TIMESEEK_VERSION "${VERSION}")
configure_file("${TEMPLATE}" "${SITE}/${worker}" @ONLY)
