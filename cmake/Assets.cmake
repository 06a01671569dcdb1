# Bakes assets/ into an assets folder beside the programs: SVG pictures become PNG,
# ABC music and sound recipes become Ogg, data, id tables and text sheets are copied.
# Each output has its own rule, so an edit rebakes only what it touched.
set(MORSEL_ASSET_SOURCE ${PROJECT_SOURCE_DIR}/assets)
set(MORSEL_ASSET_OUTPUT ${PROJECT_BINARY_DIR}/assets)
set(baked)

file(GLOB_RECURSE pictures CONFIGURE_DEPENDS RELATIVE ${MORSEL_ASSET_SOURCE}/Pictures
    ${MORSEL_ASSET_SOURCE}/Pictures/*.svg)
foreach(picture IN LISTS pictures)
    string(REGEX REPLACE "\\.svg$" ".png" output ${MORSEL_ASSET_OUTPUT}/${picture})
    get_filename_component(folder ${output} DIRECTORY)
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
        COMMAND ${RSVG_CONVERT} -o ${output} ${MORSEL_ASSET_SOURCE}/Pictures/${picture}
        DEPENDS ${MORSEL_ASSET_SOURCE}/Pictures/${picture}
        COMMENT "Baking ${picture}" VERBATIM)
    list(APPEND baked ${output})
endforeach()

function(morsel_bake_audio folder script)
    file(GLOB sources CONFIGURE_DEPENDS ${MORSEL_ASSET_SOURCE}/${folder}/*)
    foreach(source IN LISTS sources)
        get_filename_component(name ${source} NAME_WE)
        set(output ${MORSEL_ASSET_OUTPUT}/${folder}/${name}.ogg)
        add_custom_command(OUTPUT ${output}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${MORSEL_ASSET_OUTPUT}/${folder}
            COMMAND bash ${PROJECT_SOURCE_DIR}/tools/bake/${script} ${source} ${output}
            DEPENDS ${source} ${PROJECT_SOURCE_DIR}/tools/bake/${script}
            COMMENT "Baking ${folder}/${name}" VERBATIM)
        list(APPEND baked ${output})
    endforeach()
    set(baked ${baked} PARENT_SCOPE)
endfunction()
if(EXISTS ${PROJECT_SOURCE_DIR}/tools/bake/music.sh)
    morsel_bake_audio(Music music.sh)
endif()
if(EXISTS ${PROJECT_SOURCE_DIR}/tools/bake/sound.sh)
    morsel_bake_audio(Sounds sound.sh)
endif()

file(GLOB_RECURSE copied CONFIGURE_DEPENDS RELATIVE ${MORSEL_ASSET_SOURCE}
    ${MORSEL_ASSET_SOURCE}/Data/* ${MORSEL_ASSET_SOURCE}/Ids/* ${MORSEL_ASSET_SOURCE}/Texts/*
    ${MORSEL_ASSET_SOURCE}/Pictures/*.json)
foreach(file IN LISTS copied)
    string(REGEX REPLACE "^Pictures/" "" target_path ${file})
    set(output ${MORSEL_ASSET_OUTPUT}/${target_path})
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E copy ${MORSEL_ASSET_SOURCE}/${file} ${output}
        DEPENDS ${MORSEL_ASSET_SOURCE}/${file} VERBATIM)
    list(APPEND baked ${output})
endforeach()

set(font_output ${MORSEL_ASSET_OUTPUT}/Fonts/Quicksand-Bold.ttf)
add_custom_command(OUTPUT ${font_output}
    COMMAND ${CMAKE_COMMAND} -E copy ${MORSEL_FONT} ${font_output}
    DEPENDS ${MORSEL_FONT} VERBATIM)
list(APPEND baked ${font_output})

add_custom_target(assets ALL DEPENDS ${baked})
