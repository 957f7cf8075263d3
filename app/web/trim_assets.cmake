# Drops from the page's copy of the assets what the page never reads: the
# notes for the team, and the desktop's font list (the page brings its own).
file(GLOB_RECURSE notes "${ROOT}/*README.md")
if(notes)
  file(REMOVE ${notes})
endif()
file(REMOVE "${ROOT}/Fonts/fonts.json")
