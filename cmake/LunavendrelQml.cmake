# The app's QML modules; how to add one: docs/ARCHITECTURE.md.
# lv_qml_plugins links every module plugin made here and offers the generated
# header "QmlPlugins.h" with their Q_IMPORT_QML_PLUGIN lines.
add_library(lv_qml_plugins INTERFACE)
set(LUNAVENDREL_QML_PLUGINS_HEADER_DIR ${CMAKE_BINARY_DIR}/generated/qmlplugins)
target_include_directories(lv_qml_plugins INTERFACE ${LUNAVENDREL_QML_PLUGINS_HEADER_DIR})
file(GENERATE OUTPUT ${LUNAVENDREL_QML_PLUGINS_HEADER_DIR}/QmlPlugins.h
  CONTENT "#pragma once\n\n#include <QtQml/qqmlextensionplugin.h>\n\n$<JOIN:$<TARGET_PROPERTY:lv_qml_plugins,LUNAVENDREL_QML_PLUGIN_IMPORTS>,\n>\n")

# lunavendrel_add_qml_module(<library target> URI Lunavendrel.<Name> [qt_add_qml_module arguments...])
# Puts the QML module on the folder's library (made before with qt_add_library
# ... STATIC), writes it to ${CMAKE_BINARY_DIR}/qml/<Uri path> and records its
# plugin.
function(lunavendrel_add_qml_module target)
  cmake_parse_arguments(M "" "URI" "" ${ARGN})
  string(REPLACE "." "/" uri_path ${M_URI})
  qt_add_qml_module(${target}
    URI ${M_URI}
    VERSION 1.0
    OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/qml/${uri_path}
    ${M_UNPARSED_ARGUMENTS})
  string(REPLACE "." "_" plugin_class ${M_URI})
  set_property(TARGET lv_qml_plugins APPEND PROPERTY
    LUNAVENDREL_QML_PLUGIN_IMPORTS "Q_IMPORT_QML_PLUGIN(${plugin_class}Plugin)")
  target_link_libraries(lv_qml_plugins INTERFACE ${target}plugin)
endfunction()
