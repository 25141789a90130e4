# SPDX-License-Identifier: MIT
# Run by CPack on the staged files before it packs them (zip and
# installer): with SOURCE_DATE_EPOCH set, every file and folder gets that
# time instead of the build's, and so does every file the installer puts
# on disk.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(
    COMMAND find ${CPACK_TEMPORARY_DIRECTORY}
      -exec touch -h -d @$ENV{SOURCE_DATE_EPOCH} {} +
    COMMAND_ERROR_IS_FATAL ANY)
endif()
