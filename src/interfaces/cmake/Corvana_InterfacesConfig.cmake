include(CMakeFindDependencyMacro)
find_dependency(Qt6 6.4 COMPONENTS Core)

include(${CMAKE_CURRENT_LIST_DIR}/Corvana_InterfacesTargets.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/CorvanaAddPlugin.cmake)
