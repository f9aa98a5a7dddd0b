# corvana_add_plugin(<name> VERSION <major>.<minor> CLASS <class> HEADER <file> [SOURCES <file>...])
#
# Builds the plug-in library <name>.so as the target <name>. CLASS implements IConnection and is declared in HEADER.
function(corvana_add_plugin name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "VERSION;CLASS;HEADER" "SOURCES")
    if(NOT name MATCHES "^[A-Za-z][A-Za-z0-9_]*$")
        message(FATAL_ERROR "corvana_add_plugin: \"${name}\" must be a letter followed by letters, digits or \"_\"")
    endif()
    if(NOT arg_CLASS OR NOT arg_HEADER OR arg_UNPARSED_ARGUMENTS OR NOT arg_VERSION MATCHES "^([0-9]+)\\.([0-9]+)$")
        message(FATAL_ERROR
            "Usage: corvana_add_plugin(<name> VERSION <major>.<minor> CLASS <class> HEADER <file> [SOURCES <file>...])")
    endif()
    math(EXPR major ${CMAKE_MATCH_1})
    math(EXPR minor ${CMAKE_MATCH_2})
    string(REGEX REPLACE ".*::" "" class ${arg_CLASS})
    get_filename_component(header ${arg_HEADER} ABSOLUTE)

    set(generated ${CMAKE_CURRENT_BINARY_DIR}/${name}_entry)
    configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/description.json.in ${generated}/description.json @ONLY)
    configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/plugin_entry.h.in ${generated}/plugin_entry.h @ONLY)

    add_library(${name} MODULE ${generated}/plugin_entry.h ${header} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE Corvana::Interfaces)
    set_target_properties(${name} PROPERTIES AUTOMOC ON PREFIX "" CXX_VISIBILITY_PRESET hidden)
endfunction()
