# Shared build rules. Every folder under src/ is one library target of the same name; code that
# needs QtWidgets goes into the folder's second target "<folder>_widgets", so the model layers
# build and test with QtCore alone.

set(LUMETRA_WARNINGS -Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor -Woverloaded-virtual)
if(LUMETRA_WERROR)
  list(APPEND LUMETRA_WARNINGS -Werror)
endif()

if(LUMETRA_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

configure_file(${CMAKE_CURRENT_LIST_DIR}/version.h.in ${CMAKE_BINARY_DIR}/generated/lumetra_version.h @ONLY)

function(lumetra_apply_flags target)
  target_compile_options(${target} PRIVATE ${LUMETRA_WARNINGS})
  target_compile_definitions(${target} PRIVATE QT_NO_KEYWORDS)
endfunction()

# lumetra_core_library(<name> SOURCES ... [DEPENDS <targets>])
# A layer's core: links QtCore and the lower layers it names, never QtWidgets.
function(lumetra_core_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src ${CMAKE_BINARY_DIR}/generated)
  target_link_libraries(${name} PUBLIC Qt6::Core ${ARG_DEPENDS})
  lumetra_apply_flags(${name})
  get_target_property(_libs ${name} LINK_LIBRARIES)
  foreach(_lib IN LISTS _libs)
    if(_lib MATCHES "Widgets|PrintSupport|_widgets$")
      message(FATAL_ERROR "${name} is a core library and must not link ${_lib}")
    endif()
  endforeach()
endfunction()

# lumetra_widgets_library(<name> SOURCES ... [DEPENDS <targets>])
function(lumetra_widgets_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src ${CMAKE_BINARY_DIR}/generated)
  target_link_libraries(${name} PUBLIC Qt6::Core Qt6::Gui Qt6::Widgets ${ARG_DEPENDS})
  lumetra_apply_flags(${name})
endfunction()

# lumetra_add_test(<name> SOURCES ... [DEPENDS <targets>] [WIDGETS] [SCREEN <json file>])
# WIDGETS tests get a QApplication (offscreen) from the shared test main, the others a
# QCoreApplication, so a core test that needs widgets fails to link. SCREEN gives the offscreen
# platform the screens a file describes in place of its one 800 x 600 screen, for tests that
# measure windows against a screen of a real size.
function(lumetra_add_test name)
  cmake_parse_arguments(ARG "WIDGETS" "SCREEN" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  if(ARG_WIDGETS)
    target_link_libraries(${name} PRIVATE test_support_widgets ${ARG_DEPENDS})
  else()
    target_link_libraries(${name} PRIVATE test_support ${ARG_DEPENDS})
  endif()
  lumetra_apply_flags(${name})
  # The limit only ends a hang: a shared machine can give a test a third of a core, and the
  # heaviest (whole site files and reports under the sanitizers) take a minute of their own.
  set(platform offscreen)
  if(ARG_SCREEN)
    set(platform "offscreen:configfile=${ARG_SCREEN}")
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 300
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=${platform}" TIMEOUT 900)
endfunction()
