#pragma once

// GCC 12 at -O2 and up warns -Wrestrict from inside libstdc++ when it inlines a std::string
// assignment from a C string or "literal" + std::string: a false positive (GCC bug 105329),
// no bytes overlap. These bracket the one statement that triggers it, so the warning stays on
// everywhere else.
#if defined(__GNUC__) && !defined(__clang__)
#define TESSERA_NO_RESTRICT_WARNING_BEGIN                                                          \
    _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Wrestrict\"")
#define TESSERA_NO_RESTRICT_WARNING_END _Pragma("GCC diagnostic pop")
#else
#define TESSERA_NO_RESTRICT_WARNING_BEGIN
#define TESSERA_NO_RESTRICT_WARNING_END
#endif
