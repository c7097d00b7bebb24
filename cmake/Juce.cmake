# Finds JUCE and compiles it once, as brindle_juce, for every target to share.

set(juce_dir "${BRINDLE_JUCE_DIR}")

if(NOT juce_dir)
    if(NOT CMAKE_HOST_LINUX)
        message(FATAL_ERROR "Set BRINDLE_JUCE_DIR to a JUCE 8 folder.")
    endif()

    execute_process(COMMAND "${PROJECT_SOURCE_DIR}/scripts/fetch-juce"
        OUTPUT_VARIABLE juce_dir OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
endif()

add_subdirectory("${juce_dir}" juce EXCLUDE_FROM_ALL SYSTEM)

# A JUCE module adds its sources to each target that links it. This moves them into one library.
function(brindle_add_juce_library library)
    add_library(${library} STATIC)

    foreach(module IN LISTS ARGN)
        get_target_property(sources ${module} INTERFACE_SOURCES)

        if(sources)
            target_sources(${library} PRIVATE ${sources})
            set_target_properties(${module} PROPERTIES INTERFACE_SOURCES "")
        endif()

        target_link_libraries(${library} PUBLIC ${module})
    endforeach()
endfunction()

# Later versions of JUCE keep a part of juce_audio_processors in a module of its own.
if(TARGET juce_audio_processors_headless)
    set(optional_modules juce_audio_processors_headless)
endif()

# The plug-in client has no sources of its own here, but Windows' windowing code must know of it.
brindle_add_juce_library(brindle_juce
    juce_core juce_events juce_data_structures juce_graphics juce_gui_basics juce_gui_extra
    juce_audio_basics juce_audio_formats juce_audio_processors juce_audio_plugin_client juce_dsp ${optional_modules})

target_link_libraries(brindle_juce PUBLIC juce::juce_recommended_config_flags)

target_compile_definitions(brindle_juce PUBLIC
    JUCE_PLUGINHOST_VST3=$<BOOL:${BRINDLE_DEVELOPMENT}>
    JUCE_USE_CURL=0
    JUCE_USE_FLAC=0
    JUCE_USE_OGGVORBIS=0
    JUCE_VST3_CAN_REPLACE_VST2=0
    JUCE_WEB_BROWSER=0)

# Debian's JUCE comes without its bundled image codecs.
if(TARGET juce::pkgconfig_JUCE_IMG_LINUX_DEPS)
    target_link_libraries(brindle_juce PUBLIC juce::pkgconfig_JUCE_IMG_LINUX_DEPS)
endif()
