# Box2D 2.4.1 from the source of Debian's package (scripts/setup unpacks it into .deps/), compiled
# with this project's switches: Debian's arm64 library fuses multiply-adds and so steps a world
# apart from the amd64 one. Every Box2D source is compiled with platform/physics/Box2DMath.h
# forced in, so that its rotations use the platform's machine-independent trigonometry.
# The objects go into quorvex_platform itself, which they call back into for that trigonometry.
set(QUORVEX_BOX2D_SOURCE "${CMAKE_SOURCE_DIR}/.deps/box2d-2.4.1" CACHE PATH "Box2D 2.4.1 source tree")
if(NOT EXISTS "${QUORVEX_BOX2D_SOURCE}/src/dynamics/b2_world.cpp")
  message(FATAL_ERROR "No Box2D source at ${QUORVEX_BOX2D_SOURCE}: run scripts/setup, which fetches it")
endif()
file(GLOB_RECURSE QUORVEX_BOX2D_SOURCES CONFIGURE_DEPENDS ${QUORVEX_BOX2D_SOURCE}/src/*.cpp)
# Its timer reads the system clock for a step profile nothing reads: platform/physics/Box2DTimer.cpp
# stands in for it without a clock.
list(FILTER QUORVEX_BOX2D_SOURCES EXCLUDE REGEX "/src/common/b2_timer\\.cpp$")
add_library(quorvex_box2d OBJECT ${QUORVEX_BOX2D_SOURCES})
target_include_directories(quorvex_box2d SYSTEM PUBLIC ${QUORVEX_BOX2D_SOURCE}/include)
target_include_directories(quorvex_box2d PRIVATE ${QUORVEX_BOX2D_SOURCE}/src ${CMAKE_SOURCE_DIR})
target_compile_options(quorvex_box2d PRIVATE -include ${CMAKE_SOURCE_DIR}/platform/physics/Box2DMath.h)
set_target_properties(quorvex_box2d PROPERTIES POSITION_INDEPENDENT_CODE ON)

function(quorvex_link_box2d target)
  target_sources(${target} PRIVATE $<TARGET_OBJECTS:quorvex_box2d>)
  target_include_directories(${target} SYSTEM PUBLIC ${QUORVEX_BOX2D_SOURCE}/include)
endfunction()
