# Developer switches: fixed for a build, read-only at run time. Defaults are the release values.
set(ZARNIKEL_BOOL_SWITCHES
  DEBUG_STORIES_HIDDEN:ON
  DEBUG_BRIMSELSCORE_HIDDEN:ON
  DEBUG_MAGIC_BRUSH:OFF
  DEBUG_QUICK_MADNESS_TURN:OFF
  DEBUG_ALL_LEVELS_VISIBLE:OFF
  DEBUG_UNLOCK_ALL_ITEMS:OFF
  DEBUG_FOOD:OFF
  DEBUG_PAINTING_NUMBERS_FOR_TRANSLATORS:OFF
  DEBUG_NEW_VERSION:OFF
  DEBUG_UPDATE_DB_TEXT:OFF
  DEBUG_ADMINBUILD:OFF
  DEBUG_SECONDARY_NEWS:OFF
  DEBUG_UPDATE_BRIMSEL_LEVEL:OFF
  DEBUG_TEST_KK:OFF
  DEBUG_TEST_KK_2:OFF
  DEBUG_ALL_GALLERIES_UNLOCKED:OFF
  CONNECT_TO_DB:OFF
  SOCIAL_SHARE_ACTIVE:OFF
  CLOUD_SAVE_ACTIVE:OFF)
set(ZARNIKEL_INT_SWITCHES
  DEBUG_BRIMSEL_WEEK:15
  DEBUG_KK_NUMBER:28
  DEBUG_KK_NUMBER_2:27)

set(switch_lines "")
foreach(entry ${ZARNIKEL_BOOL_SWITCHES})
  string(REPLACE ":" ";" pair ${entry})
  list(GET pair 0 name)
  list(GET pair 1 default)
  option(${name} "Developer switch ${name}" ${default})
  if(${name})
    string(APPEND switch_lines "inline constexpr bool ${name} = true;\n")
  else()
    string(APPEND switch_lines "inline constexpr bool ${name} = false;\n")
  endif()
endforeach()
foreach(entry ${ZARNIKEL_INT_SWITCHES})
  string(REPLACE ":" ";" pair ${entry})
  list(GET pair 0 name)
  list(GET pair 1 default)
  set(${name} ${default} CACHE STRING "Developer value ${name}")
  string(APPEND switch_lines "inline constexpr int ${name} = ${${name}};\n")
endforeach()

configure_file(${CMAKE_CURRENT_LIST_DIR}/DeveloperSwitches.h.in ${CMAKE_BINARY_DIR}/generated/DeveloperSwitches.h @ONLY)
