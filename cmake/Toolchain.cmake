# Warnings, sanitizers and the fast linker, shared by every target of the project.
add_library(morsel_options INTERFACE)
target_compile_options(morsel_options INTERFACE
    -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Werror)

if(MORSEL_SANITIZE)
    target_compile_options(morsel_options INTERFACE
        -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(morsel_options INTERFACE -fsanitize=address,undefined)
endif()

find_program(MOLD_LINKER mold)
if(MOLD_LINKER)
    add_link_options(-fuse-ld=mold)
endif()
