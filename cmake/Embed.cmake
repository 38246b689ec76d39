# embed_files(TARGET FUNCTION FILES...) builds files into a target. It defines `std::span<const EmbeddedAsset> FUNCTION()`,
# which lists them under their names without folder or extension. The assembler copies the bytes in, which is far quicker
# than compiling them as an array.
function(embed_files target function)
    set(assembly "")
    set(declarations "")
    set(rows "")
    foreach(file IN LISTS ARGN)
        cmake_path(GET file STEM name)
        set(symbol ${function}_${name})
        string(APPEND assembly ".globl ${symbol}, ${symbol}_end\n${symbol}: .incbin \"${file}\"\n${symbol}_end:\n")
        string(APPEND declarations "extern \"C\" const char ${symbol}[], ${symbol}_end[];\n")
        string(APPEND rows "        {\"${name}\", {${symbol}, ${symbol}_end}},\n")
    endforeach()

    set(stem ${CMAKE_BINARY_DIR}/embedded/${function})
    file(CONFIGURE OUTPUT ${stem}.s CONTENT ".section .note.GNU-stack,\"\",%progbits\n.section .rodata\n${assembly}")
    file(CONFIGURE OUTPUT ${stem}.cpp CONTENT "#include \"platform/EmbeddedAsset.h\"
${declarations}
std::span<const EmbeddedAsset> ${function}() {
    static const EmbeddedAsset assets[] = {
${rows}    };
    return assets;
}
")
    add_custom_command(OUTPUT ${stem}.o
        COMMAND ${CMAKE_CXX_COMPILER} -c ${stem}.s -o ${stem}.o
        DEPENDS ${stem}.s ${ARGN}
        COMMENT "Building in ${function}")
    target_sources(${target} PRIVATE ${stem}.cpp ${stem}.o)
endfunction()
