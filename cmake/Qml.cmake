set(QT_QML_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml)

# outland_add_qml_layer(<name> URI <uri> [USES <uris>...] [SINGLETONS <files>...] LINK <PUBLIC|PRIVATE libraries>...)
#
# A layer that is also a QML module: every .qml of the folder and every class marked QML_ELEMENT belongs to it. USES
# names the modules whose C++ types appear in its properties, so that qmllint can follow bindings into them.
# A .qml file sees the C++ types of its own module only if it imports that module by name.
function(outland_add_qml_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" URI "USES;SINGLETONS;LINK")
    outland_add_layer(${name} PUBLIC Qt6::Qml ${arg_LINK})
    # The generated type registration includes headers by their bare names.
    target_include_directories(outland_${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})

    file(GLOB qml_files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.qml)
    set_source_files_properties(${arg_SINGLETONS} PROPERTIES QT_QML_SINGLETON_TYPE ON)
    # Compiling QML ahead of time would double the build and save milliseconds at start.
    qt_add_qml_module(outland_${name} URI ${arg_URI} VERSION 1.0 RESOURCE_PREFIX /qml NO_CACHEGEN
                      QML_FILES ${qml_files} DEPENDENCIES QtQuick ${arg_USES})
    set_property(GLOBAL APPEND PROPERTY OUTLAND_QML_PLUGINS outland_${name}plugin)
endfunction()

# Links every QML module into a program that opens the game's window.
function(outland_link_qml target)
    get_property(plugins GLOBAL PROPERTY OUTLAND_QML_PLUGINS)
    list(TRANSFORM plugins APPEND _init OUTPUT_VARIABLE initializers)
    target_link_libraries(${target} PRIVATE ${plugins} ${initializers})
endfunction()
