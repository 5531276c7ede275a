# Reproducible builds: two checkouts in different folders build the same
# bytes. The compiler writes the source and build folders into debug
# information, __FILE__ and assertion texts; these maps write them as
# "." and "build" instead (the build folder is often inside the source
# folder: GCC takes the last map that matches, so it comes second).
# The linker stamps a PE image with the time of the link unless told not to.
add_compile_options(-ffile-prefix-map=${CMAKE_SOURCE_DIR}=.
                    -ffile-prefix-map=${CMAKE_BINARY_DIR}=build)
if(WIN32)
  add_link_options(LINKER:--no-insert-timestamp)
endif()
