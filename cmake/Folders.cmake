# Each source folder is one library, and each test folder one test program.

# quernvale_library(<folder> [OPTIMISED] USES <library>...)
# The library of src/platform/store is qv_store. OPTIMISED is for inner loops that tests lean on too.
function(quernvale_library folder)
    cmake_parse_arguments(ARG "OPTIMISED" "" "USES" ${ARGN})
    cmake_path(GET folder FILENAME name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(NOT sources)
        add_library(qv_${name} INTERFACE)
        target_link_libraries(qv_${name} INTERFACE ${ARG_USES})
        return()
    endif()
    add_library(qv_${name} STATIC ${sources})
    target_include_directories(qv_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(qv_${name} PUBLIC ${ARG_USES})
    if(ARG_OPTIMISED)
        target_compile_options(qv_${name} PRIVATE -O2)
    else()
        target_precompile_headers(qv_${name} REUSE_FROM qv_headers)
    endif()
endfunction()

# quernvale_headers(<target> <header>...) precompiles the common outside headers, and any more given.
function(quernvale_headers target)
    file(CONFIGURE OUTPUT ${target}.cpp CONTENT "")
    add_library(${target} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${target}.cpp)
    target_link_libraries(${target} PRIVATE Qt6::Core)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <array> <deque> <functional> <map> <memory> <optional> <ranges> <set> <source_location>
        <stdexcept> <variant> <vector> <QDateTime> <QDir> <QFile> <QFileInfo> <QHash> <QRegularExpression>
        <QString> <QStringList> ${ARGN})
endfunction()

# quernvale_tests(<folder> <library>...) makes <name>_tests, whose cases carry the folder's name as their label.
function(quernvale_tests folder)
    cmake_path(GET folder FILENAME name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    if(NOT sources)
        return()
    endif()
    add_executable(${name}_tests ${sources})
    target_link_libraries(${name}_tests PRIVATE qv_test_main qv_resources ${ARGN})
    target_precompile_headers(${name}_tests REUSE_FROM qv_test_headers)
    gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
        TEST_FILTER "-*.DISABLED_*" # those are what other tests run as further processes
        PROPERTIES LABELS ${name} TIMEOUT 300)
endfunction()
