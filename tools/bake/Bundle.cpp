// The assembler takes in megabytes at once, where the compiler would need many seconds for the same bytes as an array.
asm(R"(
    .pushsection .rodata
    .global outlandAssetBundle
    .balign 16
outlandAssetBundle:
    .incbin ")" OUTLAND_BUNDLE_PATH R"("
    .popsection
)");
