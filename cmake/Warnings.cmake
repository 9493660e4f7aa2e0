# Our own targets build with warnings on; Qt and system headers stay quiet as system includes.
function(vexlet_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()
