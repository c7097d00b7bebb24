# The VST3 bundle. Its sources are listed in src/.

juce_add_plugin(BrindleQ3
    PRODUCT_NAME "Brindle Q3"
    COMPANY_NAME "Velmor Audio"
    COMPANY_WEBSITE "https://velmoraudio.example"
    COMPANY_EMAIL "support@velmoraudio.example"
    BUNDLE_ID "example.velmoraudio.brindleq3"
    PLUGIN_MANUFACTURER_CODE Vlmr
    PLUGIN_CODE Brn3
    FORMATS VST3
    VST3_CATEGORIES Fx)

if(LINUX)
    set(exports "${CMAKE_CURRENT_LIST_DIR}/LinuxExports.map")
    target_link_options(BrindleQ3_VST3 PRIVATE "LINKER:--version-script=${exports}")
    set_target_properties(BrindleQ3_VST3 PROPERTIES LINK_DEPENDS "${exports}")
endif()

get_target_property(bundle BrindleQ3_VST3 JUCE_PLUGIN_ARTEFACT_FILE)
set(BRINDLE_BUNDLE "$<GENEX_EVAL:${bundle}>")

install(DIRECTORY "${BRINDLE_BUNDLE}" DESTINATION . COMPONENT bundle)
